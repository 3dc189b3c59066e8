/*
 * Builds steps that run later on a Scripted object. Each pairs the work with the fields it needs,
 * so a name and type used inside the function must also stand in the needs list.
 */
#include "frontend/menu_steps.hpp"

#include "common/pop_up.hpp"
#include "engine/audio/sound_source.hpp"

namespace cinder::frontend {
namespace {

Action pop(std::string_view panel, std::string_view group, bool in) {
    // The capture copies the views, not their characters, so the field names must outlive the
    // action, as string literals do.
    return {.run =
                [=](Scripted& self) {
                    Object& shown = self.target(panel);
                    CanvasGroup& touches = *self.value<Ref<CanvasGroup>>(group);
                    if (in)
                        popIn(shown, touches, popInTime);
                    else
                        popOut(shown, touches);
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
