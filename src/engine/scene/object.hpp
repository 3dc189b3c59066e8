#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/pose.hpp"

#include <memory>
#include <string>
#include <typeinfo>

namespace cinder {

/// A node of the scene: a name, a tag, a place, components and children.
class Object final : public Referable {
public:
    explicit Object(World& world);
    ~Object();

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void rename(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    const std::string& layer() const { return layer_; }

    /// The names from the top of the scene down to here, for messages.
    std::string path() const;

    // Showing. The hooks of the components that this wakes, enables or disables run inside the call.

    /// The object's own flag.
    bool active() const { return active_; }
    /// Active, and below active objects only.
    bool shown() const { return shown_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    /// Changes whenever the object stops being shown: whoever kept it can tell that this has happened since.
    unsigned timesHidden() const { return timesHidden_; }

    /// Removes the object and everything below it at the end of the frame.
    void remove();
    /// Each request stands by itself, so the earliest removes the object. The delay is game time.
    void removeAfter(float delay);
    /// Moves the object to the top of the scene, and keeps it when another scene is loaded.
    void keepAcrossScenes();

    // The tree.

    /// Null at the top of the scene.
    Object* parent() const { return parent_ && !parent_->isRoot ? parent_ : nullptr; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// Makes it the last child, where it is in the world. Null is the top of the scene.
    void setParent(Object* parent);
    /// True for the object itself too.
    bool isWithin(const Object& ancestor) const;
    /// The nearest object of that name below this one, shown or not, or null. "A/B" is the nearest B below A.
    Object* findBelow(std::string_view path) const;

    /// Visits this object and everything below it, parents first. The visitor must not change the tree.
    template <class Visit>
    void forEachWithin(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_)
            child->forEachWithin(visit);
    }

    // Place, in the world.

    const Pose& pose() const {
        if (poseStale)
            updatePose();
        return pose_;
    }
    Vec2 position() const { return pose().position; }
    Vec3 position3() const { return pose().position; }
    float rotation() const { return pose().rotation; }
    /// The position reads back exactly as given, whatever the parent's pose.
    void setPosition(Vec3 position);
    void setPosition(Vec2 position) { setPosition(Vec3{position, position3().z}); }
    void move(Vec2 by) { setPosition(position() + by); }
    void setRotation(float degrees);

    // Place, in the parent's space.

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 scale() const { return scale_; }
    void setLocalPosition(Vec3 position);
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3{position, localPosition_.z}); }
    void setLocalRotation(float degrees);
    void setScale(Vec2 scale);

    // For widgets.

    /// The point of the parent's space from which the local position counts. Layout moves only this, and so never
    /// fights a script or a clip that moves the object.
    Vec2 origin() const { return origin_; }
    void setOrigin(Vec2 origin);

    enum class Following { parent, parentUnmirrored, nothing };
    void setFollowing(Following following);

    // Components. `find` gives null where `get` throws `MissingReference`; both give the first that fits.

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* find(std::string_view kind) const;
    Component& get(std::string_view kind) const;

    template <class T>
    T* find() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    template <class T>
    T& get() const {
        T* found = find<T>();
        if (!found)
            throw MissingReference{lacks(typeid(T))};
        return *found;
    }
    /// On this object, or else on the nearest one above it.
    template <class T>
    T* findAbove() const {
        for (const Object* object = this; object; object = object->parent_)
            if (T* found = object->find<T>())
                return found;
        return nullptr;
    }
    /// On this object and everything below it, shown or not.
    template <class T>
    std::vector<T*> findAllWithin() {
        std::vector<T*> all;
        forEachWithin([&](Object& object) {
            for (const auto& component : object.components_)
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        });
        return all;
    }

    /// The message for a component that is not here.
    std::string lacks(const std::type_info& type) const;

private:
    friend class Builder;
    friend class World;

    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach();
    void refreshShown();
    void updateShown(std::vector<Component*>& affected);
    Pose outerPose() const;
    void updatePose() const;
    void invalidatePose();

    World& world_;
    Object* parent_ = nullptr;
    bool active_ = true;
    bool shown_ = false;
    bool dying = false; ///< Its removal has begun, and no hook can show it again.
    bool kept = false;
    bool isRoot = false;
    mutable bool poseStale = true;
    unsigned timesHidden_ = 0;
    Following following_ = Following::parent;
    Vec2 origin_{0};
    Vec3 localPosition_{0};
    float localRotation_ = 0;
    Vec2 scale_{1};
    mutable Pose pose_;
    std::string name_, tag_, layer_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace cinder
