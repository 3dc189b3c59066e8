/*
 * Prints how many of the listed scenes use each registered kind. Every scene's Lua data is walked
 * as a tree of tables by a fresh finder, whose set of names counts a kind once per scene however
 * often it occurs there.
 */
#include "app/all_kinds.hpp"
#include "engine/content/lua_reader.hpp"
#include "engine/scene/scenes.hpp"
#include "playtest/commands.hpp"

#include <set>

namespace cinder::playtest {
namespace {

/// Finds the kinds in a scene's data, and so also those of its templates.
class KindFinder {
public:
    std::set<std::string> found;

    void search(const Value& value) {
        // Tables may be shared or refer back to each other. Visiting each address once keeps the
        // recursion finite.
        if (!value.isTable() || !seen.insert(&value.asTable()).second)
            return;
        for (const Value& item : value.asTable().items)
            search(item);
        for (const auto& [name, field] : value.asTable().fields) {
            if (name == "components")
                noteComponents(field);
            search(field);
        }
    }

private:
    void noteComponents(const Value& value) {
        if (!value.isTable())
            return;
        const std::vector<Value>& items = value.asTable().items;
        // A list that starts with text names a kind, and lists may nest: {{"A"}, {{"B"}}} yields A
        // and B.
        if (!items.empty() && items.front().isText())
            found.insert(items.front().asText());
        for (const Value& item : items)
            noteComponents(item);
    }

    std::set<const Table*> seen;
};

} // namespace

bool listKinds(Console console) {
    std::map<std::string, int> uses;
    const Kinds kinds = allKinds();
    World world{kinds, installedDataDir()};
    for (const Scenes::Entry& scene : world.get<Scenes>().list()) {
        KindFinder finder;
        finder.search(readLuaFile(world.contentDir(), scene.file));
        for (const std::string& kind : finder.found)
            ++uses[kind];
    }
    // Goes by the registered kinds, so an unused one is printed with 0.
    for (const auto& [name, kind] : kinds.all())
        console.out << name << '\t' << uses[name] << '\n';
    return true;
}

} // namespace cinder::playtest
