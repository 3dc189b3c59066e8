#pragma once

#include "engine/scene/kind.hpp"

namespace cinder::match {

/// Keeps shots and effects for use again and again. An object returns to its pool by hiding itself.
class ObjectPooler : public Component {
public:
    struct Pool {
        static void describe(Record<Pool>& record);

        std::string poolName;
        Template original;
        Ref<Object> startingParent;
        int startingQuantity = 10;
        std::vector<Ref<Object>> pooledObjects;
    };

    static void describe(Kind<ObjectPooler>& kind) { kind.field("pools", &ObjectPooler::pools); }

    /// Shows an object of that pool, which grows if it must. Null for the name "", and with an error for an unknown
    /// one.
    Object* spawn(std::string_view poolName, Vec2 position, float rotation = 0);

    void start() override;

private:
    Object& grow(Pool& pool);

    std::vector<Pool> pools;
};

} // namespace cinder::match
