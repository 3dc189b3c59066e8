#pragma once

#include "common/saved_keys.hpp"
#include "engine/physics/body.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/bar.hpp"
#include "engine/ui/text.hpp"
#include "support/stage.hpp"

namespace cinder {

/// A saved choice that a game starts with.
struct Choose {
    IntKey key;
    int index;
};

/// The shipped hero or a car, worked by its on-screen controls, on a ground of this folder or on the objects given.
class Played : public Stage {
public:
    explicit Played(const std::string& scene, std::initializer_list<Choose> choices = {}) {
        for (const Choose& choice : choices)
            world.get<Prefs>().set(choice.key, choice.index);
        if (scene.ends_with(".lua"))
            open(SCENES_DIR "/" + scene);
        else
            load(scene);
        run(0.5);
    }

    Object& player() {
        Object& tagged = *world.findTagged("Player");
        return tagged.name() == "Seat" ? *tagged.parent() : tagged;
    }
    Vec2 where() { return player().position(); }
    Vec2 velocity() { return player().get<Body>().velocity(); }
    float health() { return get<Bar>("Health bar").value(); }
    std::string rounds() { return get<Text>("Rounds").text(); }
    bool gone(std::string_view enemy) { return !has(enemy) || get<Bar>(std::string{enemy} + "/Bar").value() <= 0; }

    /// Pushes a stick that way, or holds a button.
    void work(std::string_view control, Vec2 way) {
        hands.shown(control).find("Stick") ? push(control, way) : hold(control);
    }
    void standAt(Vec2 place) {
        player().setPosition(place);
        run(0.3);
    }
    /// The top-level object of that name that was made last.
    Object* newest(std::string_view name) {
        Object* found = nullptr;
        for (const auto& object : world.root().children())
            if (object->name() == name)
                found = object.get();
        return found;
    }
};

} // namespace cinder
