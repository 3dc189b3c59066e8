#pragma once

#include "engine/scene/object.hpp"

class b2Body;
class b2Fixture;

namespace cinder {

class Body;
class Collider;

/// The Box2D body that carries colliders: that of a `Body`, or a fixed one for a collider without. It keeps the Box2D
/// body and the object together, whichever of the two moves.
class Carrier {
public:
    Carrier(Object& object, Body* body);
    ~Carrier();

    Object& object;
    Body* const body;
    std::vector<Collider*> colliders; ///< They add and remove themselves.

    b2Body& solid() const { return *solid_; }
    /// Destroys the fixtures in `held`, and puts those that have just been made there instead.
    void replaceFixtures(std::vector<b2Fixture*>& held, std::vector<b2Fixture*> made);
    /// Whether the simulation moves the object. If not, only the object moves the carrier, and is never written to.
    bool driven() const;
    /// Takes over whatever scripts have done to the object's place since it was last seen.
    void followObject();
    /// Puts the object that far from the last step but one to the last. Parents must come first.
    void placeObject(float ahead);

    void prepareStep();
    void finishStep();
    /// The way that it came during the last step, not counting leaps.
    Vec2 travel() const { return travel_; }

private:
    struct Place {
        Vec2 position{0};
        float rotation = 0;

        bool operator==(const Place&) const = default;
    };

    Place objectPlace() const { return {object.position(), object.rotation()}; }
    void noteObject();
    Vec2 ownMove(Vec2 position) const;
    Vec2 walked(Vec2 move) const;
    void moveSolid();
    /// Works out the mass, and how it is spread, before the next step.
    void reweigh() { weighed = false; }
    void weigh();
    void takeOverSettings();

    b2Body* solid_;
    Place previous, current; ///< After the last two steps.
    Place seen;              ///< Of the object.
    const Object* seenParent = nullptr;
    Vec2 seenLocalPosition{0};
    Vec2 centreBeforeStep{0};
    float angleBeforeStep = 0;
    Vec2 positionAfterStep{0}, travel_{0};
    bool stepped = false;
    bool weighed = false;
    Roster<Carrier>::Seat seat;
};

} // namespace cinder
