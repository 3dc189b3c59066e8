/*
 * Provides the stage on which physics tests play: a few small components, and a builder that turns
 * a short list of objects into a whole Lua scene. Yard registers the components by name, build()
 * loads the scene, and Probe collects what its object is told for the test to read back through
 * notes(). Strider and Deck act on objects during the run, one by moving its own and the other by
 * changing parents.
 */
#pragma once

#include "engine/physics/physics.hpp"
#include "support/stage.hpp"

namespace cinder {

/// Notes the contacts of its object: "+Other" begins, "-Other" ends, and a collision has a "!" in front.
class Probe : public Component {
public:
    static void describe(Kind<Probe>& kind) { kind.field("hides", &Probe::hides); }

    void triggerBegan(const Contact& contact) override { note("+", contact); }
    // Only counted, as a line for each would swamp the notes.
    void triggerStays(const Contact&) override { ++stays; }
    void triggerEnded(const Contact& contact) override { note("-", contact); }
    void collisionBegan(const Contact& contact) override {
        note("!+", contact);
        // Copied out for a look after the run. A later collision replaces both the points and the
        // normal.
        points.assign(contact.points.begin(), contact.points.end());
        normal = contact.normal;
    }
    void collisionEnded(const Contact& contact) override { note("!-", contact); }

    std::vector<std::string> notes;
    std::vector<Vec2> points;
    Vec2 normal{0};
    int stays = 0;

private:
    void note(const std::string& what, const Contact& contact) {
        // Noted before hiding, so the contact that hides the object is itself on record.
        notes.push_back(what + contact.object().name());
        if (hides)
            object().hide();
    }

    bool hides = false;
};

/// Moves its object in every frame, as enemies and lifts do.
class Strider : public Component {
public:
    static void describe(Kind<Strider>& kind) { kind.field("speed", &Strider::speed); }
    // The speed is in units a second, and the move goes through the object and not through a
    // body's velocity.
    void frame(float dt) override { object().move(speed * dt); }

    Vec2 speed{0};
};

/// Takes whatever stands on it as a child.
class Deck : public Component {
public:
    // Takes the object that has the body, which may be a parent of the one with the collider;
    // moving just a child would leave the body behind.
    void collisionBegan(const Contact& contact) override { contact.bodyObject().setParent(&object()); }
    void collisionEnded(const Contact& contact) override { contact.bodyObject().setParent(nullptr); }
};

/// A stage with those kinds, and some Lua shorthand for scenes.
class Yard : public Stage {
public:
    Yard()
        : Stage([](Kinds& kinds) {
              // Scenes find components by these names, so they are added before the first load.
              kinds.add<Probe>("Probe");
              kinds.add<Strider>("Strider");
              kinds.add<Deck>("Deck");
          }) {}

    void build(const std::string& objects) {
        // The objects' text lands inside the same chunk and can therefore use the locals above it.
        // Those must keep their order, as ground calls thing and floor calls ground. The floor is
        // named "Ground" in the notes. The feet are a circle from 0 to 1 above the object's
        // position, so an object placed at y = 0 stands on the floor.
        loadLua(R"(
            local function thing(name, x, y, ...) return { name = name, position = { x, y }, components = { ... } } end
            local function box(w, h) return { "BoxCollider", size = { w, h } } end
            local function area(w, h) return { "BoxCollider", size = { w, h }, trigger = true } end
            local function ground(points) return thing("Ground", 0, 0, { "EdgeCollider", points = points }) end
            local function with(object, key, value) object[key] = value return object end
            local function floating(x, y) return { "Body", gravityScale = 0, velocity = { x, y } } end
            local floor = ground { { -500, 0 }, { 500, 0 } }
            local probe, upright = { "Probe" }, { "Body", fixedRotation = true }
            local feet = { "CircleCollider", radius = 0.5, offset = { 0, 0.5 } }
            return { objects = { )" +
                objects + " } }");
    }

    const std::vector<std::string>& notes(std::string_view name) { return get<Probe>(name).notes; }
};

} // namespace cinder
