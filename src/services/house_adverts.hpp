#pragma once

#include "engine/scene/world.hpp"
#include "services/adverts.hpp"

namespace cinder {

/// Fills every placement with the game's own placard, in any scene that has an `AdvertScreen`. An advert whose screen
/// is removed before its end has failed.
class HouseAdverts final : public Adverts, public System {
public:
    explicit HouseAdverts(World& in) : world(in) {}

    bool supported() const override { return true; }
    void addListener(AdvertListener& listener) override;
    void initialise(std::string_view, bool) override { initialised = true; }
    bool ready(std::string_view placement) const override;
    void show(std::string_view placement) override;

    void beginFrame() override;

private:
    struct Playing {
        std::string placement;
        Ref<AdvertScreen> screen;
    };

    void tell(const std::function<void(AdvertListener&)>& notify);

    World& world;
    std::vector<Ref<AdvertListener>> listeners;
    std::optional<Playing> playing;
    bool initialised = false;
};

} // namespace cinder
