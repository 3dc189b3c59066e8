#pragma once

#include "engine/render/graphic.hpp"
#include "engine/scene/kind.hpp"

namespace cinder {

/// Finds what is to be drawn below an object, and draws it by `order` and then in scene order.
class DrawOrder {
public:
    /// Draws the scene through the view, and then what lies over it. The painter must be in screen space.
    /// With no `view` there is only the latter.
    void drawScene(Painter& painter, const Object& root, const std::optional<Transform>& view);
    /// With the painter's present space as the object's own. Canvases are left out, since one may be the caller.
    void drawPart(Painter& painter, const Object& top);

private:
    enum class Role { none, drawable, group };

    /// A drawable, or a group whose members are gathered when its turn comes.
    struct Entry {
        int order;
        std::size_t sequence;
        const Component* component;
        Role role;

        bool operator<(const Entry& other) const {
            return std::tie(order, sequence) < std::tie(other.order, other.sequence);
        }
    };

    Role roleOf(const Component& component);
    void gather(const Object& object, bool groupIsOpen);
    void drawFrom(std::size_t first, Painter& painter);

    std::vector<Entry> entries; ///< A stack of lists, one for each group that is being drawn.
    std::vector<Entry> overlays;
    ByKind<Role> roles;
    bool withinCanvas = false;
};

} // namespace cinder
