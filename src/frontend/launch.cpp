#include "common/steps.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frontend/frontend_kinds.hpp"
#include "services/web.hpp"

#include <cmath>

namespace cinder::frontend {
namespace {

using namespace steps;

/// Plays the logo, and then loads the next scene.
class Gamelogo : public Scripted {
public:
    Gamelogo() : Scripted(table) {}
    static void describe(Kind<Gamelogo>& kind) {
        kind.required("sceneID", &Gamelogo::sceneID).inherit<Scripted>(table);
    }

    void start() override {
        run(countdown());
        Scripted::start();
    }

private:
    Routine countdown() {
        co_await seconds(8);
        world().get<Scenes>().load(sceneID);
    }

    static inline const StepTable table{
        {onStart, {after(6, "Create")}},
        {"Create", {steps::switchOn("Animator", "Image")}},
    };
    int sceneID = 0;
};

/// Asks web sites in turn, and switches the loading screen on at the first answer.
class InternetConnectivity : public Component {
public:
    static void describe(Kind<InternetConnectivity>& kind) {
        kind.field("loading", &InternetConnectivity::loading)
            .required("sites", &InternetConnectivity::sites)
            .optional("online", &InternetConnectivity::online)
            .optional("offline", &InternetConnectivity::offline);
    }

    void loaded() override { loading->get("SceneLoading"); }
    void start() override { run(checkInternetConnection()); }

private:
    Routine checkInternetConnection() {
        for (const std::string& site : sites) {
            const std::unique_ptr<WebRequest> request = world().get<Web>().get(site);
            WebRequest::State state{};
            while ((state = request->poll()) == WebRequest::State::Pending)
                co_await nextFrame();
            if (state == WebRequest::State::Answered) {
                loading->get("SceneLoading").switchOn();
                if (online)
                    online->show();
                co_return;
            }
        }
        loading->get("SceneLoading").switchOff();
        if (offline)
            offline->show();
    }

    Ref<Object> loading;
    Ref<Object> online, offline; ///< Shown when a site has answered, and when none has.
    std::vector<std::string> sites;
};

/// A bar and a percentage.
class ProgressDisplay : public Component {
public:
    static void describe(Kind<ProgressDisplay>& kind) {
        kind.field("LoadingImg", &ProgressDisplay::loadingImg).field("progressText", &ProgressDisplay::progressText);
    }

protected:
    void showProgress(float share) {
        loadingImg->setFill(share);
        progressText->setText(fmt::format("{}%", std::lround(share * 100)));
    }

private:
    Ref<Image> loadingImg;
    Ref<Text> progressText;
};

/// A loading screen: soon after it is first shown, it loads its scene in the background.
class SceneLoading : public ProgressDisplay {
public:
    static void describe(Kind<SceneLoading>& kind) {
        kind.inherit<ProgressDisplay>().required("sceneID", &SceneLoading::sceneID);
    }

    void start() override { run(asyncLoad()); }

private:
    /// The bar moves from the start: the wait fills its first part, and the loading the rest. The percentage is always
    /// what the bar shows.
    Routine asyncLoad() {
        constexpr double wait = 3;
        constexpr float waitShare = 0.25f;
        const double from = world().clock.time;
        for (double waited = 0; waited < wait; waited = world().clock.time - from) {
            showProgress(waitShare * static_cast<float>(waited / wait));
            co_await nextFrame();
        }
        Scenes& scenes = world().get<Scenes>();
        const auto loading = scenes.loadInBackground(sceneID);
        while (!loading->done) {
            showProgress(waitShare + (1 - waitShare) * loading->progress / Scenes::Loading::ready);
            co_await nextFrame();
        }
        // This screen covers every button, so it must not be where the player is left.
        if (loading->failed)
            scenes.load("MainMenu");
    }

    int sceneID = 0;
};

/// The overlay with which the menu starts. It loads nothing, and hands over to the menu's camera and music.
class SceneLoadingmenu : public ProgressDisplay {
public:
    static void describe(Kind<SceneLoadingmenu>& kind) {
        kind.inherit<ProgressDisplay>()
            .field("Startpanel", &SceneLoadingmenu::startpanel)
            .field("MainCamera", &SceneLoadingmenu::mainCamera)
            .field("Camerastart", &SceneLoadingmenu::camerastart)
            .field("CanvasStart", &SceneLoadingmenu::canvasStart);
    }

    void start() override {
        run(asyncLoad());
        schedule(0.3f, "Create", &SceneLoadingmenu::create);
    }

private:
    void create() {
        mainCamera->hide();
        mainCamera->get("Camera").switchOn();
    }

    Routine asyncLoad() {
        co_await seconds(7);
        showProgress(0.9f);
        co_await nextFrame();
        mainCamera->get<SoundSource>().mute = false;
        mainCamera->show();
        camerastart->hide();
        startpanel->switchOff();
        canvasStart->hide();
    }

    Ref<Image> startpanel;
    Ref<Object> mainCamera, camerastart, canvasStart;
};

} // namespace

void addLaunch(Kinds& kinds) {
    kinds.add<Gamelogo>("Gamelogo");
    kinds.add<InternetConnectivity>("InternetConnectivity");
    kinds.add<SceneLoading>("SceneLoading");
    kinds.add<SceneLoadingmenu>("SceneLoadingmenu");
}

} // namespace cinder::frontend
