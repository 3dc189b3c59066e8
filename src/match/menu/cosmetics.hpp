#pragma once

#include "engine/render/picture.hpp"
#include "engine/scene/kind.hpp"

namespace cinder::match {

enum class CosmeticType { hat };

constexpr std::array<Choice<CosmeticType>, 1> choices(CosmeticType) {
    return {{{"Hat", CosmeticType::hat}}};
}

/// Something to wear. An entry without an icon is an empty place.
struct CosmeticItemData {
    static void describe(Record<CosmeticItemData>& record) {
        record.optional("icon", &CosmeticItemData::icon).field("itemType", &CosmeticItemData::itemType);
    }

    Picture icon;
    CosmeticType itemType = CosmeticType::hat;
};

/// An outfit, by the numbers of its items. The wardrobe only shows items, so nobody has one yet.
struct Cosmetics {
    int hat = 0, backpack = 0;
};

} // namespace cinder::match
