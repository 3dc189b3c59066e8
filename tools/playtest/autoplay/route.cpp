#include "playtest/autoplay/route.hpp"

#include "playtest/autoplay/stride.hpp"

#include <queue>

namespace cinder::autoplay {
namespace {

constexpr float nowhere = 1e5f;
constexpr float steepestWalk = 0.6f; ///< From one column to the next.
constexpr float longestFlight = 3;
constexpr float flightCost = 2, brinkCost = 6;

} // namespace

void Route::chart() {
    const std::vector<Ledge>& ledges = terrain.ledges();
    roomy.clear();
    for (const Ledge& ledge : ledges)
        roomy.push_back(roomOn(ledge));
    waysTo.assign(ledges.size(), {});
    for (std::size_t from = 0; from < ledges.size(); ++from)
        if (roomy[from])
            chartFrom(from);
}

bool Route::roomOn(const Ledge& ledge) const {
    return !terrain.blocked(ledge.x, ledge.top + 0.05f, ledge.top + Stride::height);
}

void Route::chartFrom(std::size_t from) {
    const Ledge& ledge = terrain.ledges()[from];
    for (const float way : {-1.0f, 1.0f}) {
        if (const auto next = footholdAt({ledge.x + way * Terrain::columnWidth, ledge.top}, steepestWalk)) {
            waysTo[*next].push_back({from, Terrain::columnWidth});
        } else {
            chartFlight(from, way, 0, false);
            chartFlight(from, way, way * Stride::topSpeed, false);
        }
        chartFlight(from, way, 0, true);
        chartFlight(from, way, way * Stride::topSpeed, true);
    }
    chartFlight(from, 0, 0, true);

    if (ledge.sort != Ledge::Sort::liftPath)
        return;
    for (const Ledge& other : terrain.column(ledge.x))
        if (const float climb = std::abs(other.top - ledge.top); climb < 1.5f) {
            const auto to = static_cast<std::size_t>(&other - terrain.ledges().data());
            waysTo[to].push_back({from, climb});
            waysTo[from].push_back({to, climb});
        }
}

void Route::chartFlight(std::size_t from, float way, float speed, bool jump) {
    const Ledge& ledge = terrain.ledges()[from];
    Stride stride{terrain, Stride::Lifts::supposed, {ledge.x, ledge.top}, {speed, 0}};
    constexpr float runOff = 0.25f;
    do
        stride.step(way, jump);
    while (stride.standing() && stride.time() < runOff);
    while (!stride.standing() && !stride.fallen() && stride.time() < longestFlight)
        stride.step(way);
    if (const auto to = stride.standing() ? footholdAt(stride.feet(), steepestWalk) : std::nullopt)
        waysTo[*to].push_back(
            {from, stride.time() * Stride::topSpeed + flightCost + (stride.onBrink() ? brinkCost : 0)});
}

std::optional<std::size_t> Route::footholdAt(Vec2 feet, float within) const {
    std::optional<std::size_t> nearest;
    for (const Ledge& ledge : terrain.column(feet.x)) {
        const auto index = static_cast<std::size_t>(&ledge - terrain.ledges().data());
        if (const float gap = std::abs(ledge.top - feet.y); roomy[index] && gap <= within) {
            nearest = index;
            within = gap;
        }
    }
    return nearest;
}

void Route::seek(const Dislike& dislike) {
    using Entry = std::pair<float, std::size_t>;
    std::vector<Entry> entries;
    costs.assign(roomy.size(), nowhere);
    for (std::size_t i = 0; i < costs.size(); ++i)
        if (const Ledge& ledge = terrain.ledges()[i]; roomy[i])
            entries.emplace_back(costs[i] = dislike({ledge.x, ledge.top}), i);

    dislikes = costs;
    std::priority_queue open{std::greater<Entry>{}, std::move(entries)};
    while (!open.empty()) {
        const auto [cost, to] = open.top();
        open.pop();
        if (cost > costs[to])
            continue;
        for (const Way& way : waysTo[to])
            if (cost + way.length < costs[way.from])
                open.emplace(costs[way.from] = cost + way.length, way.from);
    }
}

float Route::costAt(Vec2 feet) const {
    for (const float aside : {0.0f, -Terrain::columnWidth, Terrain::columnWidth})
        if (const auto foothold = footholdAt({feet.x + aside, feet.y}, 1))
            return costs[*foothold];
    return nowhere;
}

bool Route::endsAt(Vec2 feet) const {
    constexpr float nearEnough = 6;
    const auto foothold = footholdAt(feet, 1);
    return foothold && dislikes[*foothold] - costs[*foothold] < nearEnough;
}

} // namespace cinder::autoplay
