/*
 * Keeps a tree of objects in step with two things that flow down from the parents: whether an
 * object is shown, and its pose in the world. Showing is pushed through the subtree at once, and
 * the affected components then run their hooks. Poses are pulled: setters store local values and
 * mark the subtree stale, and reading a stale pose recomputes it through the parents. Marking can
 * stop early because nothing below a stale object is fresh. Parents own their children, and
 * removal is only queued here.
 */
#include "engine/scene/object.hpp"

#include "engine/scene/scheduler.hpp"
#include "engine/scene/world.hpp"

#include <cxxabi.h>

#include <algorithm>

namespace cinder {

Object::Object(World& world) : world_(world) {
    enrol(world.generations);
}

Object::~Object() = default;

std::string Object::path() const {
    const std::string own = name_.empty() ? "(unnamed)" : name_;
    return parent() ? parent()->path() + "/" + own : own;
}

void Object::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    world_.trace(active ? "shown" : "hidden", *this);
    refreshShown();
}

// The flags of the whole subtree are settled before any hook runs, and each component then catches up with whatever the
// flags say by its turn. So a hook may show or hide anything, its own object too.
void Object::refreshShown() {
    std::vector<Component*> affected;
    updateShown(affected);
    // Two passes, so that every affected component has been woken before the first one catches up.
    for (Component* component : affected)
        component->wakeIfShown();
    for (Component* component : affected)
        component->catchUp();
}

void Object::updateShown(std::vector<Component*>& affected) {
    // Without a parent this is false. An unchanged result ends the walk, since children depend on
    // this object only through `shown_`.
    const bool shown = active_ && !dying && parent_ && parent_->shown_;
    if (shown == shown_)
        return;
    shown_ = shown;
    if (!shown)
        ++timesHidden_;
    world_.indexTag(*this);
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const auto& child : children_)
        child->updateShown(affected);
}

void Object::remove() {
    world_.removals.emplace_back(this);
}

void Object::removeAfter(float delay) {
    world_.scheduler->removeAfter(*this, delay);
}

void Object::keepAcrossScenes() {
    setParent(nullptr);
    kept = true;
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->invalidatePose();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::detach() {
    // Short-lived objects are the youngest, so search from the back.
    auto& siblings = parent_->children_;
    const auto place =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& other) { return other.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    // A reverse iterator's base lies one place further on. If the last of three matches,
    // `place.base()` is the end and `std::next(place).base()` is index 2, the slot just emptied.
    siblings.erase(std::next(place).base());
    parent_ = nullptr;
    return self;
}

void Object::setParent(Object* parent) {
    Object& to = parent ? *parent : world_.root();
    // Moving an object below itself would cut the subtree off as a loop, so such a call does
    // nothing.
    if (&to == parent_ || to.isWithin(*this))
        return;
    const Pose before = pose();
    to.adopt(detach());
    // An outer scale of 4 turns a world scale of 2 into a local 0.5. With a zero on either axis
    // there is nothing to divide by, and the local scale stays.
    const Vec2 outer = to.pose().scale;
    if (outer.x != 0 && outer.y != 0)
        setScale(before.scale / outer);
    setRotation(before.rotation);
    // Comes last, because a later change of scale or rotation would make the pose stale and lose
    // the exact position.
    setPosition(before.position);
    refreshShown();
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object* Object::findBelow(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<const Object*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (const auto& child : queue[i]->children_) {
            // The search goes level by level, so the first match is the nearest. For "A/B" it
            // commits to that A: if no B is below it, the result is null even if another A has
            // one.
            if (child->name_ == name)
                return slash == std::string_view::npos ? child.get() : child->findBelow(path.substr(slash + 1));
            queue.push_back(child.get());
        }
    return nullptr;
}

Pose Object::outerPose() const {
    if (!parent_)
        return {};
    // Read even when it is not followed: this freshens the parent, so that no fresh pose ends up
    // below a stale one.
    Pose outer = parent_->pose();
    if (following_ == Following::nothing)
        return {};
    if (following_ == Following::parentUnmirrored)
        outer.scale = glm::abs(outer.scale);
    return outer;
}

void Object::updatePose() const {
    const Pose outer = outerPose();
    // Mirroring reverses the sense of turning: below a mirrored parent at 10 degrees, a local 30
    // gives -20.
    const float rotation = outer.rotation + (outer.mirrored() ? -localRotation_ : localRotation_);
    // `direction` is only worked out for a new angle that differs from the parent's.
    if (rotation != pose_.rotation)
        pose_.right = rotation == outer.rotation ? outer.right : direction(rotation);
    pose_.rotation = rotation;
    pose_.position = {outer.toWorld(origin_ + Vec2{localPosition_}), outer.position.z + localPosition_.z};
    pose_.scale = outer.scale * scale_;
    poseStale = false;
}

void Object::invalidatePose() {
    if (poseStale)
        return; // Then so is everything below.
    poseStale = true;
    for (const auto& child : children_)
        child->invalidatePose();
}

void Object::setPosition(Vec3 position) {
    const Pose outer = outerPose();
    // Undoes `updatePose`. On an axis where the outer scale is 0, `toLocal` gives 0.
    localPosition_ = {outer.toLocal(position) - origin_, position.z - outer.position.z};
    invalidatePose();
    updatePose();
    pose_.position = position; // The way there and back rounds, and movers test for equality.
}

void Object::setRotation(float degrees) {
    const Pose outer = outerPose();
    // The inverse of the sum in `updatePose`: for -20 below a mirrored parent at 10, the local
    // angle is 10 - -20 = 30.
    setLocalRotation(outer.mirrored() ? outer.rotation - degrees : degrees - outer.rotation);
}

void Object::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position)
        invalidatePose();
}

void Object::setLocalRotation(float degrees) {
    if (std::exchange(localRotation_, degrees) != degrees)
        invalidatePose();
}

void Object::setScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale)
        invalidatePose();
}

void Object::setOrigin(Vec2 origin) {
    if (std::exchange(origin_, origin) != origin)
        invalidatePose();
}

void Object::setFollowing(Following following) {
    // The local values stay as they are, so the object may jump in the world.
    following_ = following;
    invalidatePose();
}

Component* Object::find(std::string_view kind) const {
    for (const auto& component : components_)
        if (component->kindName() == kind)
            return component.get();
    return nullptr;
}

Component& Object::get(std::string_view kind) const {
    Component* found = find(kind);
    if (!found)
        throw MissingReference{fmt::format("'{}' has no {}", path(), kind)};
    return *found;
}

std::string Object::lacks(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence `std::free`. It is null on failure, and
    // the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    const std::string_view name = readable ? readable.get() : type.name();
    // Cuts "cinder::Door" to "Door". Without a colon, `npos + 1` wraps to 0 and the whole name
    // stays.
    return fmt::format("'{}' has no {}", path(), name.substr(name.rfind(':') + 1));
}

} // namespace cinder
