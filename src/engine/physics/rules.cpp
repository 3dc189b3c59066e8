/*
 * Turns a Lua file's gravity and layer lists into numbers and bit masks, giving every layer its
 * bit before any list is resolved, as a list may name a layer that comes later.
 */
#include "engine/physics/rules.hpp"

#include "engine/content/lua_reader.hpp"
#include "engine/scene/world.hpp"

namespace cinder {
namespace {

constexpr std::size_t mostLayers = 64;

struct RulesFile {
    static void describe(Record<RulesFile>& record) {
        record.required("gravity", &RulesFile::gravity).required("layers", &RulesFile::layers);
    }

    float gravity = 0;
    std::map<std::string, std::vector<std::string>> layers;
};

} // namespace

PhysicsRules::PhysicsRules(World& world)
    : PhysicsRules(Source{readLuaFile(world.contentDir(), "physics.lua"), world}) {}

PhysicsRules::PhysicsRules(const Source& source) {
    RulesFile file;
    readEntry(source, "physics.lua", file);
    // A 65th layer would need a shift by 64, which is undefined for a 64-bit mask.
    if (file.layers.size() > mostLayers)
        throw ContentError{fmt::format("physics.lua: there are more than {} layers", mostLayers)};

    gravity_ = file.gravity;
    // The size before each insertion is the bit number, in name order: the first layers get 1, 2
    // and 4.
    for (const auto& entry : file.layers)
        layers.emplace(entry.first, Layer{std::uint64_t{1} << layers.size()});
    for (const auto& [name, others] : file.layers)
        for (const std::string& other : others) {
            // Set both ways, so listing a pair on one side is enough. An unknown name throws in
            // `layer` before `[]` could create it.
            layers[name].meets |= layer(other).bit;
            layers[other].meets |= layer(name).bit;
        }
}

const PhysicsRules::Layer& PhysicsRules::layer(std::string_view name) const {
    const auto found = layers.find(name);
    if (found == layers.end())
        throw ContentError{fmt::format("physics.lua has no layer '{}'", name)};
    return found->second;
}

} // namespace cinder
