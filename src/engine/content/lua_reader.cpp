/*
 * Runs Lua code in a fresh `Sandbox` and copies its result into `Value`s that outlive the Lua
 * state. `Converter` walks the value on top of the Lua stack: `top` picks the conversion by type,
 * `table` handles sharing and nesting, and `readEntries` comes back to `top` through `entry` for
 * each value. Each step leaves the stack as high as it found it.
 */
#include "engine/content/lua_reader.hpp"

#include "engine/content/sandbox.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

namespace cinder {
namespace {

constexpr int deepestNesting = 150;

/// Turns Lua values into `Value`s, each table once.
class Converter {
public:
    explicit Converter(lua_State* state) : lua(state) {}

    Value top() {
        switch (lua_type(lua, -1)) {
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return Value{lua_toboolean(lua, -1) != 0};
        case LUA_TNUMBER:
            // Division by zero in a script gives an infinity or a NaN, which is stopped here.
            if (!std::isfinite(lua_tonumber(lua, -1)))
                throw ContentError{"a number is not finite"};
            return Value{lua_tonumber(lua, -1)};
        case LUA_TSTRING: return Value{text(-1)};
        case LUA_TTABLE: return Value{table()};
        case LUA_TUSERDATA: return Value{reference()};
        default: throw ContentError{"a function is not data; is a call missing?"};
        }
    }

private:
    std::string text(int index) const {
        std::size_t length = 0;
        const char* characters = lua_tolstring(lua, index, &length);
        return {characters, length};
    }

    // The origin's address is the one `table` stores as `identity`, so the two can be compared. It
    // is null if `ref` was given no table.
    Reference reference() {
        lua_getiuservalue(lua, -1, Sandbox::referenceOrigin);
        lua_getiuservalue(lua, -2, Sandbox::referencePath);
        Reference result{lua_topointer(lua, -2), text(-1)};
        lua_pop(lua, 2);
        return result;
    }

    TablePtr table() {
        const void* identity = lua_topointer(lua, -1);
        // An entry that is still null belongs to a table whose conversion has not finished, so
        // meeting it again means a cycle. A finished table is shared, not copied. The reference
        // into the map stays valid while nested tables are added.
        const auto [known, isNew] = tables.try_emplace(identity);
        TablePtr& converted = known->second;
        if (!isNew && !converted)
            throw ContentError{"a table contains itself"};
        if (!isNew)
            return converted;
        // The four slots are for a key, its value and the two user values that `reference` pushes.
        if (++depth > deepestNesting || !lua_checkstack(lua, 4))
            throw ContentError{"tables are nested too deeply"};

        auto result = std::make_shared<Table>();
        result->identity = identity;
        readEntries(*result);
        --depth;
        return converted = std::move(result);
    }

    void readEntries(Table& into) {
        std::size_t itemCount = 0, fieldCount = 0;
        // The first pass only counts, so that the second can check positions against the number of
        // items.
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1))
            ++(lua_type(lua, -2) == LUA_TSTRING ? fieldCount : itemCount);
        into.items.resize(itemCount);
        into.fields.reserve(fieldCount);

        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            if (lua_type(lua, -2) == LUA_TSTRING) {
                into.fields.push_back({text(-2)});
                into.fields.back().value = entry(into.fields.back().name);
                continue;
            }
            const lua_Integer position = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
            // As keys are unique, n positions within 1 to n leave no gap. With 1, nil, 3 there are
            // two items, and position 3 is refused.
            if (position < 1 || static_cast<std::size_t>(position) > itemCount)
                throw ContentError{"a list has a gap (a nil?), or a key that is neither a name nor a position"};
            into.items[static_cast<std::size_t>(position) - 1] = entry(position);
        }
        // `lua_next` gives no fixed order, so sorting makes the result the same in each run.
        std::ranges::sort(into.fields, {}, &Table::Field::name);
    }

    template <class Key>
    Value entry(const Key& key) {
        try {
            return top();
        } catch (const ContentError& error) {
            // Each level passes on its own key while the error rises through the nested tables.
            throw error.within(fmt::format("{}", key));
        }
    }

    lua_State* lua;
    std::pmr::monotonic_buffer_resource scratch;
    std::pmr::unordered_map<const void*, TablePtr> tables{1 << 15, &scratch};
    int depth = 0;
};

} // namespace

Value readLuaFile(const std::string& contentDir, const std::string& file) {
    const auto text = readTextFile(std::filesystem::path{contentDir} / file);
    if (!text)
        throw ContentError{file + ": cannot be read"};
    return readLuaText(contentDir, *text, file);
}

Value readLuaText(const std::string& contentDir, std::string_view text, const std::string& name) {
    try {
        Sandbox sandbox{contentDir};
        sandbox.run(text, name);
        // The conversion must finish before `sandbox` is destroyed. Afterwards the addresses in
        // the result serve only as identities and must not be followed.
        return Converter{sandbox.state()}.top();
    } catch (const ContentError& error) {
        throw error.within(name);
    }
}

} // namespace cinder
