#include "frontend/menu_steps.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/ui/canvas.hpp"

namespace cinder::frontend {
namespace {

Action pop(std::string_view panel, std::string_view group, bool in) {
    return {.run =
                [=](Scripted& self) {
                    const Tween tween{in ? popInTime : 0, Ease::back};
                    self.world().get<Tweens>().scale(self.target(panel), Vec2{in ? 1.0f : 0.0f}, tween);
                    self.value<Ref<CanvasGroup>>(group)->blocksInput = in;
                },
            .needs = {Scripted::need<Ref<Object>>(panel), Scripted::need<Ref<CanvasGroup>>(group)}};
}

} // namespace

Action playOn(std::string_view source, std::string_view sound) {
    return {.run = [=](Scripted& self) { self.value<Ref<SoundSource>>(source)->playOnce(self.value<Sound>(sound)); },
            .needs = {Scripted::need<Ref<SoundSource>>(source), Scripted::need<Sound>(sound)}};
}

Action popIn(std::string_view panel, std::string_view group) {
    return pop(panel, group, true);
}

Action popOut(std::string_view panel, std::string_view group) {
    return pop(panel, group, false);
}

} // namespace cinder::frontend
