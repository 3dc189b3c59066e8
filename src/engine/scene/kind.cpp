/*
 * Keeps the table of kinds by name, where a lookup gives null for an unknown name and a second
 * insertion under one name throws.
 */
#include "engine/scene/kind.hpp"

namespace cinder {

const KindInfo* Kinds::find(std::string_view name) const {
    const auto found = kinds.find(name);
    return found == kinds.end() ? nullptr : &found->second;
}

KindInfo& Kinds::define(std::string_view name, std::function<std::unique_ptr<Component>()> create,
                        KindInfo::Hooks hooks) {
    const std::string key{name};
    const auto [entry, isNew] = kinds.try_emplace(key, KindInfo{key, std::move(create), hooks});
    if (!isNew)
        throw std::logic_error{"the kind '" + key + "' is added twice"};
    // The size already counts this entry, so the first kind gets 1 - 1 = 0.
    entry->second.index = kinds.size() - 1;
    return entry->second;
}

} // namespace cinder
