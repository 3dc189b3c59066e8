#pragma once

#include "engine/audio/sound_source.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder::match {

/// The tags that only the match uses.
inline constexpr std::string_view pickupTag = "Pickup", jumpPadTag = "JumpPad";

/// The physics layers of the arenas' solid geometry and of the fighters.
inline constexpr std::string_view groundLayer = "Ground", fighterLayer = "Fighter";

/// The entry with that index, or null. For whatever index comes over the wire.
template <class T>
const T* entryOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// The list must not be empty.
template <class T>
const T& anyOf(const std::vector<T>& list, Random& random) {
    return list.at(static_cast<std::size_t>(random.below(static_cast<int>(list.size()))));
}

/// Plays one of the sounds, if there are any.
inline void playAnyOf(const std::vector<Sound>& sounds, SoundSource& source) {
    if (!sounds.empty())
        source.playOnce(anyOf(sounds, source.world().random));
}

/// For the objects that scene data may leave out.
inline void showIfSet(const Ref<Object>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

/// Logs that something a peer sent made no sense and was dropped.
inline void logDropped(const Component& by, std::string_view what, int value) {
    by.world().log.warning("match: {} dropped {} {}", by.object().path(), what, value);
}

/// Logs a mistake in the scene data that shows only during play.
inline void logError(const Component& from, std::string_view message) {
    from.world().log.error("<color=magenta>(Tamrel.{})</color> <color=red>{}</color>", from.kindName(), message);
}

} // namespace cinder::match
