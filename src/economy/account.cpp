/*
 * Handles signing in, the count of game starts and a local leaderboard, as components that
 * addAccount() registers by name. They meet through the world: the sign-in service and the
 * preferences are fetched from it, and single<T>() gives a shared slot for one component of a
 * type. The first Ratings and the latest Leaderboard to wake put themselves there.
 */
#include "common/saved_keys.hpp"
#include "economy/economy_kinds.hpp"
#include "economy/wallet.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"
#include "services/rating_prompt.hpp"
#include "services/sign_in.hpp"

namespace cinder::economy {
namespace {

/// Signs the player in, once for the whole run: the first one outlives its scene, and any later one removes itself.
class Ratings : public Component {
public:
    static void describe(Kind<Ratings>& kind) {
        kind.field("buttonsignvxod", &Ratings::whileSignedOut)
            .field("buttonsignid", &Ratings::whileSignedIn)
            .field("UserNames", &Ratings::userNames)
            .handler("SignIn", &Ratings::signIn);
    }

    void wake() override {
        // A reference to the world's own slot, so the assignment below is what a later Ratings
        // finds.
        Ref<Ratings>& first = world().single<Ratings>();
        if (first) {
            // Removal waits for the end of the frame, so the duplicate is hidden until then.
            object().hide();
            object().remove();
        } else {
            first = this;
            object().keepAcrossScenes();
        }
    }

    void start() override { signIn(); }
    void appQuit() override { world().get<SignIn>().signOut(); }

private:
    void signIn() {
        SignIn& service = world().get<SignIn>();
        service.activate();
        // On failure the name field keeps its text and the signed-out object shows. signIn() is
        // also a handler, so scene data can call it to try again.
        service.authenticate(*this, [this, &service](bool success) {
            whileSignedOut->setActive(!success);
            whileSignedIn->setActive(success);
            if (success)
                userNames->setText(service.userId());
        });
    }

    Ref<Object> whileSignedOut, whileSignedIn;
    Ref<TextField> userNames;
};

/// Counts the starts of the game for the rating prompt.
class GameManager : public Component {
public:
    static void describe(Kind<GameManager>& kind) { kind.field("prompt", &GameManager::prompt); }

    void start() override {
        Prefs& prefs = world().get<Prefs>();
        // Added before it is read, so this start counts: a saved 4 becomes 5 and the prompt gets
        // 5.
        addTo(prefs, saved::timesOpened, 1);
        prompt->init(prefs.get(saved::timesOpened));
    }

private:
    Ref<RatingPrompt> prompt;
};

/// The local leaderboard: the player's best score among records to beat, a line for each and one for the player.
class Leaderboard : public LeaderboardScreen {
public:
    static void describe(Kind<Leaderboard>& kind) {
        kind.field("panel", &Leaderboard::panel)
            .required("records", &Leaderboard::records)
            .required("lines", &Leaderboard::lines)
            .handler("Show", [](Leaderboard& self) { self.world().get<SignIn>().showLeaderboard(); });
    }

    void loaded() override {
        // The extra line is for the player: nine records need ten lines. open() indexes the
        // ranking by line and relies on this.
        if (lines.size() != records.size() + 1)
            throw ContentError{"it needs one line more than it has records"};
    }

    void wake() override { world().single<LeaderboardScreen>() = this; }

    void open(const std::string& userId, int bestScore) override {
        // A copy, so that opening twice does not add the player twice.
        std::vector<Entry> ranking = records;
        // A report carries the score from before its win, so the save is one win ahead of the service.
        const int score = std::max(bestScore, world().get<Prefs>().get(saved::leaderboardScore));
        ranking.push_back({userId, score, true});
        // Stable, with the player pushed last, so a tie goes to the record: a player with 200
        // ranks below a record of 200.
        std::ranges::stable_sort(ranking, std::greater{}, &Entry::score);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].name->setText(escapeMarkup(ranking[i].name));
            lines[i].score->setNumber(ranking[i].score);
            lines[i].own->setActive(ranking[i].own);
        }
        panel->show();
    }

private:
    struct Entry {
        std::string name;
        int score = 0;
        // Not in describe(), so the records keep false and the player's entry is the one marked.
        bool own = false;

        static void describe(Record<Entry>& record) {
            record.required("name", &Entry::name).required("score", &Entry::score);
        }
    };

    struct Line {
        Ref<Text> name, score;
        Ref<Object> own;

        static void describe(Record<Line>& record) {
            record.field("name", &Line::name).field("score", &Line::score).field("own", &Line::own);
        }
    };

    Ref<Object> panel;
    std::vector<Entry> records;
    std::vector<Line> lines;
};

} // namespace

void addAccount(Kinds& kinds) {
    kinds.add<Ratings>("Ratings");
    kinds.add<GameManager>("GameManager");
    kinds.add<LocalRatingPrompt>("RatingPrompt");
    kinds.add<Leaderboard>("Leaderboard");
}

} // namespace cinder::economy
