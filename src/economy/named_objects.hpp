#pragma once

#include "engine/scene/kind.hpp"

namespace cinder::economy {

/// A component whose many reference fields follow from tables, and are used by their names.
class NamedObjects : public Component {
protected:
    /// An empty name, or one that is declared already, is passed over.
    template <std::derived_from<NamedObjects> T>
    static void declare(Kind<T>& kind, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            if (!name.empty() && !kind.hasField(name))
                kind.field(
                    name, [key = std::string{name}](NamedObjects & self) -> auto& { return self.objects[key]; });
    }

    /// The object of a declared field.
    Object& named(std::string_view field) const { return *objects.find(field)->second; }

private:
    std::map<std::string, Ref<Object>, std::less<>> objects;
};

} // namespace cinder::economy
