#pragma once

#include "engine/scene/fields.hpp"

#include <unordered_map>

namespace cinder {

/// Makes the objects of one scene or one copy from their data, without waking them. Throws `ContentError`.
class Builder {
public:
    explicit Builder(World& into) : world(into) {}

    std::vector<std::unique_ptr<Object>> buildScene(const Value& scene);
    std::unique_ptr<Object> buildOne(const Table& object);

    /// The object whose components are being read.
    Object& owner() const { return *nodes[current].object; }
    Object& follow(const Reference& reference);

private:
    static constexpr std::size_t none = -1;

    /// Nodes are numbered parents first, so a subtree is the range from a node up to its `end`.
    struct Node {
        Object* object;
        const Table* data;
        std::size_t parent;
        int depth;
        std::size_t end = 0;
    };
    struct Unread {
        Component* component;
        const Value* data;
        std::size_t node;
    };
    using Candidates = std::vector<std::size_t>;

    std::unique_ptr<Object> makeObject(const Table& data, std::size_t parent);
    void setProperty(Object& object, const Table::Field& field);
    void makeComponent(const Value& data, std::size_t node);
    void readComponents();

    std::size_t nearest(const Candidates& candidates, std::string_view name) const;
    std::size_t shallowest(const Candidates& candidates, std::size_t first, std::size_t end,
                           std::string_view name) const;
    std::string pathOf(std::size_t node) const;

    World& world;
    std::vector<Node> nodes;
    std::vector<Unread> unread;
    std::size_t current = 0;
    // Filled when the first reference is followed; most copies have none.
    std::unordered_map<std::string_view, Candidates> byName;
    std::unordered_map<const void*, Candidates> byIdentity;
};

} // namespace cinder
