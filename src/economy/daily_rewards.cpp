/*
 * Pays rewards that come back after a cooldown and keeps a streak of claims in the prefs.
 * DailyReward holds the timing: about once a second it works out from the saved time of the last
 * claim whether the next one is open, still waiting or too late, and a claim writes its time and
 * the next streak before it hands the reward to grant(). Days builds a calendar on this, redraws
 * its RewardPref cells at each refresh and announces a payment through Vspl. BonusXXX uses the
 * same timing to switch the doubling of coins on and off.
 */
#include "common/pop_up.hpp"
#include "economy/economy_kinds.hpp"
#include "economy/fanfare.hpp"
#include "economy/shop.hpp"
#include "economy/time_text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "services/wall_clock.hpp"

namespace cinder::economy {
namespace {

enum class RewardType { rubins };

// The argument has no name because only its type counts: it picks the overload for RewardType.
constexpr std::array<Choice<RewardType>, 1> choices(RewardType) {
    return {{{"Rubins", RewardType::rubins}}};
}

struct Reward {
    int value = 0;
    RewardType type = RewardType::rubins;

    static void describe(Record<Reward>& record) { record.field("Value", &Reward::value).field("Type", &Reward::type); }
};

/// One day's cell of the calendar.
class RewardPref : public Component {
public:
    static void describe(Kind<RewardPref>& kind) {
        kind.field("block", &RewardPref::block)
            .field("unlock", &RewardPref::unlock)
            .field("dayText", &RewardPref::dayText)
            .field("translatedDayTexts", &RewardPref::translatedDayTexts)
            .field("rewardValue", &RewardPref::rewardValue)
            .optional("taken", &RewardPref::taken);
    }

    // `day` counts from 0, the texts from 1. With a streak of 3, days 0 to 2 show as taken and day
    // 3 as unlocked. `block` is on for each day but the current one, so the days already taken
    // keep it too.
    void setRewardData(int day, int currentStreak, const Reward& reward) {
        dayText->setText(fmt::format("Day {}", day + 1));
        for (const Ref<Text>& label : translatedDayTexts) {
            std::string words = label->text();
            // The first call uses the placeholder up, so later refreshes find none and leave the
            // label as it is.
            if (const std::size_t gap = words.find("{0}"); gap != std::string::npos)
                label->setText(words.replace(gap, 3, std::to_string(day + 1)));
        }
        rewardValue->setNumber(reward.value);
        block->object().setActive(day != currentStreak);
        unlock->object().setActive(day == currentStreak);
        if (taken)
            taken->setActive(day < currentStreak);
    }

private:
    Ref<Image> block, unlock;
    Ref<Text> dayText, rewardValue;
    std::vector<Ref<Text>> translatedDayTexts; ///< Each has "{0}" where the number goes.
    Ref<Object> taken;
};

/// The pop-up that shows what the calendar has paid.
class Vspl : public Component {
public:
    static void describe(Kind<Vspl>& kind) {
        kind.field("RewardValue", &Vspl::rewardValue).field("cg", &Vspl::cg).handler("Hide", &Vspl::hide);
        Fanfare::describeIn(kind, &Vspl::fanfare);
    }

    void wake() override {
        // Days::grant() reaches the pop-up through this entry, so it must have woken before the
        // first claim.
        world().single<Vspl>() = this;
        hide();
    }

    void show(const Reward& reward) {
        fanfare.play();
        rewardValue->setNumber(reward.value);
        popIn(object(), *cg, 1);
    }

private:
    void hide() { popOut(object(), *cg); }

    Ref<Text> rewardValue;
    Ref<CanvasGroup> cg;
    Fanfare fanfare;
};

/// A reward that can be claimed again after a cooldown. Its streak goes on if that happens before a deadline.
class DailyReward : public Component {
public:
    static void describe(Kind<DailyReward>& kind) {
        kind.field("claimBtn", &DailyReward::claimBtn)
            .field("status", &DailyReward::status)
            .required("rewards", &DailyReward::rewards)
            .field("maxStreakCount", &DailyReward::maxStreakCount)
            .field("claimCooldown", &DailyReward::claimCooldown)
            .field("claimDeadline", &DailyReward::claimDeadline)
            .field("whileClaimable", &DailyReward::whileClaimable)
            .field("whileWaiting", &DailyReward::whileWaiting)
            .handler("ClaimReward", &DailyReward::claimReward);
    }

    // Makes every day that currentStreak() can return a valid index for rewardOf(), which does no
    // check of its own.
    void loaded() override {
        if (maxStreakCount < 1 || std::ssize(rewards) < maxStreakCount)
            throw ContentError{"it needs at least one day, and a reward for each"};
    }

    void frame(float dt) override {
        // It starts at 0, so the first frame already refreshes the state.
        untilUpdate -= dt;
        if (untilUpdate <= 0)
            updateRewardsState();
    }

protected:
    DailyReward(saved::DailyKeys savedUnder, int days, float deadline)
        : maxStreakCount(days), keys(savedUnder), claimDeadline(deadline) {}

    /// The claim is written but not saved; this adds what it gives, and saves both.
    virtual void grant(const Reward& reward) = 0;
    // Called once when an old claim is dropped, after its key has been removed.
    virtual void lapse() {}
    // Called at the end of each refresh, when the streak is already up to date.
    virtual void showDays() {}

    Prefs& prefs() const { return world().get<Prefs>(); }
    // A saved streak out of range counts as day 0. If the calendar shrinks to 7 days, a saved 9
    // gives 0 and not an index past the end.
    int currentStreak() const {
        const int streak = prefs().get(keys.streak);
        return streak >= 0 && streak < maxStreakCount ? streak : 0;
    }
    const Reward& rewardOf(int day) const { return rewards[static_cast<std::size_t>(day)]; }

    int maxStreakCount;

private:
    using Hours = std::chrono::duration<double, std::ratio<3600>>;

    std::chrono::sys_seconds now() const {
        return std::chrono::floor<std::chrono::seconds>(world().get<WallClock>().now());
    }

    void updateRewardsState() {
        untilUpdate = 1;
        std::chrono::seconds left{0};
        const auto lastClaim = fromIsoText(prefs().get(keys.lastClaim));
        // Both limits count from the last claim. With 24 and 48 hours, a claim 10 hours old leaves
        // 14 to wait, one 30 hours old makes `left` negative and so opens the next, and one 50
        // hours old has lapsed.
        if (lastClaim && now() - *lastClaim <= Hours{claimDeadline}) {
            left = *lastClaim + std::chrono::round<std::chrono::seconds>(Hours{claimCooldown}) - now();
        } else if (prefs().has(keys.lastClaim)) {
            // With the key gone the lapse is handled just once: the next refresh finds no claim
            // and leaves `left` at 0, which means claimable.
            prefs().remove(keys.lastClaim.name);
            // A time that could not be read does not prove that the deadline has passed, so the
            // streak stays.
            if (lastClaim)
                prefs().set(keys.streak, 0);
            lapse();
        }

        canClaimReward = left.count() <= 0;
        claimBtn->interactable = canClaimReward;
        if (!canClaimReward) // The current second has begun, so a fresh claim reads 23:59:59.
            status->setText(toCountdownText(left - std::chrono::seconds{1}));
        for (const Ref<Object>& shown : whileClaimable)
            shown->setActive(canClaimReward);
        for (const Ref<Object>& shown : whileWaiting)
            shown->setActive(!canClaimReward);
        showDays();
    }

    void claimReward() {
        if (!canClaimReward)
            return;
        // Read before the streak moves on, because the reward belongs to the day being claimed.
        const int day = currentStreak();
        canClaimReward = false;
        // The time and the streak must be written before grant(), whose save takes them along with
        // the reward.
        prefs().set(keys.lastClaim, toIsoText(now()));
        // The last day leads back to the first: with 10 days, (9 + 1) % 10 is 0.
        prefs().set(keys.streak, (day + 1) % maxStreakCount);
        grant(rewardOf(day));
        // Shows the countdown and the new streak at once, without waiting for the next tick.
        updateRewardsState();
    }

    saved::DailyKeys keys;
    Ref<Button> claimBtn;
    Ref<Text> status;
    std::vector<Reward> rewards;
    std::vector<Ref<Object>> whileClaimable, whileWaiting;
    float claimCooldown = 24; ///< In hours, like the deadline.
    float claimDeadline;
    float untilUpdate = 0;
    bool canClaimReward = false;
};

/// The calendar of daily rubies.
class Days : public DailyReward {
public:
    // With the default cooldown of 24 hours, a deadline of 48 leaves one day in which to go on
    // with the streak.
    Days() : DailyReward(saved::dailyCalendar, 10, 48) {}

    static void describe(Kind<Days>& kind) {
        kind.inherit<DailyReward>().field("rewardPref", &Days::rewardPref).field("rewardGrid", &Days::rewardGrid);
    }

    void start() override {
        // The order matters: showDays() takes the place of a cell in `cells` as its day.
        for (int day = 0; day < maxStreakCount; ++day)
            cells.emplace_back(world().copy(rewardPref, {.parent = &*rewardGrid}).get<RewardPref>());
    }

private:
    void grant(const Reward& reward) override {
        world().single<Musor>()->addRubins(reward.value);
        world().single<Vspl>()->show(reward);
    }

    void showDays() override {
        for (int day = 0; const Ref<RewardPref>& cell : cells) {
            cell->setRewardData(day, currentStreak(), rewardOf(day));
            ++day;
        }
    }

    Template rewardPref;
    Ref<Object> rewardGrid;
    std::vector<Ref<RewardPref>> cells;
};

/// The coin bonus: won missions pay double for a day.
class BonusXXX : public DailyReward {
public:
    // With a single day the streak stays at 0. Cooldown and deadline are both 24 hours by default,
    // so the old bonus lapses just after a new one can be claimed.
    BonusXXX() : DailyReward(saved::dailyBonus, 1, 24) {}

    static void describe(Kind<BonusXXX>& kind) { kind.inherit<DailyReward>(); }

private:
    void grant(const Reward&) override {
        // Proverkareward2 reads this flag when it pays for a win.
        prefs().set(saved::coinsDoubled);
        prefs().save();
    }

    void lapse() override { prefs().remove(saved::coinsDoubled.name); }
};

} // namespace

void addDailyRewards(Kinds& kinds) {
    kinds.add<Days>("Days");
    kinds.add<BonusXXX>("BonusXXX");
    kinds.add<RewardPref>("RewardPref");
    kinds.add<Vspl>("Vspl");
}

} // namespace cinder::economy
