#pragma once

#include "engine/physics/contact.hpp"

namespace cinder {

/// Turns what touches in each step into contacts that begin, stay and end. It compares pairs of objects from step to
/// step, so it makes no difference when Box2D's own fixtures and contacts are made anew.
class ContactTracker {
public:
    /// These two touch in this step. `normal` points from `a` to `b`.
    void add(Collider& a, Collider& b, std::span<const Vec2> points = {}, Vec2 normal = Vec2{0});
    /// Whether their objects were in trigger contact after the last step.
    bool overlapped(const Collider& a, const Collider& b) const;
    /// Ends the step and calls the hooks, pair by pair in the order in which the objects first woke.
    void deliver();

private:
    enum class Phase { began, stays, ended };

    struct Party {
        Ref<Collider> collider;
        unsigned timesHidden = 0;

        bool present() const { return collider && collider->object().timesHidden() == timesHidden; }
    };
    struct Touch {
        std::uint64_t key = 0;
        Party a, b;
        bool trigger = false;
        std::uint8_t pointCount = 0;
        std::array<Vec2, 2> points{};
        Vec2 normal{0};

        bool present() const { return a.present() && b.present(); }
    };

    static std::uint64_t keyOf(const Collider& a, const Collider& b, bool trigger);
    static void tell(const Touch& touch, Phase phase);

    struct Arrival {
        std::uint64_t key;
        std::uint32_t index; ///< In `now`.
    };

    std::vector<Touch> before, now; ///< `before` is sorted by key.
    std::vector<Touch> spare;       ///< Keeps its memory from step to step.
    std::vector<Arrival> arrivals;
    std::vector<std::pair<const Touch*, Phase>> news;
};

} // namespace cinder
