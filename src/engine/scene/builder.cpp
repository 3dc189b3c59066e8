/*
 * Turns scene data into a tree of objects in two stages. `makeObject` first creates the whole
 * tree, numbering the objects in `nodes` and queuing their components unread; `readComponents`
 * then fills in the fields. The gap lets a reference name an object that comes later in the data.
 * `follow` resolves references by searching ranges of node numbers, outward from the object in
 * `current`. Nothing is cleared between builds, so a builder serves for one, and the data must
 * outlive it because the nodes point into it.
 */
#include "engine/scene/builder.hpp"

#include "engine/scene/kind.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace cinder {
namespace {

/// Shared tables let a few lines describe more objects than any machine can hold.
constexpr std::size_t mostObjects = 200'000;

} // namespace

std::vector<std::unique_ptr<Object>> Builder::buildScene(const Value& scene) {
    const Table& table = scene.asTable();
    for (const auto& field : table.fields)
        if (field.name != "objects")
            throw ContentError{fmt::format("a scene has no field '{}'", field.name)};

    std::vector<std::unique_ptr<Object>> objects;
    for (const Value* data : Source{table.at("objects"), world}.splicedItems())
        objects.push_back(makeObject(data->asTable(), none));
    // Waits until the last root exists, so that roots can refer to each other in either direction.
    readComponents();
    return objects;
}

std::unique_ptr<Object> Builder::buildOne(const Table& data) {
    auto object = makeObject(data, none);
    readComponents();
    return object;
}

std::unique_ptr<Object> Builder::makeObject(const Table& data, std::size_t parent) {
    auto object = std::make_unique<Object>(world);
    const std::size_t node = nodes.size();
    // Entered before any check can fail, because the handler below needs the node to work out its
    // path.
    nodes.push_back({object.get(), &data, parent, parent == none ? 0 : nodes[parent].depth + 1});
    // Children are made after this object's own fields are read, so they inherit the layer that it
    // ends up with. A `layer` field of their own replaces it.
    object->layer_ = parent == none ? "Default" : nodes[parent].object->layer_;

    std::vector<const Value*> children;
    try {
        if (node >= mostObjects)
            throw ContentError{"there are too many objects"};
        if (!data.items.empty())
            throw ContentError{"an object has named fields only"};
        for (const Table::Field& field : data.fields) {
            const Source source{field.value, world};
            if (field.name == "children")
                children = source.splicedItems();
            else if (field.name == "components")
                for (const Value* component : source.splicedItems())
                    makeComponent(*component, node);
            else
                setProperty(*object, field);
        }
        // Checked here so that a child that is not a table is reported under this object's path.
        // The recursion stays outside the `try`, because a child's error already carries its full
        // path and would get this one in front of it again.
        for (const Value* child : children)
            child->asTable();
    } catch (const ContentError& error) {
        throw error.within(pathOf(node));
    }

    for (const Value* child : children)
        object->adopt(makeObject(child->asTable(), node));
    // Whatever was added since this node lies beneath it. With root 0, its children 1 and 3, and 2
    // under 1, the ends of nodes 0 to 3 are 4, 3, 3 and 4.
    nodes[node].end = nodes.size();
    return object;
}

void Builder::setProperty(Object& object, const Table::Field& field) {
    const auto& [name, value] = field;
    // No builder is passed, so these values cannot refer to objects: the tree is still growing
    // here.
    const Source source{value, world};
    if (name == "name")
        readEntry(source, name, object.name_);
    else if (name == "tag")
        readEntry(source, name, object.tag_);
    else if (name == "layer")
        readEntry(source, name, object.layer_);
    else if (name == "active")
        readEntry(source, name, object.active_);
    else if (name == "position")
        readEntry(source, name, object.localPosition_);
    else if (name == "rotation")
        readEntry(source, name, object.localRotation_);
    else if (name == "scale" && value.isNumber())
        object.scale_ = Vec2{static_cast<float>(value.asNumber())};
    else if (name == "scale")
        readEntry(source, name, object.scale_);
    else
        throw ContentError{fmt::format("an object has no field '{}'", name)};
}

void Builder::makeComponent(const Value& data, std::size_t node) {
    const Table& table = data.asTable();
    if (table.items.size() != 1 || !table.items[0].isText())
        throw ContentError{"a component is its kind and then named fields"};
    const KindInfo* kind = world.kinds().find(table.items[0].asText());
    if (!kind)
        throw ContentError{fmt::format("there is no kind '{}'", table.items[0].asText())};

    Object& object = *nodes[node].object;
    Component& component = *object.components_.emplace_back(kind->create());
    component.enrol(world.generations);
    component.object_ = &object;
    component.world_ = &world;
    component.kind_ = kind;
    // The pointer survives growth of `components_`, which holds each component through a pointer
    // of its own.
    unread.push_back({&component, &data, node});
}

void Builder::readComponents() {
    const auto forEachComponent = [&](auto act) {
        for (const auto& [component, data, node] : unread) {
            // `owner`, `nearest` and the error path all work from this node.
            current = node;
            const auto place = [&, &kind = component->kindName()] { return pathOf(current) + ": " + kind; };
            try {
                act(*component, *data);
            } catch (const ContentError& error) {
                throw error.within(place());
            } catch (const MissingReference& error) {
                // Callers are promised `ContentError`, so a missing reference used in `loaded` has
                // to be turned into one.
                throw ContentError{error.what()}.within(place());
            }
        }
    };
    forEachComponent([&](Component& component, const Value& data) {
        // Every component has `enabled`, whatever its kind, so it is read here and its name is
        // passed on for `Fields::read` to skip.
        if (const Value* enabled = data.asTable().find("enabled"))
            readEntry(Source{*enabled, world}, "enabled", component.enabled_);
        component.kind().fields.read(&component, {data, world, this}, "enabled");
    });
    // A second pass, so that `loaded` finds the fields of all components read, whatever their
    // order.
    forEachComponent([](Component& component, const Value&) { component.loaded(); });
}

Object& Builder::follow(const Reference& reference) {
    // The tree is complete by now, so the index covers every object. Going up by node number
    // leaves each list sorted, which `shallowest` relies on.
    if (byName.empty())
        for (std::size_t node = 0; node < nodes.size(); ++node)
            byName[nodes[node].object->name()].push_back(node);
    if (reference.origin && byIdentity.empty())
        for (std::size_t node = 0; node < nodes.size(); ++node)
            byIdentity[nodes[node].data->identity].push_back(node);

    std::size_t found = none;
    if (reference.origin) {
        // Several objects can share one table, so the closest of them is taken. With an empty
        // path, it is the result.
        found = nearest(byIdentity[reference.origin], "the table");
        if (found == none)
            throw ContentError{"the table that it refers to is not among the objects"};
    }
    // For "Door/Handle", the first turn takes "Door" and drops five characters; the second takes
    // "Handle" and leaves nothing. The first name is looked for outward from the current object,
    // the next one anywhere below the object just found, not only among its direct children.
    for (std::string_view rest = reference.path; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        const Candidates& named = byName[name];
        found = found == none ? nearest(named, name) : shallowest(named, found + 1, nodes[found].end, name);
        // Without this, the next name would start a fresh search from the current object and could
        // match something unrelated.
        if (found == none)
            break;
    }
    if (found == none)
        throw ContentError{fmt::format("there is no object '{}'", reference.path)};
    return *nodes[found].object;
}

// Widens the search from the current object's subtree to each ancestor's, and finally to all
// roots. A match inside a nearer subtree wins even if a wider one holds a shallower match, and an
// ambiguity in it throws instead of widening further.
std::size_t Builder::nearest(const Candidates& candidates, std::string_view name) const {
    for (std::size_t scope = current; scope != none; scope = nodes[scope].parent)
        if (const std::size_t found = shallowest(candidates, scope, nodes[scope].end, name); found != none)
            return found;
    return shallowest(candidates, 0, nodes.size(), name);
}

std::size_t Builder::shallowest(const Candidates& candidates, std::size_t first, std::size_t end,
                                std::string_view name) const {
    std::size_t best = none, rival = none;
    // The candidates are in ascending order, so a subtree's share of them is one contiguous run.
    for (auto node = std::ranges::lower_bound(candidates, first); node != candidates.end() && *node < end; ++node) {
        if (best == none || nodes[*node].depth < nodes[best].depth) {
            best = *node;
            // A tie matters only at the smallest depth. For depths 3, 3 and 2, the second sets a
            // rival and the third clears it.
            rival = none;
        } else if (nodes[*node].depth == nodes[best].depth) {
            rival = *node;
        }
    }
    if (rival != none)
        throw ContentError{fmt::format("'{}' is ambiguous: '{}' or '{}'", name, pathOf(best), pathOf(rival))};
    return best;
}

// From the data, because an object that failed may not have been given its name yet.
std::string Builder::pathOf(std::size_t node) const {
    const Value* name = nodes[node].data->find("name");
    const std::string own = name && name->isText() ? name->asText() : "(unnamed)";
    return nodes[node].parent == none ? own : pathOf(nodes[node].parent) + "/" + own;
}

} // namespace cinder
