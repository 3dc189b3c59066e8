#include "common/translated.hpp"

#include "common/choice.hpp"
#include "common/saved_keys.hpp"

namespace cinder {

const std::string& Translated::in(World& world) const {
    return versions[chosenOption(world.get<Prefs>(), saved::chosenLanguage, versions.size())];
}

void read(const Source& source, Translated& out) {
    if (source.value.isText()) {
        out = source.value.asText();
        return;
    }
    std::array<std::string, saved::languageMarks.size()> row;
    read(source, row);
    out.versions.assign(row.begin(), row.end());
}

} // namespace cinder
