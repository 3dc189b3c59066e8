/*
 * Bundles the effect and sound of a reward, so that a component can hold them as one member,
 * declare their fields with describeIn() and set them off with play().
 */
#pragma once

#include "engine/audio/sound_source.hpp"
#include "engine/scene/kind.hpp"

namespace cinder::economy {

/// The effect and the sound with which a reward arrives.
struct Fanfare {
    Ref<Object> shooter;
    Template effects;
    Ref<SoundSource> myFx;
    Sound click;

    template <class T>
    static void describeIn(Kind<T>& kind, Fanfare T::*place) {
        // The fields lie one level down, inside the owner's Fanfare, so each accessor goes through
        // `place` first and then through the member.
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
