#include "common/translated.hpp"

#include "common/saved_keys.hpp"
#include "engine/prefs/prefs.hpp"

namespace cinder {

const std::string& Translated::in(World& world) const {
    const int language = world.get<Prefs>().get(saved::chosenLanguage);
    return versions[language >= 1 && language <= std::ssize(versions) ? static_cast<std::size_t>(language) - 1 : 0];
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
