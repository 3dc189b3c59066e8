#pragma once

#include "engine/scene/kind.hpp"

class b2Fixture;

namespace cinder {

class Body;
class Carrier;
class ShapeMaker;

/// An upright box in the world.
struct Bounds {
    Vec2 min{0}, max{0};

    Vec2 centre() const { return (min + max) / 2.0f; }
    Vec2 size() const { return max - min; }
};

/// A shape that is solid, or a trigger that only notices. It takes part while it is live, on the layer of its object.
/// It belongs to the nearest `Body` at or above it; with none it stays wherever its object is put. It follows when its
/// object is moved, turned, scaled or mirrored. `object.get<Collider>()` finds any of the four kinds.
///
/// Solids collide if one of them has a dynamic body. A trigger notices every collider whose layer it meets, other
/// triggers too, with or without bodies and however fast; only those of its own body are left out.
class Collider : public Component {
public:
    static void describe(Kind<Collider>& kind);

    Collider();
    ~Collider() override;

    bool trigger() const { return trigger_; }
    void setTrigger(bool trigger);
    bool isOneWay() const { return oneWay; }
    float friction() const { return friction_; }
    /// Also for the contacts that it has now.
    void setFriction(float friction);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    /// The body that it belongs to, or null.
    Body* body() const;
    /// The object of its body; without a body, its own.
    Object& bodyObject() const;
    /// Its object's tag; if that has none, the tag of its body's object.
    const std::string& tag() const;
    /// Where its object has it now, live or not.
    Bounds bounds() const;

    /// From now on these two pass through each other unnoticed.
    void ignore(Collider& other);

    void loaded() override;
    void wake() override;
    void enable() override;
    void disable() override;
    void drawMarks(Marks& marks) const override;

protected:
    /// Gives the maker the shape, around the offset.
    virtual void makeShape(ShapeMaker& maker) const = 0;
    /// To be called when the shape has changed.
    void reshape();

    bool oneWay = false; ///< Solid only for what comes from above.

private:
    friend class Body;
    friend class Carrier;
    friend class ContactTracker;
    friend class Physics;
    friend class Simulation;

    static Collider& of(const b2Fixture& fixture);
    bool meets(const Collider& other) const;
    void attach();
    void detach();
    void followObject();
    std::optional<Pose> poseOnCarrier() const;

    bool trigger_ = false;
    Vec2 offset_{0};
    float friction_ = 0.4f;
    float bounce = 0;
    /// With more than 0, a foot: its friction acts in full on level ground and fades to none on a slope this many
    /// degrees steep, so that it holds on the slopes that can be climbed and slips off walls and edges.
    float footing = 0;

    std::uint64_t layerBit = 0, layersMet = 0;
    std::uint32_t objectNumber = 0; ///< Shared by the colliders of one object. Contacts are told in its order.
    bool wantsStays = false;
    std::vector<Ref<Collider>> ignored;

    Carrier* carrier = nullptr;
    std::unique_ptr<Carrier> ownCarrier; ///< For want of a body.
    const Object* parentWhenAttached = nullptr;
    Pose shapedAt; ///< On the carrier.
    std::vector<b2Fixture*> fixtures;
    Roster<Collider>::Seat seat;
};

/// A box around its offset, whose corners `rounding` cuts off.
class BoxCollider : public Collider {
public:
    static void describe(Kind<BoxCollider>& kind);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    void loaded() override;

private:
    void makeShape(ShapeMaker& maker) const override;

    Vec2 size_{1};
    float rounding = 0;
};

/// Stays a circle under an uneven scale, of which it takes the larger side.
class CircleCollider : public Collider {
public:
    static void describe(Kind<CircleCollider>& kind);

    float radius() const { return radius_; }

    void loaded() override;

private:
    void makeShape(ShapeMaker& maker) const override;

    float radius_ = 0.5f;
};

/// Any simple outline: one that is not convex, or has many points, is cut into triangles.
class PolygonCollider : public Collider {
public:
    static void describe(Kind<PolygonCollider>& kind);

    void loaded() override;

private:
    void makeShape(ShapeMaker& maker) const override;

    std::vector<Vec2> points;
};

/// A line without seams to snag on: the ground. It is solid from above (from outside, if it is closed), and hollow.
class EdgeCollider : public Collider {
public:
    static void describe(Kind<EdgeCollider>& kind);

    void loaded() override;

private:
    void makeShape(ShapeMaker& maker) const override;

    std::vector<Vec2> points;
    bool closed = false;
};

} // namespace cinder
