/*
 * Builds a graph of the ledges, with links for walking, dropping, jumping and riding lifts, and
 * searches it for the cheapest way to a good place. `chart` must follow each survey and come
 * before `seek`, which fills the costs that `costAt` and `endsAt` read. Simulating flights is the
 * expensive part, so `chart` keeps the links of a ledge while the columns they depend on are
 * unchanged. Links name ledges by column and rank, because plain indices shift from one survey to
 * the next.
 */
#include "playtest/autoplay/route.hpp"

#include "playtest/autoplay/stride.hpp"

#include <algorithm>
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
    last = std::move(now);
    now = {ledges, terrain.columnStarts(), terrain.firstColumn(), terrain.abyss(), !terrain.lifts().empty()};
    roomy.clear();
    for (const Ledge& ledge : ledges)
        roomy.push_back(roomOn(ledge));

    // How many of the columns before each one have changed, over both surveys.
    const int start = std::min(now.firstColumn, last.firstColumn);
    const int end = std::max(now.firstColumn, last.firstColumn) + Terrain::columnCount;
    // Running totals let a span of columns be tested with one subtraction. A column that only one
    // survey covers compares as empty on the other side, and so counts as changed if it has
    // ledges.
    std::vector<int> changedBefore{0};
    for (int column = start; column < end; ++column)
        changedBefore.push_back(changedBefore.back() +
                                (std::ranges::equal(now.numbered(column), last.numbered(column)) ? 0 : 1));
    const auto stillHolds = [&](const Charted& old) {
        // A new abyss matters only to a flight that got as low as either.
        if (now.lifts != last.lifts || (now.abyss != last.abyss && old.lowest < std::max(now.abyss, last.abyss)))
            return false;
        // For columns 3 to 7 this compares the totals before 8 and before 3; if they differ,
        // something within has changed and the ledge is charted afresh.
        const int low = std::clamp(old.firstColumn, start, end), high = std::clamp(old.lastColumn + 1, start, end);
        return changedBefore[high - start] == changedBefore[low - start];
    };

    std::vector<Charted> fresh;
    fresh.reserve(ledges.size());
    for (std::size_t from = 0; from < ledges.size(); ++from) {
        const Mark mark = markOf(from);
        const auto column = static_cast<std::size_t>(mark.column - last.firstColumn);
        // The old survey must have had this column, and as many ledges in it, before its entry may
        // be looked up. Marks are unique, so no old entry is moved from twice.
        const bool known = mark.column >= last.firstColumn && column < Terrain::columnCount &&
                           last.firstOfColumn[column] + mark.rank < last.firstOfColumn[column + 1];
        if (Charted* old = known ? &charted[last.firstOfColumn[column] + mark.rank] : nullptr; old && stillHolds(*old))
            fresh.push_back(std::move(*old));
        else
            fresh.push_back(chartFrom(from));
    }
    charted = std::move(fresh);

    // Turns the links round, since `seek` works from the destination back to where one could come
    // from.
    waysTo.assign(ledges.size(), {});
    for (const Charted& each : charted)
        for (const Link& link : each.links)
            waysTo[indexOf(link.to)].push_back({indexOf(link.from), link.length});
}

std::span<const Ledge> Route::Charting::numbered(int column) const {
    const auto index = static_cast<std::size_t>(column - firstColumn);
    if (column < firstColumn || index >= Terrain::columnCount)
        return {};
    return {ledges.data() + firstOfColumn[index], ledges.data() + firstOfColumn[index + 1]};
}

// With column starts 0, 2, 2, 5, ledge 3 gets column 2 and rank 1. Taking the last start that is
// not above the index skips the empty column 1.
Route::Mark Route::markOf(std::size_t ledge) const {
    const auto after = std::ranges::upper_bound(now.firstOfColumn, ledge);
    const auto column = static_cast<std::size_t>(after - now.firstOfColumn.begin() - 1);
    return {now.firstColumn + static_cast<int>(column), static_cast<std::uint32_t>(ledge - now.firstOfColumn[column])};
}

// Does not check the range, so the column must lie within the present survey.
std::size_t Route::indexOf(Mark mark) const {
    return now.firstOfColumn[static_cast<std::size_t>(mark.column - now.firstColumn)] + mark.rank;
}

// Starts slightly above the top, so that the ledge does not block itself.
bool Route::roomOn(const Ledge& ledge) const {
    return !terrain.blocked(ledge.x, ledge.top + 0.05f, ledge.top + Stride::height);
}

Route::Charted Route::chartFrom(std::size_t from) {
    const Ledge& ledge = terrain.ledges()[from];
    Terrain::Reach reach{ledge.x, ledge.x};
    Charted charted{0, 0, ledge.top, {}};
    std::vector<Link>& links = charted.links;
    // The terrain holds a pointer to this local until `keep(nullptr)`, so there must be no return
    // in between. What it gathers decides later whether these links still hold.
    terrain.keep(&reach);
    if (roomy[from]) {
        for (const float way : {-1.0f, 1.0f}) {
            // Where one can simply walk on there is no edge to drop from, so runs off the edge are
            // tried only without a next foothold. Jumps are tried either way, from a stand and at
            // full speed.
            if (const auto next = footholdAt({ledge.x + way * Terrain::columnWidth, ledge.top}, steepestWalk)) {
                links.push_back({markOf(*next), markOf(from), Terrain::columnWidth});
            } else {
                chartFlight(from, way, 0, false, charted);
                chartFlight(from, way, way * Stride::topSpeed, false, charted);
            }
            chartFlight(from, way, 0, true, charted);
            chartFlight(from, way, way * Stride::topSpeed, true, charted);
        }
        chartFlight(from, 0, 0, true, charted);

        if (ledge.sort == Ledge::Sort::liftPath)
            for (const Ledge& other : terrain.column(ledge.x))
                if (const float climb = std::abs(other.top - ledge.top); climb < 1.5f) {
                    const auto to = static_cast<std::size_t>(&other - terrain.ledges().data());
                    links.push_back({markOf(to), markOf(from), climb});
                    // The way back is stored here too, so the links of one entry do not all start
                    // at its own ledge.
                    links.push_back({markOf(from), markOf(to), climb});
                }
    }
    terrain.keep(nullptr);
    std::tie(charted.firstColumn, charted.lastColumn) = terrain.columnsOf(reach);
    return charted;
}

void Route::chartFlight(std::size_t from, float way, float speed, bool jump, Charted& charted) {
    const Ledge& ledge = terrain.ledges()[from];
    Stride stride{terrain, Stride::Lifts::supposed, {ledge.x, ledge.top}, {speed, 0}};
    constexpr float runOff = 0.25f;
    // Steps at least once, and then gives a walker up to a quarter of a second to leave the ledge.
    do
        stride.step(way, jump);
    while (stride.standing() && stride.time() < runOff);
    // Notes the lowest point even of a flight that ends in a fall, because a new abyss could
    // change how that one ends.
    const auto fallen = [&] {
        charted.lowest = std::min(charted.lowest, stride.feet().y);
        return stride.fallen();
    };
    while (!stride.standing() && !fallen() && stride.time() < longestFlight)
        stride.step(way);
    // Time in the air costs as much as walking at top speed for as long, plus 2, and 6 more for
    // landing on a brink. A flight that does not land on a foothold adds no link.
    if (const auto to = stride.standing() ? footholdAt(stride.feet(), steepestWalk) : std::nullopt)
        charted.links.push_back({markOf(*to), markOf(from),
                                 stride.time() * Stride::topSpeed + flightCost + (stride.onBrink() ? brinkCost : 0)});
}

std::optional<std::size_t> Route::footholdAt(Vec2 feet, float within) const {
    std::optional<std::size_t> nearest;
    for (const Ledge& ledge : terrain.column(feet.x)) {
        const auto index = static_cast<std::size_t>(&ledge - terrain.ledges().data());
        // `within` shrinks to the best gap so far, so the nearest roomy ledge wins.
        if (const float gap = std::abs(ledge.top - feet.y); roomy[index] && gap <= within) {
            nearest = index;
            within = gap;
        }
    }
    return nearest;
}

// Runs Dijkstra's search from all roomy ledges at once, each starting at its own dislike. If A is
// disliked by 50 and B by 10, and a link of length 4 leads from A to B, A ends up with 14.
void Route::seek(const Dislike& dislike) {
    using Entry = std::pair<float, std::size_t>;
    std::vector<Entry> entries;
    costs.assign(roomy.size(), nowhere);
    for (std::size_t i = 0; i < costs.size(); ++i)
        if (const Ledge& ledge = terrain.ledges()[i]; roomy[i])
            entries.emplace_back(costs[i] = dislike({ledge.x, ledge.top}), i);

    // Has to be copied before the search lowers the costs, as `endsAt` needs both.
    dislikes = costs;
    std::priority_queue open{std::greater<Entry>{}, std::move(entries)};
    while (!open.empty()) {
        const auto [cost, to] = open.top();
        open.pop();
        // A cheaper entry for this ledge has already been dealt with; old entries stay in the
        // queue when a cost drops.
        if (cost > costs[to])
            continue;
        for (const Way& way : waysTo[to])
            if (cost + way.length < costs[way.from])
                open.emplace(costs[way.from] = cost + way.length, way.from);
    }
}

float Route::costAt(Vec2 feet) const {
    // Feet may hang over an edge, so the columns on both sides are tried after their own.
    for (const float aside : {0.0f, -Terrain::columnWidth, Terrain::columnWidth})
        if (const auto foothold = footholdAt({feet.x + aside, feet.y}, 1))
            return costs[*foothold];
    return nowhere;
}

bool Route::endsAt(Vec2 feet) const {
    constexpr float nearEnough = 6;
    const auto foothold = footholdAt(feet, 1);
    // Ends where going on would gain less than 6: in the example for `seek`, A gains 50 - 14 = 36
    // and goes on, while B gains 0 and stays.
    return foothold && dislikes[*foothold] - costs[*foothold] < nearEnough;
}

} // namespace cinder::autoplay
