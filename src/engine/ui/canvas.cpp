/*
 * Draws the widget tree below a canvas and finds the widget that takes a touch. Canvas::draw,
 * Canvas::catcherAt and ontoScreen bring the layout up to date first, since they read poses and
 * boxes that it sets. Drawing then goes from parent to child and from first sibling to last, so
 * later ones end up on top; the touch search goes through siblings backwards and asks children
 * before their parent. Both skip hidden and collapsed objects below the canvas, and both work in
 * the space of the objects' poses, which one transform carries to the screen.
 */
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

/// What each of an object's components is to drawing it as a widget.
class Roles {
public:
    // Each role is a bit of its own, since one component can have several; 0 means that drawing
    // can pass it over.
    enum : std::uint8_t { rect = 1, face = 2, touchable = 4, canvasGroup = 8, group = 16, scrollView = 32 };

    explicit Roles(Canvas::KindRoles& known) : known(known) {}

    // The answer is kept by kind, so it may depend on the component's type alone. Whether a
    // component is live can change, and is left for the callers to test.
    std::uint8_t of(const Component& component) {
        return known.of(component, [](const Component& any) {
            return static_cast<std::uint8_t>((dynamic_cast<const Rect*>(&any) ? rect : 0) |
                                             (dynamic_cast<const Face*>(&any) ? face : 0) |
                                             (dynamic_cast<const Touchable*>(&any) ? touchable : 0) |
                                             (dynamic_cast<const CanvasGroup*>(&any) ? canvasGroup : 0) |
                                             (dynamic_cast<const Group*>(&any) ? group : 0) |
                                             (dynamic_cast<const ScrollView*>(&any) ? scrollView : 0));
        });
    }

private:
    Canvas::KindRoles& known;
};

// Looks through the whole subtree and stops at the first hit. Hidden objects and components that
// are not live count too, so switching a widget off does not turn its object into an ordinary
// scene object for drawWidget.
bool holdsWidgets(const Object& object, Roles& roles) {
    return std::ranges::any_of(
               object.components(),
               [&](const auto& component) { return roles.of(*component) & (Roles::rect | Roles::face); }) ||
           std::ranges::any_of(object.children(), [&](const auto& child) { return holdsWidgets(*child, roles); });
}

/// Tints the painter for an object and all below it, and returns the strongest look of its controls.
Touchable::Look tint(Painter& painter, const Object& object, Roles& roles) {
    // A reference into the painter's state, so the change outlasts this call, until the Saved in
    // drawWidget restores the state. Nested groups therefore multiply: an alpha of 0.5 within
    // another of 0.5 gives 0.25.
    Colour& tint = painter.state.tint;
    auto look = Touchable::Look::plain;
    for (const auto& component : object.components()) {
        if (!component->live())
            continue;
        if (const std::uint8_t role = roles.of(*component); role & Roles::touchable)
            look = std::max(look, static_cast<const Touchable&>(*component).look());
        else if (role & Roles::canvasGroup)
            tint.a *= static_cast<const CanvasGroup&>(*component).alpha;
        else if (role & Roles::group) {
            const auto& group = static_cast<const Group&>(*component);
            tint = tint * group.colour * Colour{1, 1, 1, group.alpha};
        }
    }
    // Applied once after the loop, so that several controls on one object do not darken it several
    // times.
    if (look != Touchable::Look::plain)
        tint = tint * (look == Touchable::Look::pressed ? pressedTint : unusableTint);
    return look;
}

void drawWidget(Painter& painter, const Object& object, Transform toScreen, Roles& roles);

// Draws the object's own faces, then sets the clip, then draws the children. In that order the
// clip cuts off the children but not the object's own faces, and the children lie over them.
void drawContents(Painter& painter, const Object& object, const Transform& toScreen, Roles& roles) {
    painter.state.transform = toScreen * Transform::of(object.pose());
    const Rect* rect = nullptr;
    bool scrolls = false;
    for (const auto& component : object.components()) {
        const std::uint8_t role = roles.of(*component);
        if (role & Roles::face && component->live())
            static_cast<const Face&>(*component).draw(painter);
        if (role & Roles::rect && !rect)
            rect = static_cast<const Rect*>(component.get());
        scrolls = scrolls || (role & Roles::scrollView && component->live());
    }
    // This must come before the children, because the box is in the object's own space and they
    // put their own transforms into the painter.
    if ((rect && rect->clips) || scrolls)
        painter.clipTo(Rect::of(object));
    // Children get toScreen as it came, without this object's pose, because each of them applies
    // its own pose to it.
    for (const auto& child : object.children())
        drawWidget(painter, *child, toScreen, roles);
}

// Takes toScreen by value: the shrinking of a pressed control reaches all below it, but not its
// siblings.
void drawWidget(Painter& painter, const Object& object, Transform toScreen, Roles& roles) {
    if (!object.shown() || collapsed(object))
        return;
    const Painter::Saved saved{painter};
    // Without a widget in it, the subtree is drawn as ordinary scene objects. Those are measured
    // in units, hence the scaling to the canvas's pixels.
    if (!holdsWidgets(object, roles)) {
        painter.state.transform =
            toScreen * Transform::of(object.pose()) * Transform::scaling(Vec2{Picture::pixelsPerUnit});
        return painter.objects(object);
    }
    if (tint(painter, object, roles) == Touchable::Look::pressed) {
        // Shrinks about the middle, not the origin: a point p goes to 0.94p + 0.06c. With the
        // centre at 200, a point at 300 moves to 294 and the centre stays at 200.
        const Vec2 centre = object.pose().toWorld(Rect::of(object).centre());
        toScreen = toScreen * Transform::moving(centre * (1 - pressedScale)) * Transform::scaling(Vec2{pressedScale});
    }
    // Tints below are only multiplied in, so nothing in the subtree could show again once alpha is
    // 0.
    if (painter.state.tint.a > 0)
        drawContents(painter, object, toScreen, roles);
}

// The point is in the same space as the objects' poses. Null lets the caller go on to the sibling
// beneath.
Object* catcherWithin(Object& object, Vec2 point) {
    if (!object.shown() || collapsed(object))
        return nullptr;
    // This shuts out the whole subtree, whatever the groups further down say.
    if (const auto* group = findLive<CanvasGroup>(object); group && !group->blocksInput)
        return nullptr;
    const Box box = Rect::of(object);
    const bool inside = !box.empty() && box.contains(object.pose().toLocal(point));
    // What has been scrolled out of the view must not catch touches there. Below other objects the
    // search goes on, since children may reach beyond their parent's box.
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

// Without a camera the result scales everything to nothing. Its determinant is 0, which catcherAt
// tests before it inverts the view.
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
    // The search starts at the parent because findAbove also considers the object it is called on,
    // which changed() needs when a canvas reports itself.
    if (object().parent() && object().parent()->findAbove<Canvas>())
        throw ContentError{"it lies below another canvas"};
    object().setFollowing(inWorld ? Object::Following::parentUnmirrored : Object::Following::nothing);
    // Widgets are measured in pixels, so one of them must become 1 / pixelsPerUnit of a unit in
    // the world.
    if (inWorld)
        object().setScale(object().scale() / Picture::pixelsPerUnit);
}

void Canvas::enable() {
    Widgets& widgets = world().get<Widgets>();
    (inWorld ? widgets.worldCanvases : widgets.screenCanvases).join(*this, seat);
    changed(object());
}

void Canvas::changed(const Object& object) {
    // The exchange comes last, so only a live canvas is marked, and it enters staleCanvases once
    // however many changes follow before layOut() clears the mark.
    if (Canvas* canvas = object.findAbove<Canvas>(); canvas && canvas->live() && !std::exchange(canvas->stale, true))
        object.world().get<Widgets>().staleCanvases.emplace_back(canvas);
}

// The smaller share wins, so that the whole reference size fits. With a reference of 1280x720, a
// 1920x1440 screen has shares of 1.5 and 2; it takes 1.5, and layOut() gets a box of 1280x960. The
// lower limit of 1 keeps the result above 0, as layOut() divides by it.
float Canvas::magnification() const {
    const Vec2 shares = glm::max(world().get<Screen>().size, 1.0f) / Screen::reference;
    return std::min(shares.x, shares.y);
}

void Canvas::layOut() const {
    const Box box = inWorld ? Rect::of(object()) : Box::around(Vec2{0}, world().get<Screen>().size / magnification());
    if (!live() || (!stale && laidOutFor == box.size()))
        return;
    // Cleared before the placing, so that a change reported meanwhile still counts for the next
    // call.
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
    // The canvas's own object does not pass through drawWidget and tint(), so its group's alpha is
    // applied here.
    if (const auto* group = findLive<CanvasGroup>(object()))
        painter.state.tint.a *= group->alpha;
    // In the world, the painter may be set a little off the object's pose, to move smoothly between physics steps.
    const Transform own = Transform::of(object().pose());
    Roles roles{kindRoles};
    // drawContents multiplies by the object's pose again, so that is taken out beforehand. The
    // canvas then lands exactly where the painter was set, and its widgets move along with it.
    drawContents(painter, object(), inWorld ? painter.state.transform * own.inverse() : toScreen(), roles);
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
