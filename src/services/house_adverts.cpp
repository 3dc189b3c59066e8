/*
 * Plays one advert at a time on the scene's screen: `show` starts it, `beginFrame` polls for its
 * result, and `tell` passes each step to the listeners. `playing` holds the state between frames,
 * so a second `show` meanwhile reports an error and leaves the first running.
 */
#include "services/house_adverts.hpp"

namespace cinder {

void HouseAdverts::addListener(AdvertListener& listener) {
    std::erase(listeners, Ref<AdvertListener>{});
    listeners.emplace_back(listener);
}

bool HouseAdverts::ready(std::string_view) const {
    return initialised && !playing && world.single<AdvertScreen>();
}

void HouseAdverts::show(std::string_view placement) {
    if (!ready(placement)) {
        tell([](AdvertListener& listener) { listener.advertError("no advert is ready"); });
        return;
    }
    playing = Playing{std::string{placement}, world.single<AdvertScreen>()};
    playing->screen->play();
    tell([&](AdvertListener& listener) { listener.advertStarted(placement); });
}

void HouseAdverts::beginFrame() {
    if (!playing)
        return;
    const std::optional<AdvertResult> result = playing->screen ? playing->screen->result() : AdvertResult::failed;
    if (!result)
        return;
    // Emptied before the listeners hear, so that one may call `show` from `advertFinished`.
    const std::string placement = std::exchange(playing, {})->placement;
    tell([&](AdvertListener& listener) { listener.advertFinished(placement, *result); });
    // Asked again, since a listener may have started the next advert already.
    if (ready(placement))
        tell([&](AdvertListener& listener) { listener.advertReady(placement); });
}

void HouseAdverts::tell(const std::function<void(AdvertListener&)>& notify) {
    // A copy, because a listener may wake further ones.
    for (const Ref<AdvertListener>& listener : std::vector{listeners})
        if (listener)
            listener->guarded([&] { notify(*listener); });
}

} // namespace cinder
