#pragma once

#include "engine/scene/fields.hpp"

namespace cinder {

/// A field for words that a script writes: a row of `content/text/`, or a plain text that stands for every language.
class Translated {
public:
    Translated(std::string inEveryLanguage = {}) : versions{std::move(inEveryLanguage)} {}

    /// In the language that is saved now.
    const std::string& in(World& world) const;

private:
    friend void read(const Source& source, Translated& out);

    std::vector<std::string> versions;
};

} // namespace cinder
