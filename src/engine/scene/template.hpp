#pragma once

#include "engine/scene/ref.hpp"

#include <memory>

namespace cinder {

struct Table;

/// The description of an object that `World::copy` can make. It was checked when it was loaded, and may outlive its
/// scene. Copying an empty one throws `MissingReference`.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const Table> from) : table(std::move(from)) {}

    explicit operator bool() const { return table != nullptr; }
    bool operator==(const Template&) const = default;

    const Table& data() const {
        if (!table)
            throwMissingReference();
        return *table;
    }

private:
    std::shared_ptr<const Table> table;
};

} // namespace cinder
