#include "common/pop_up.hpp"
#include "economy/economy_kinds.hpp"
#include "economy/fanfare.hpp"
#include "engine/ui/bar.hpp"
#include "engine/ui/button.hpp"
#include "services/adverts.hpp"

namespace cinder::economy {
namespace {

constexpr std::string_view advertisingId = "cinderfront";

struct PlacementRow {
    std::string_view name;
    std::string_view videoID;
};

/// A place in the game where an advert can play.
class AdvertPlacement : public AdvertListener {
public:
    explicit AdvertPlacement(const PlacementRow& row) : videoID(row.videoID) {}

protected:
    /// False if the device has no adverts.
    bool join() {
        if (!adverts().supported())
            return false;
        adverts().addListener(*this);
        adverts().initialise(advertisingId, false);
        return true;
    }

    bool showIfReady() {
        if (!adverts().supported() || !adverts().ready(videoID))
            return false;
        adverts().show(videoID);
        return true;
    }

    std::string_view videoID;

private:
    Adverts& adverts() const { return world().get<Adverts>(); }
};

/// Plays one advert as soon as there is one.
class AutomaticPlacement : public AdvertPlacement {
public:
    using AdvertPlacement::AdvertPlacement;

    static void describe(Kind<AutomaticPlacement>&, const PlacementRow&) {}

    void start() override {
        if (join())
            run(showWhenReady());
    }

private:
    Routine showWhenReady() {
        while (!showIfReady())
            co_await nextFrame();
    }
};

/// An advert that plays when its button is pressed, if one is ready.
class ButtonPlacement : public AdvertPlacement {
public:
    using AdvertPlacement::AdvertPlacement;

    static void describe(Kind<ButtonPlacement>& kind, const PlacementRow&) {
        kind.handler("ShowVideo", [](ButtonPlacement& self) { self.showIfReady(); });
    }

    void wake() override { join(); }
};

/// Opens a panel of rewards when its advert has been watched to the end, once for each visit to the scene.
class RewardPlayer : public ButtonPlacement {
public:
    using ButtonPlacement::ButtonPlacement;

    static void describe(Kind<RewardPlayer>& kind, const PlacementRow& row) {
        kind.inherit<ButtonPlacement>(row)
            .field("button", &RewardPlayer::button)
            .field("showecran", &RewardPlayer::offer)
            .field("predoxranitel", &RewardPlayer::veil)
            .field("Panelrevard", &RewardPlayer::panel)
            .field("lang", &RewardPlayer::caption)
            .field("cg1", &RewardPlayer::cg1)
            .handler("Hide", &RewardPlayer::hide);
        Fanfare::describeIn(kind, &RewardPlayer::fanfare);
    }

    void advertFinished(std::string_view placement, AdvertResult result) override {
        if (placement != videoID || result != AdvertResult::finished)
            return;
        veil->show();
        popIn(*panel, *cg1, 1);
        fanfare.play();
        caption->show();
    }

private:
    void hide() {
        veil->hide();
        popOut(*panel, *cg1);
        button->switchOff();
        offer->hide();
    }

    Ref<Button> button;
    Ref<Object> offer, veil, panel, caption;
    Ref<CanvasGroup> cg1;
    Fanfare fanfare;
};

/// Shows a house advert for a few seconds: one of its `posters` in turn, and a bar of the time gone.
class Placard : public AdvertScreen {
public:
    static void describe(Kind<Placard>& kind) {
        kind.field("panel", &Placard::panel)
            .required("posters", &Placard::posters)
            .field("progress", &Placard::progress)
            .field("seconds", &Placard::length)
            .handler("Skip", [](Placard& self) { self.end(AdvertResult::skipped); });
    }

    void wake() override { world().single<AdvertScreen>() = this; }

    void play() override {
        ended.reset();
        watched = 0;
        std::size_t& shown = world().get<PostersShown>().count;
        for (std::size_t i = 0; i < posters.size(); ++i)
            posters[i]->setActive(i == shown % posters.size());
        ++shown;
        panel->show();
    }

    std::optional<AdvertResult> result() const override { return ended; }

    void frame(float) override {
        if (ended)
            return;
        watched += world().clock.realDt;
        progress->setValue(watched / length);
        if (watched >= length)
            end(AdvertResult::finished);
    }

private:
    /// Outlives the scene, so that the next one goes on with the next poster.
    struct PostersShown {
        std::size_t count = 0;
    };

    void end(AdvertResult how) {
        ended = ended.value_or(how);
        panel->hide();
    }

    Ref<Object> panel;
    std::vector<Ref<Object>> posters;
    Ref<Bar> progress;
    float length = 5;
    float watched = 0;
    std::optional<AdvertResult> ended = AdvertResult::failed;
};

} // namespace

void addPlacements(Kinds& kinds) {
    kinds.addFamily<AutomaticPlacement>(std::array<PlacementRow, 2>{{{"Reward0", "Video2"}, {"NoReward0", "video"}}});
    kinds.add<ButtonPlacement>("Rewardlevel", PlacementRow{"Rewardlevel", "Level"});
    kinds.add<RewardPlayer>("RewardPlayer", PlacementRow{"RewardPlayer", "rewardedVideo"});
    kinds.add<Placard>("Placard");
}

} // namespace cinder::economy
