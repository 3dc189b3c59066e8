/*
 * Reads words in one or several languages and picks one by the saved language at each call, so a
 * changed setting takes effect the next time in() runs.
 */
#include "common/translated.hpp"

#include "common/choice.hpp"
#include "common/saved_keys.hpp"
#include "engine/content/lua_reader.hpp"

namespace cinder {

const std::string& Translated::in(World& world) const {
    return versions[chosenOption(world.get<Prefs>(), saved::chosenLanguage, versions.size())];
}

Translated Translated::fromText(World& world, const std::string& file, std::string_view row) {
    const Value rows = readLuaFile(world.contentDir(), "text/" + file + ".lua");
    Translated out;
    read(Source{rows.asTable().at(row), world}, out);
    return out;
}

void read(const Source& source, Translated& out) {
    // A plain text leaves one version; a row leaves one for each entry of saved::languageMarks.
    if (source.value.isText()) {
        out = source.value.asText();
        return;
    }
    std::array<std::string, saved::languageMarks.size()> row;
    read(source, row);
    out.versions.assign(row.begin(), row.end());
}

} // namespace cinder
