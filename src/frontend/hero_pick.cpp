#include "frontend/frontend_kinds.hpp"
#include "frontend/menu_steps.hpp"

#include <algorithm>

// Heroes 13 to 18 have no part in the story, which is locked while one of them is picked.
namespace cinder::frontend {
namespace {

using namespace steps;

const Action lockStory = all({switchOff("Button", "PanelStory"), show("Block")});
const Action unlockStory = all({switchOn("Button", "PanelStory"), hide("Block")});

/// Takes the player back to the main screen from a hero's or a car's button, which it knows by its object's name.
class Selecthero : public Scripted {
public:
    using Scripted::Scripted;
    static void describe(Kind<Selecthero>& kind, const StepTable& table) {
        kind.inherit<Scripted>(table).handler("Select", &Selecthero::select);
    }

    static StepTable makeTable() {
        const Action leave = all({playOn("source", "AK47Shoot"), show("Animscene")});
        const Action goHome =
            all({show("buttonrevard", "buttontexnil", "buttonhero", "Ferstbutton", "Ferstmenu", "Option", "telec"),
                 hide("panelplayers", "BackPlayers"), after(untilClear, "Create1")});
        return {
            {"pick", {leave, after(untilSwap, "Create")}},
            {"pickOutsider", {leave, after(untilSwap, "Create2")}},
            {"Create", {goHome, unlockStory}},
            {"Create2", {goHome, lockStory}},
            {"Create1", {hide("Animscene")}},
        };
    }

private:
    void select() {
        if (isOneOf({numbered("Player", 1, 12), numbered("Car", 1, 5)}))
            runStep("pick");
        else if (isOneOf(numbered("Player", 13, 18)))
            runStep("pickOutsider");
    }
    bool isOneOf(const Names& names) const { return std::ranges::count(names.list, object().name()) > 0; }
};

/// Checks for those heroes each time it becomes live. It never unlocks.
class Proverka : public Scripted {
public:
    using Scripted::Scripted;
    static void describe(Kind<Proverka>& kind, const StepTable& table) {
        kind.inherit<Scripted>(table);
        for (std::size_t i = 0; i < count; ++i)
            kind.field(
                "players" + std::to_string(13 + i), [i](Proverka & self) -> auto& { return self.models[i]; });
    }

    void enable() override {
        if (std::ranges::any_of(models, [](const Ref<Object>& model) { return model->active(); }))
            runStep("lock");
    }

private:
    static constexpr std::size_t count = 6;
    std::array<Ref<Object>, count> models;
};

} // namespace

void addHeroPick(Kinds& kinds) {
    kinds.add<Selecthero>("Selecthero", Selecthero::makeTable());
    kinds.add<Proverka>("Proverka", StepTable{{"lock", {lockStory}}});
}

} // namespace cinder::frontend
