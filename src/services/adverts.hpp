#pragma once

#include "engine/scene/component.hpp"

#include <optional>

namespace cinder {

enum class AdvertResult { failed, skipped, finished };

/// A component that hears how adverts go. It need not sign off: nothing reaches one that has been removed.
class AdvertListener : public Component {
public:
    virtual void advertReady(std::string_view /*placement*/) {}
    virtual void advertError(std::string_view /*message*/) {}
    virtual void advertStarted(std::string_view /*placement*/) {}
    virtual void advertFinished(std::string_view /*placement*/, AdvertResult) {}
};

/// Plays adverts in named placements: `world().get<Adverts>()`. Every listener hears of every placement.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual bool supported() const = 0;
    virtual void addListener(AdvertListener& listener) = 0;
    /// May be called any number of times.
    virtual void initialise(std::string_view gameId, bool testMode) = 0;
    virtual bool ready(std::string_view placement) const = 0;
    virtual void show(std::string_view placement) = 0;
};

/// What a scene shows house adverts on. It makes itself the world's single one.
class AdvertScreen : public Component {
public:
    virtual void play() = 0;
    /// How the last playing ended; nothing while it lasts.
    virtual std::optional<AdvertResult> result() const = 0;
};

} // namespace cinder
