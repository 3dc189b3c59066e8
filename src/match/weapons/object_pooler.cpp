/*
 * Fills each pool with hidden copies at the start, then lends them out by name. Whether an object
 * is active is the only mark of its being in use, so nothing has to be handed back explicitly.
 */
#include "match/weapons/object_pooler.hpp"

#include "match/helper.hpp"

#include <algorithm>

namespace cinder::match {

void ObjectPooler::Pool::describe(Record<Pool>& record) {
    record.required("poolName", &Pool::poolName)
        .field("template", &Pool::original)
        .optional("startingParent", &Pool::startingParent)
        .field("startingQuantity", &Pool::startingQuantity);
}

void ObjectPooler::start() {
    for (Pool& pool : pools)
        while (std::ssize(pool.pooledObjects) < pool.startingQuantity)
            grow(pool);
}

Object& ObjectPooler::grow(Pool& pool) {
    // The copy is hidden as it is made, because an active one would count as taken.
    Object& made =
        world().copy(pool.original, {.parent = pool.startingParent.get()}, [](Object& copy) { copy.hide(); });
    pool.pooledObjects.emplace_back(made);
    return made;
}

Object* ObjectPooler::spawn(std::string_view poolName, Vec2 position, float rotation) {
    if (poolName.empty())
        return nullptr;
    const auto pool = std::ranges::find(pools, poolName, &Pool::poolName);
    if (pool == pools.end()) {
        logError(*this,
                 fmt::format("There's no pool named \"{}\"! Check the spelling or add a new pool with this name.",
                             poolName));
        return nullptr;
    }
    // References whose object is gone stay in the list, so they are tested before use.
    const auto spare =
        std::ranges::find_if(pool->pooledObjects, [](const Ref<Object>& each) { return each && !each->active(); });
    // With 10 copies all active, an eleventh request grows the pool to 11. The object is placed
    // before it is shown.
    Object& taken = spare == pool->pooledObjects.end() ? grow(*pool) : **spare;
    taken.setPosition(position);
    taken.setRotation(rotation);
    taken.show();
    return &taken;
}

} // namespace cinder::match
