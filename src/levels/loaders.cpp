/*
 * Applies saved choices, such as hero, car, guns or language, to a scene. Each table row becomes a
 * Loader kind that waits for its moment, hides its whole list and shows the entry that
 * chosenOption picks for the row's key.
 */
#include "common/choice.hpp"
#include "common/saved_keys.hpp"
#include "engine/scene/kind.hpp"
#include "levels/level_kinds.hpp"

namespace cinder::levels {
namespace {

// Loader overrides all three callbacks, and loadAt drops the two that the row does not name.
enum class Moment { wake, enable, start };

struct LoaderRow {
    std::string_view name;
    Moment moment;
    // The name under which the scene stores the list. It differs between rows, so describe() needs
    // the row as well.
    std::string_view listField;
    IntKey key;
};

constexpr LoaderRow loaders[] = {
    {"LoadCharacter", Moment::enable, "players", saved::chosenHero},
    {"LoadCAMERA", Moment::start, "players", saved::chosenHero},
    {"LoadLIFE", Moment::start, "players", saved::chosenHero},
    {"LoadPatron", Moment::start, "players", saved::chosenHero},
    {"LoadCharacterCar", Moment::enable, "playerscar", saved::chosenCar},
    {"LoadController0", Moment::start, "controllers", saved::chosenControls},
    {"LoadOneGun", Moment::wake, "oneguns", saved::chosenFirstGun},
    {"LoadTwoGun", Moment::wake, "twoguns", saved::chosenSecondGun},
    {"LoadDopGun", Moment::wake, "dopguns", saved::chosenExtraItem},
    {"LoadSckills", Moment::wake, "sckills", saved::chosenSkill},
    {"Loadlanguage", Moment::enable, "languages", saved::chosenLanguage},
    {"LoadShieldLevel", Moment::enable, "levels", saved::shieldBar.level},
    {"LoadMineLevel", Moment::enable, "levels", saved::mineBar.level},
};

/// A scene holds every alternative of a choice; this shows the saved one and hides the rest.
class Loader : public Component {
public:
    explicit Loader(const LoaderRow& from) : row(from) {}

    static void describe(Kind<Loader>& kind, const LoaderRow& row) { kind.required(row.listField, &Loader::entries); }

    void wake() override { loadAt(Moment::wake); }
    void enable() override { loadAt(Moment::enable); }
    void start() override { loadAt(Moment::start); }

private:
    void loadAt(Moment moment) {
        if (moment != row.moment)
            return;
        // Hiding the chosen entry too makes the result independent of what the scene left visible:
        // with three entries and option 1, all three are hidden and then entry 1 is shown.
        for (const Ref<Object>& entry : entries)
            entry->hide();
        // An empty list has no valid index. Otherwise the index must be below the size, which is
        // why the size is passed along with the key.
        if (!entries.empty())
            entries[chosenOption(world().get<Prefs>(), row.key, entries.size())]->show();
    }

    // Held by reference, so the row must outlive the loader.
    const LoaderRow& row;
    std::vector<Ref<Object>> entries;
};

} // namespace

void addLoaders(Kinds& kinds) {
    kinds.addFamily<Loader>(loaders);
}

} // namespace cinder::levels
