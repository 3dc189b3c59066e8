#pragma once

#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

namespace cinder::net {

/// What the clients of a room may create in this scene, by name. A scene has at most one.
class NetworkTemplates : public Component {
public:
    static void describe(Kind<NetworkTemplates>& kind) {
        kind.field("anyone", &NetworkTemplates::anyone).field("master", &NetworkTemplates::master);
    }

    void wake() override { world().single<NetworkTemplates>() = this; }

    /// Null if there is none of that name for such a creator.
    const Template* find(const std::string& name, bool forMaster) const {
        if (anyone.contains(name))
            return &anyone.at(name);
        return forMaster && master.contains(name) ? &master.at(name) : nullptr;
    }

private:
    std::map<std::string, Template> anyone, master;
};

} // namespace cinder::net
