#pragma once

#include "engine/scene/fields.hpp"

namespace cinder {

/// A field for words that a script writes: a row of `content/text/`, or a plain text that stands for every language.
class Translated {
public:
    Translated(std::string inEveryLanguage = {}) : versions{std::move(inEveryLanguage)} {}

    /// A row of the file `content/text/FILE.lua`, for what code says with no scene to hand it the words.
    static Translated fromText(World& world, const std::string& file, std::string_view row);

    /// In the language that is saved now.
    const std::string& in(World& world) const;

private:
    friend void read(const Source& source, Translated& out);

    std::vector<std::string> versions;
};

} // namespace cinder
