#include "engine/ui/canvas.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/widgets.hpp"

#include <algorithm>

namespace cinder {
namespace {

constexpr float pressedScale = 0.94f;
constexpr Colour pressedTint{0.82f, 0.82f, 0.86f};
constexpr Colour unusableTint{0.58f, 0.58f, 0.64f, 0.85f};

bool collapsed(const Object& object) {
    return object.scale().x == 0 || object.scale().y == 0;
}

bool holdsWidgets(const Object& object) {
    return object.find<Rect>() || object.find<Face>() ||
           std::ranges::any_of(object.children(), [](const auto& child) { return holdsWidgets(*child); });
}

/// Tints the painter for an object and all below it, and returns the strongest look of its controls.
Touchable::Look tint(Painter& painter, const Object& object) {
    Colour& tint = painter.state.tint;
    auto look = Touchable::Look::plain;
    for (const auto& component : object.components()) {
        if (!component->live())
            continue;
        if (const auto* touchable = dynamic_cast<const Touchable*>(component.get()))
            look = std::max(look, touchable->look());
        else if (const auto* fade = dynamic_cast<const CanvasGroup*>(component.get()))
            tint.a *= fade->alpha;
        else if (const auto* group = dynamic_cast<const Group*>(component.get()))
            tint = tint * group->colour * Colour{1, 1, 1, group->alpha};
    }
    if (look != Touchable::Look::plain)
        tint = tint * (look == Touchable::Look::pressed ? pressedTint : unusableTint);
    return look;
}

void drawWidget(Painter& painter, const Object& object, Transform toScreen);

void drawContents(Painter& painter, const Object& object, const Transform& toScreen) {
    painter.state.transform = toScreen * Transform::of(object.pose());
    for (const auto& component : object.components())
        if (const auto* face = component->live() ? dynamic_cast<const Face*>(component.get()) : nullptr)
            face->draw(painter);
    if (const Rect* rect = object.find<Rect>(); (rect && rect->clips) || findLive<ScrollView>(object))
        painter.clipTo(Rect::of(object));
    for (const auto& child : object.children())
        drawWidget(painter, *child, toScreen);
}

void drawWidget(Painter& painter, const Object& object, Transform toScreen) {
    if (!object.shown() || collapsed(object))
        return;
    const Painter::Saved saved{painter};
    if (!holdsWidgets(object)) {
        painter.state.transform =
            toScreen * Transform::of(object.pose()) * Transform::scaling(Vec2{Picture::pixelsPerUnit});
        return painter.objects(object);
    }
    if (tint(painter, object) == Touchable::Look::pressed) {
        const Vec2 centre = object.pose().toWorld(Rect::of(object).centre());
        toScreen = toScreen * Transform::moving(centre * (1 - pressedScale)) * Transform::scaling(Vec2{pressedScale});
    }
    if (painter.state.tint.a > 0)
        drawContents(painter, object, toScreen);
}

Object* catcherWithin(Object& object, Vec2 point) {
    if (!object.shown() || collapsed(object))
        return nullptr;
    if (const auto* group = findLive<CanvasGroup>(object); group && !group->blocksInput)
        return nullptr;
    const Box box = Rect::of(object);
    const bool inside = !box.empty() && box.contains(object.pose().toLocal(point));
    if (!inside && findLive<ScrollView>(object))
        return nullptr;

    for (auto child = object.children().rbegin(); child != object.children().rend(); ++child)
        if (Object* catcher = catcherWithin(**child, point))
            return catcher;
    if (!inside)
        return nullptr;
    const Image* image = findLive<Image>(object);
    return findLive<Touchable>(object) || (image && image->catchesTouches) ? &object : nullptr;
}

Transform cameraView(const World& world) {
    const Camera* camera = Camera::main(world);
    return camera ? camera->view() : Transform::scaling(Vec2{0});
}

} // namespace

void Canvas::describe(Kind<Canvas>& kind) {
    kind.field("order", &Canvas::order).field("world", &Canvas::inWorld);
}

void CanvasGroup::describe(Kind<CanvasGroup>& kind) {
    kind.field("alpha", &CanvasGroup::alpha).field("blocksInput", &CanvasGroup::blocksInput);
}

void Canvas::loaded() {
    if (object().parent() && object().parent()->findAbove<Canvas>())
        throw ContentError{"it lies below another canvas"};
    object().setFollowing(inWorld ? Object::Following::parentUnmirrored : Object::Following::nothing);
    if (inWorld)
        object().setScale(object().scale() / Picture::pixelsPerUnit);
}

void Canvas::enable() {
    Widgets& widgets = world().get<Widgets>();
    (inWorld ? widgets.worldCanvases : widgets.screenCanvases).join(*this, seat);
    changed(object());
}

void Canvas::changed(const Object& object) {
    if (Canvas* canvas = object.findAbove<Canvas>(); canvas && canvas->live() && !std::exchange(canvas->stale, true))
        object.world().get<Widgets>().staleCanvases.emplace_back(canvas);
}

float Canvas::magnification() const {
    const Vec2 shares = glm::max(world().get<Screen>().size, 1.0f) / Screen::reference;
    return std::min(shares.x, shares.y);
}

void Canvas::layOut() const {
    const Box box = inWorld ? Rect::of(object()) : Box::around(Vec2{0}, world().get<Screen>().size / magnification());
    if (!live() || (!stale && laidOutFor == box.size()))
        return;
    stale = false;
    laidOutFor = box.size();
    Layout::placeBelow(object(), box);
}

Transform Canvas::toScreen() const {
    if (inWorld)
        return cameraView(world());
    return Transform::moving(world().get<Screen>().box().centre()) * Transform::scaling(Vec2{magnification()});
}

Object* Canvas::catcherAt(Vec2 onScreen) const {
    layOut();
    const Transform view = toScreen();
    return view.determinant() == 0 ? nullptr : catcherWithin(object(), view.inverse()(onScreen));
}

void Canvas::draw(Painter& painter) const {
    layOut();
    if (const auto* group = findLive<CanvasGroup>(object()))
        painter.state.tint.a *= group->alpha;
    // In the world, the painter may be set a little off the object's pose, to move smoothly between physics steps.
    const Transform own = Transform::of(object().pose());
    drawContents(painter, object(), inWorld ? painter.state.transform * own.inverse() : toScreen());
}

Transform ontoScreen(const Object& object) {
    const Canvas* canvas = object.findAbove<Canvas>();
    if (canvas)
        canvas->layOut();
    return (canvas ? canvas->toScreen() : cameraView(object.world())) * Transform::of(object.pose());
}

Vec2 centreOnScreen(const Object& object) {
    const Transform transform = ontoScreen(object); // First, because it brings the layout up to date.
    return transform(Rect::of(object).centre());
}

} // namespace cinder
