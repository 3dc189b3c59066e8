/*
 * Compares the pairs of objects that touch in this step with those of the step before, and tells
 * both sides what began, stays or ended. `add` gathers the touches; `deliver` then sorts them by
 * key, drops repeats, merges them with the old list and calls the hooks. Afterwards they become
 * `before`, which `overlapped` searches.
 */
#include "engine/physics/contact_tracker.hpp"

#include <algorithm>

namespace cinder {
namespace {

using Hook = void (Component::*)(const Contact&);

// Indexed by `Phase` in `tell`, so the entries of both arrays must keep the order of that enum.
constexpr std::array<Hook, 3> triggerHooks{&Component::triggerBegan, &Component::triggerStays,
                                           &Component::triggerEnded};
constexpr std::array<Hook, 3> collisionHooks{&Component::collisionBegan, &Component::collisionStays,
                                             &Component::collisionEnded};

void callHooks(const Object& object, Hook hook, const Contact& contact) {
    for (const auto& component : object.components())
        if (component->kind().hooks.contacts)
            component->guarded([&] { (*component.*hook)(contact); });
}

} // namespace

std::uint64_t ContactTracker::keyOf(const Collider& a, const Collider& b, bool trigger) {
    // The lower number goes into the top 31 bits, the higher into the next 32, and the trigger
    // flag last, so the order of the two makes no difference. Objects 1 and 2 in trigger contact
    // give 2^33 + 4 + 1. The lower number must stay below 2^31.
    const auto [low, high] = std::minmax(a.objectNumber, b.objectNumber);
    return std::uint64_t{low} << 33 | std::uint64_t{high} << 1 | (trigger ? 1 : 0);
}

void ContactTracker::add(Collider& a, Collider& b, std::span<const Vec2> points, Vec2 normal) {
    // The lower number always comes first, and the normal turns round with the swap so that it
    // still points from `a` to `b`.
    if (a.objectNumber > b.objectNumber)
        return add(b, a, points, -normal);
    const bool trigger = a.trigger() || b.trigger();
    // The counts of hidings are noted, so that a party hidden since then counts as gone even if it
    // is shown again.
    Touch& touch = now.emplace_back(Touch{.key = keyOf(a, b, trigger),
                                          .a = {a, a.object().timesHidden()},
                                          .b = {b, b.object().timesHidden()},
                                          .trigger = trigger,
                                          .pointCount = static_cast<std::uint8_t>(points.size()),
                                          .normal = normal});
    // There is room for two points, and callers must not pass more.
    std::ranges::copy(points, touch.points.begin());
}

bool ContactTracker::overlapped(const Collider& a, const Collider& b) const {
    return std::ranges::binary_search(before, keyOf(a, b, true), {}, &Touch::key);
}

void ContactTracker::deliver() {
    // A crowd's touches overflow the caches, so their keys are sorted rather than the touches, and each touch is then
    // moved once. Of a pair that touches twice, the first to arrive is kept.
    arrivals.clear();
    for (std::uint32_t index = 0; index < now.size(); ++index)
        arrivals.push_back({now[index].key, index});
    // Has to be stable, or the first arrival would not be the one kept below.
    std::ranges::stable_sort(arrivals, {}, &Arrival::key);
    spare.clear();
    for (const Arrival& arrival : arrivals)
        if (spare.empty() || spare.back().key != arrival.key)
            spare.push_back(now[arrival.index]);
    std::swap(now, spare);

    news.clear();
    auto old = before.begin();
    // Walks through both sorted lists together: with 2 and 5 before and 5 and 7 now, 2 ended, 5
    // stays and 7 began.
    for (const Touch& touch : now) {
        for (; old != before.end() && old->key < touch.key; ++old)
            news.emplace_back(&*old, Phase::ended);
        // `old` moves on whenever the keys match, even if its touch is no longer present. Such a
        // pair begins afresh.
        const bool known = old != before.end() && old->key == touch.key && old++->present();
        if (!known || touch.a.collider->wantsStays || touch.b.collider->wantsStays)
            news.emplace_back(&touch, known ? Phase::stays : Phase::began);
    }
    for (; old != before.end(); ++old)
        news.emplace_back(&*old, Phase::ended);

    // Endings come first, so that a rider who steps from one platform to the next is let go before he is taken.
    for (const bool endings : {true, false})
        for (const auto& [touch, phase] : news)
            if ((phase == Phase::ended) == endings && touch->present())
                tell(*touch, phase);

    // `news` points into both lists, so neither may be changed or emptied until the hooks have
    // run.
    std::swap(before, now);
    now.clear();
}

// Both parties must be present. `deliver` tests this right before each call, since an earlier hook
// may have hidden or removed one.
void ContactTracker::tell(const Touch& touch, Phase phase) {
    const Hook hook = (touch.trigger ? triggerHooks : collisionHooks)[static_cast<std::size_t>(phase)];
    const std::span points{touch.points.data(), phase == Phase::ended ? std::size_t{0} : touch.pointCount};
    Collider &a = *touch.a.collider, &b = *touch.b.collider;
    for (const Contact& contact : {Contact{a, b, points, -touch.normal}, Contact{b, a, points, touch.normal}}) {
        const Object &own = contact.own.object(), &body = contact.own.bodyObject();
        callHooks(own, hook, contact);
        if (&body != &own)
            callHooks(body, hook, contact);
    }
}

} // namespace cinder
