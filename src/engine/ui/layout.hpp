#pragma once

#include "engine/scene/fields.hpp"
#include "engine/ui/rect.hpp"

namespace cinder {

/// The way in which a list runs: to the right, or down.
enum class Flow { horizontal, vertical };

inline std::array<Choice<Flow>, 2> choices(Flow) {
    return {{{"horizontal", Flow::horizontal}, {"vertical", Flow::vertical}}};
}

/// The index of that axis in a vector.
inline int axisOf(Flow flow) {
    return flow == Flow::horizontal ? 0 : 1;
}

/// Lines up the shown rectangles directly below it in a row, a column or a grid, starting at the top left.
class Layout : public Component {
public:
    static void describe(Kind<Layout>& kind);

    /// Lays out all that is shown below an object, given its box.
    static void placeBelow(const Object& object, const Box& box);

    void loaded() override;
    void enable() override;
    void disable() override;

private:
    struct Cell {
        Rect* rect;
        Vec2 size;
        Vec2 topLeft; ///< Right and down from the first cell.
    };

    static Vec2 measure(const Rect& rect, Vec2 parentSize);
    static void place(Rect& rect, Vec2 size, Vec2 pivotAt);
    /// Returns the size of them all.
    Vec2 lineUp(Vec2 ownSize, std::vector<Cell>& cells) const;
    void placeCells(const Box& box) const;

    Flow direction = Flow::horizontal;
    int lineLength = 0; ///< After so many a new row or column begins.
    float spacing = 0;
    float padding = 0;
    Vec2 align{0.5f};
    bool fit = false; ///< The own rectangle takes the size of what it holds, on each axis that does not stretch.
};

} // namespace cinder
