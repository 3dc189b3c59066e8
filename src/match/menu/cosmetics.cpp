// The wardrobe: it shows hats and the chosen fighter, and changes nothing in a match.

#include "engine/render/picture.hpp"
#include "engine/scene/kind.hpp"
#include "engine/ui/image.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/list.hpp"
#include "match/match_kinds.hpp"

namespace cinder::match {
namespace {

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

/// What the player owns.
class SampleInventory : public Component {
public:
    static void describe(Kind<SampleInventory>& kind) { kind.field("items", &SampleInventory::items); }

    void wake() override { world().single<SampleInventory>() = this; }

    std::vector<CosmeticItemData> items;
};

/// Every item that there is. The first one lasts across scenes, and any later one removes itself.
class ItemDatabase : public Component {
public:
    static void describe(Kind<ItemDatabase>& kind) { kind.field("hats", &ItemDatabase::hats); }

    void wake() override {
        if (world().single<ItemDatabase>())
            return object().remove();
        world().single<ItemDatabase>() = this;
        object().keepAcrossScenes();
    }

private:
    std::vector<CosmeticItemData> hats;
};

/// Shows the icon of one item that the player owns.
class InventorySlot : public Component {
public:
    static void describe(Kind<InventorySlot>& kind) { kind.field("iconImage", &InventorySlot::iconImage); }

    void show(const CosmeticItemData& item) {
        iconImage->picture = item.icon;
        iconImage->setEnabled(static_cast<bool>(item.icon));
    }

private:
    Ref<Image> iconImage;
};

/// A slot for each item of the inventory, and a still figure of the chosen fighter.
class CharacterCustomizer : public Component {
public:
    static void describe(Kind<CharacterCustomizer>& kind) {
        kind.field("fighter", &CharacterCustomizer::fighter);
        kind.field("playerPreviewHandler", &CharacterCustomizer::playerPreviewHandler);
        List::describe(kind, &CharacterCustomizer::slots, "slotHandler", "slot");
        kind.handler("Open", &CharacterCustomizer::open).handler("RefreshSlots", &CharacterCustomizer::refreshSlots);
    }

    void start() override { refreshSlots(); }

private:
    void refreshSlots() {
        slots.clear();
        for (const CosmeticItemData& item : world().single<SampleInventory>()->items)
            slots.add<InventorySlot>().show(item);
    }

    void open() {
        if (preview)
            preview->remove();
        preview = world().copy(fighter, {.parent = &*playerPreviewHandler},
                               [](Object& copy) { copy.get<PlayerController>().forPreview = true; });
        preview->get<PlayerController>().setAsPreview();
        refreshSlots();
    }

    Template fighter;
    Ref<Object> playerPreviewHandler, preview;
    List slots;
};

} // namespace

void addCosmetics(Kinds& kinds) {
    kinds.add<SampleInventory>("SampleInventory");
    kinds.add<ItemDatabase>("ItemDatabase");
    kinds.add<InventorySlot>("InventorySlot");
    kinds.add<CharacterCustomizer>("CharacterCustomizer");
}

} // namespace cinder::match
