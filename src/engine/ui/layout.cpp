/*
 * Gives rectangles their size and place, from the top of a tree downwards. placeBelow handles one
 * object's children: those of a live Layout are lined up as cells, others go by their anchors, and
 * place() then carries on below each. Sizes must be known before places, so measure() and lineUp()
 * call each other down through nested layouts that fit their contents.
 */
#include "engine/ui/layout.hpp"

#include "engine/scene/kind.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"

namespace cinder {

void Layout::describe(Kind<Layout>& kind) {
    kind.field("direction", &Layout::direction).field("lineLength", &Layout::lineLength);
    kind.field("spacing", &Layout::spacing).field("padding", &Layout::padding);
    kind.field("align", &Layout::align).field("fit", &Layout::fit);
}

void Layout::loaded() {
    object().get<Rect>();
    if (lineLength < 0)
        throw ContentError{"lineLength: it cannot be negative"};
}

void Layout::enable() {
    Canvas::changed(object());
}
void Layout::disable() {
    Canvas::changed(object());
}

void Layout::placeBelow(const Object& object, const Box& box) {
    const Layout* layout = findLive<Layout>(object);
    if (layout)
        layout->placeCells(box);
    for (const auto& child : object.children()) {
        if (!child->shown())
            continue;
        Rect* rect = child->find<Rect>();
        // Children with a Rect under a live layout were already placed by placeCells above.
        // Without one, the pivot goes to its share of the way between the anchors: with anchors at
        // 0 and 1 and a pivot of 0.5, that is the parent's middle, plus the offset.
        if (!rect)
            placeBelow(*child, box); // A plain object only groups its children.
        else if (!layout)
            place(*rect, measure(*rect, box.size()),
                  box.at(glm::mix(rect->anchorMin, rect->anchorMax, rect->pivot)) + rect->offset_);
    }
}

Vec2 Layout::measure(const Rect& rect, Vec2 parentSize) {
    const Vec2 stretch = rect.anchorMax - rect.anchorMin;
    // Where the anchors differ, the size is added to the stretched part: -20 with anchors 0 and 1
    // in a parent of 300 gives 280. It never falls below 0.
    Vec2 size = glm::max(rect.size_ + parentSize * stretch, 0.0f);
    if (const Text* text = rect.object().find<Text>())
        size = text->fitted(size);
    if (const Layout* layout = findLive<Layout>(rect.object()); layout && layout->fit) {
        // Only the total is wanted here; the cells are dropped, and worked out again when this
        // layout's own turn comes.
        std::vector<Cell> cells;
        const Vec2 needed = layout->lineUp(size, cells) + 2 * layout->padding;
        for (const int axis : {0, 1})
            if (stretch[axis] == 0)
                size[axis] = needed[axis];
    }
    return size;
}

void Layout::place(Rect& rect, Vec2 size, Vec2 pivotAt) {
    // The size and origin are set before going further down, as the children are placed from this
    // box.
    rect.laidOut = size;
    rect.object().setOrigin(pivotAt);
    placeBelow(rect.object(), rect.box());
}

Vec2 Layout::lineUp(Vec2 ownSize, std::vector<Cell>& cells) const {
    for (const auto& child : object().children())
        if (Rect* rect = child->shown() ? child->find<Rect>() : nullptr)
            cells.push_back({rect, measure(*rect, ownSize - 2 * padding)});

    const int along = axisOf(direction), across = 1 - along;
    const Vec2 fromTopLeft{align.x, 1 - align.y};
    // A length of 0 puts everything in one line. With no cells the step would be 0 too, but then
    // the loop does not run.
    const std::size_t perLine = lineLength > 0 ? static_cast<std::size_t>(lineLength) : cells.size();
    Vec2 pen{0}, all{0};
    for (std::size_t first = 0; first < cells.size(); first += perLine) {
        const auto line = std::span{cells}.subspan(first, std::min(perLine, cells.size() - first));
        float thickness = 0;
        for (const Cell& cell : line)
            thickness = std::max(thickness, cell.size[across]);
        pen[along] = 0;
        for (Cell& cell : line) {
            cell.topLeft = pen;
            // Moves a cell that is thinner than its line by its share of the gap. The vertical
            // share is turned round, since align.y counts from the bottom and the pen from the
            // top.
            cell.topLeft[across] += (thickness - cell.size[across]) * fromTopLeft[across];
            // Taken from the cells and not the pen, so spacing after the last one is left out:
            // widths of 100 and 50 with a spacing of 10 give 160, while the pen ends at 170.
            all = glm::max(all, cell.topLeft + cell.size);
            pen[along] += cell.size[along] + spacing;
        }
        pen[across] += thickness + spacing;
    }
    return all;
}

void Layout::placeCells(const Box& box) const {
    std::vector<Cell> cells;
    const Vec2 all = lineUp(box.size(), cells);
    const Box inner = box.grown(Vec2{-padding});
    // Shares out the room left over by align, then goes up by the height of the block. With 300
    // inside, a block of 100 and an align of 0.5, it spans 100 to 200 and its top is at 200.
    const Vec2 topLeft = inner.min + (inner.size() - all) * align + Vec2{0, all.y};
    for (const Cell& cell : cells) {
        // Cells count downwards from the top, while boxes count upwards from the bottom, hence the
        // minus signs.
        const Vec2 bottomLeft = topLeft + Vec2{cell.topLeft.x, -cell.topLeft.y - cell.size.y};
        place(*cell.rect, cell.size, bottomLeft + cell.size * cell.rect->pivot + cell.rect->offset_);
    }
}

} // namespace cinder
