#pragma once

#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"

namespace cinder::match {

/// What a player reads on a label: its letters, without the markup that was obeyed.
inline std::string reading(const Object& label) {
    std::u32string letters;
    for (const Letter& letter : parseMarkup(label.get<Text>().text()))
        letters += letter.code;
    return toUtf8(letters);
}

/// The label of that name in each shown row of a list; with no name the rows are the labels.
inline std::vector<std::string> readings(const Object& list, std::string_view label = {}) {
    std::vector<std::string> all;
    for (const auto& row : list.children())
        if (row->active())
            all.push_back(reading(label.empty() ? *row : *Ref{row->findBelow(label)}));
    return all;
}

} // namespace cinder::match
