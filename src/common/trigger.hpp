#pragma once

#include "common/steps.hpp"
#include "common/tags.hpp"
#include "engine/physics/contact.hpp"

namespace cinder {

inline constexpr StepName onEntry = "(entry)";
inline constexpr StepName onStay = "(stay)";
inline constexpr StepName onExit = "(exit)";

/// A trigger kind: its name, its steps, and the tag of what sets it off.
struct TriggerRow {
    std::string_view name;
    StepTable steps;
    tags::Tag tag = tags::player;
};

/// An area that runs its steps when something with its tag enters, stays or leaves. It does not remember having fired:
/// one that should fire once hides itself.
class Trigger : public Scripted {
public:
    explicit Trigger(const TriggerRow& row) : Scripted(row.steps), tag(row.tag) {}

    static void describe(Kind<Trigger>& kind, const TriggerRow& row) { kind.inherit<Scripted>(row.steps); }

    void triggerBegan(const Contact& contact) override { react(contact, onEntry); }
    void triggerStays(const Contact& contact) override { react(contact, onStay); }
    void triggerEnded(const Contact& contact) override { react(contact, onExit); }

private:
    void react(const Contact& contact, StepName moment) {
        if (contact.hasTag(tag))
            runStep(moment);
    }

    tags::Tag tag;
};

} // namespace cinder
