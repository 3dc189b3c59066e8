#pragma once

#include "match/helper.hpp"
#include "match/items/power_up.hpp"
#include "match/weapons/weapon.hpp"

namespace cinder::match {

/// One sort of item in an arena: what there is, and the slots where it appears. Both are numbered on the wire.
template <class Item>
struct Stock {
    struct Slot {
        static void describe(Record<Slot>& record) {
            record.field("point", &Slot::point).field("onlySpawnThisHere", &Slot::onlySpawnThisHere);
        }

        Ref<Object> point;
        std::shared_ptr<const Item> onlySpawnThisHere;
    };

    /// The item with that id, or the fixed one of a slot unless that is -1. Null if there is no such thing.
    std::shared_ptr<const Item> find(int id, int fixedSlot = -1) const {
        if (fixedSlot == -1)
            return entryOf(items, id) ? *entryOf(items, id) : nullptr;
        return entryOf(slots, fixedSlot) ? entryOf(slots, fixedSlot)->onlySpawnThisHere : nullptr;
    }

    std::vector<std::shared_ptr<const Item>> items;
    std::vector<Slot> slots;
};

/// One arena. Its object holds all of it, and is shown only when the room has chosen it.
class GameMap : public Component {
public:
    static void describe(Kind<GameMap>& kind);

    /// Where fighters, shots and the camera stay.
    Box area() const { return Box::around(boundOffset, bounds * 2.0f); }
    /// The id of one of its guns.
    int idOf(const Gun& gun) const;

    void loaded() override;
    void drawMarks(Marks& marks) const override;

    std::vector<Ref<Object>> playerSpawnPoints; ///< For the feet.
    Stock<WeaponModel> weapons;
    Stock<PowerUp> powerUps;
    Template deadZoneVFX;

private:
    Vec2 bounds{0}; ///< Half its width and height.
    Vec2 boundOffset{0};
};

} // namespace cinder::match
