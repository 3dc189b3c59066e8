#pragma once

#include "engine/scene/world.hpp"

namespace cinder::match {

/// A list on screen, which is rebuilt from scratch: a container, and the template of its rows.
struct List {
    /// The rows are hidden at once, so they take no room beside the new ones for the rest of the frame.
    void clear() const {
        for (const auto& row : container->children()) {
            row->hide();
            row->remove();
        }
    }

    /// Adds a row at the end, and returns its component of that type.
    template <class Row>
    Row& add() const {
        return container->world().copy(rowTemplate, {.parent = &*container}).get<Row>();
    }

    /// Declares the two fields of the list that is `member` of a kind.
    template <class Declarer, class Owner>
    static void describe(Declarer& kind, List Owner::*member, std::string_view containerField,
                         std::string_view templateField) {
        kind.field(
            containerField, [member](Owner & owner) -> auto& { return (owner.*member).container; });
        kind.field(
            templateField, [member](Owner & owner) -> auto& { return (owner.*member).rowTemplate; });
    }

    Ref<Object> container;
    Template rowTemplate;
};

} // namespace cinder::match
