#pragma once

#include "engine/animation/tweens.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/canvas.hpp"

namespace cinder::economy {

/// Scales a panel in with an overshoot. It takes touches from the first moment.
inline void popIn(Object& panel, CanvasGroup& group, float seconds) {
    panel.world().get<Tweens>().scale(panel, {1, 1}, {seconds, Ease::back});
    group.blocksInput = true;
}

inline void popOut(Object& panel, CanvasGroup& group) {
    panel.world().get<Tweens>().scale(panel, {0, 0}, {});
    group.blocksInput = false;
}

/// The effect and the sound with which a reward arrives.
struct Fanfare {
    Ref<Object> shooter;
    Template effects;
    Ref<SoundSource> myFx;
    Sound click;

    template <class T>
    static void describeIn(Kind<T>& kind, Fanfare T::*place) {
        const auto part = [place](auto member) {
            return [=](T & owner) -> auto& {
                return owner.*place.*member;
            };
        };
        kind.field("Shooter", part(&Fanfare::shooter))
            .field("effects", part(&Fanfare::effects))
            .field("myFx", part(&Fanfare::myFx))
            .field("click", part(&Fanfare::click));
    }

    void play() const {
        shooter->world().copy(effects, {.parent = &*shooter});
        myFx->playOnce(click);
    }
};

} // namespace cinder::economy
