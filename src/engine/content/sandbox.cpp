/*
 * Builds a Lua state with few libraries, fixed limits and a repeatable `pairs`, and runs code in
 * it. The constructor opens the libraries, registers the native functions, runs the prelude that
 * locks the globals, and only then starts counting instructions. Lua calls back into `allocate`,
 * `countInstructions` and `loadModule`, which reach their `Sandbox` through the allocator's user
 * pointer. `require` in the prelude calls `loadModule`, runs the chunk it gets and remembers the
 * result.
 */
#include "engine/content/sandbox.hpp"

#include "engine/content/value.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace cinder {
namespace {

constexpr std::size_t memoryLimit = 128 << 20;
constexpr long instructionLimit = 100'000'000;
// The limit is checked once per this many instructions, so a script is stopped at 100,100,000, the
// first count above the limit.
constexpr int instructionsPerCount = 100'000;

// Without pcall a script cannot outlive a limit, and a finaliser would run with the limits switched off.
constexpr std::string_view prelude = R"lua(
local load_module, setmeta, rawget = ..., setmetatable, rawget
local modules, loading = {}, {}

function require(name)
  if modules[name] == nil then
    if loading[name] then error("'" .. name .. "' requires itself", 2) end
    loading[name] = true
    modules[name] = load_module(name)() or false
  end
  return modules[name]
end

function setmetatable(object, meta)
  if meta and rawget(meta, "__gc") ~= nil then error("finalisers are not allowed", 2) end
  return setmeta(object, meta)
end

collectgarbage, dofile, load, loadfile, pcall, xpcall, warn = nil
math.random, math.randomseed, string.dump = nil

setmeta(_G, {
  __index = function(_, name) error("'" .. tostring(name) .. "' is not defined", 2) end,
  __newindex = function(_, name) error("'" .. tostring(name) .. "' must be local", 2) end,
  __metatable = false,
})
)lua";

// Takes a table and a path, or a path alone. The userdata has no bytes of its own, just two user
// values, and the origin stays nil without a table.
int makeReference(lua_State* lua) {
    const bool fromTable = lua_istable(lua, 1);
    const char* path = fromTable ? luaL_optstring(lua, 2, "") : luaL_checkstring(lua, 1);
    lua_newuserdatauv(lua, 0, 2);
    lua_pushstring(lua, path);
    lua_setiuservalue(lua, -2, Sandbox::referencePath);
    if (fromTable) {
        lua_pushvalue(lua, 1);
        lua_setiuservalue(lua, -2, Sandbox::referenceOrigin);
    }
    return 1;
}

/// Upvalues: the sorted keys, and how many have been given out.
int nextSorted(lua_State* lua) {
    // The loop passes in the previous key, but the place is kept in the closure instead, so each
    // iterator serves a single loop.
    const lua_Integer position = lua_tointeger(lua, lua_upvalueindex(2)) + 1;
    lua_pushinteger(lua, position);
    lua_replace(lua, lua_upvalueindex(2));
    if (lua_rawgeti(lua, lua_upvalueindex(1), position) == LUA_TNIL)
        return 1;
    lua_pushvalue(lua, -1);
    // The value is looked up when its key's turn comes, so the loop sees changes made to the table
    // on the way.
    lua_gettable(lua, 1);
    return 2;
}

/// Lua's own `pairs` goes in an order that changes from run to run, and scenes must not.
int sortedPairs(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_settop(lua, 1);
    std::vector<int> keys; // Stack positions.
    lua_pushnil(lua);
    while (lua_next(lua, 1)) {
        lua_pop(lua, 1);
        // The key stays on the stack and a copy goes to `lua_next`, which pops it. The keys thus
        // pile up from position 2 on.
        keys.push_back(lua_gettop(lua));
        luaL_checkstack(lua, 4, "too many keys");
        lua_pushvalue(lua, -1);
    }
    // Only the positions are sorted; the keys stay where they are. Numbers come before strings, by
    // Lua's type numbers. Keys of one type must be comparable with "<", so two booleans as keys
    // raise an error.
    std::ranges::sort(keys, [lua](int a, int b) {
        const int typeA = lua_type(lua, a), typeB = lua_type(lua, b);
        return typeA != typeB ? typeA < typeB : lua_compare(lua, a, b, LUA_OPLT) != 0;
    });

    lua_createtable(lua, static_cast<int>(keys.size()), 0);
    lua_Integer position = 0;
    for (const int key : keys) {
        lua_pushvalue(lua, key);
        lua_rawseti(lua, -2, ++position);
    }
    lua_pushinteger(lua, 0);
    lua_pushcclosure(lua, nextSorted, 2);
    lua_pushvalue(lua, 1);
    return 2;
}

// Runs as the message handler, while the failed calls are still on the stack. Level 1 leaves the
// handler itself out of the trace.
int addTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, lua_tostring(lua, 1), 1);
    return 1;
}

int compile(lua_State* lua, std::string_view text, const std::string& name) {
    // The "@" makes Lua show the name as a file name in messages, and "t" refuses precompiled
    // chunks.
    return luaL_loadbufferx(lua, text.data(), text.size(), ("@" + name).c_str(), "t");
}

} // namespace

std::optional<std::string> readTextFile(const std::string& path) {
    const std::ifstream file{path, std::ios::binary};
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// `lua_newstate` already calls `allocate`, which uses `pool` and `memoryUsed`. Both must therefore
// be declared before `lua`, and so they also outlive `lua_close`.
Sandbox::Sandbox(std::string dir) : contentDir(std::move(dir)), lua(lua_newstate(allocate, this), lua_close) {
    // Nearly everything that a scene makes is still in use when it returns, so collecting seldom pays.
    lua_gc(state(), LUA_GCINC, 600, 0, 0);

    constexpr luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                      {LUA_TABLIBNAME, luaopen_table},
                                      {LUA_STRLIBNAME, luaopen_string},
                                      {LUA_MATHLIBNAME, luaopen_math},
                                      {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const auto& [name, open] : libraries)
        luaL_requiref(state(), name, open, 1);
    lua_settop(state(), 0);
    // Has to come before the prelude, after which setting a new global raises an error.
    lua_register(state(), "ref", makeReference);
    lua_register(state(), "pairs", sortedPairs);

    compile(state(), prelude, "sandbox");
    lua_pushcfunction(state(), loadModule);
    // The prelude receives `loadModule` as its argument and keeps it in a local, out of reach of
    // scripts.
    lua_call(state(), 1, 0);
    lua_sethook(state(), countInstructions, LUA_MASKCOUNT, instructionsPerCount);
}

void Sandbox::run(std::string_view text, const std::string& name) {
    lua_pushcfunction(state(), addTraceback);
    // The handler lies just below the chunk, hence -2. One result is asked for, so code that
    // returns nothing leaves a nil.
    if (compile(state(), text, name) != LUA_OK || lua_pcall(state(), 0, 1, -2) != LUA_OK)
        throw ContentError{lua_isstring(state(), -1) ? lua_tostring(state(), -1) : "failed without a message"};
}

Sandbox& Sandbox::of(lua_State* lua) {
    void* sandbox = nullptr;
    lua_getallocf(lua, &sandbox);
    return *static_cast<Sandbox*>(sandbox);
}

void* Sandbox::allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& used = static_cast<Sandbox*>(sandbox)->memoryUsed;
    // For a new block Lua passes a kind of object as the old size, so it must not be subtracted.
    const std::size_t others = used - (block ? oldSize : 0);
    // `used` never exceeds the limit, so the subtraction cannot wrap, and a request to shrink or
    // free always passes. On null Lua raises a memory error.
    if (newSize > memoryLimit - others)
        return nullptr;
    used = others + newSize;
    return static_cast<Sandbox*>(sandbox)->pool.resize(block, oldSize, newSize);
}

void Sandbox::countInstructions(lua_State* lua, lua_Debug*) {
    // The error unwinds to the `lua_pcall` in `run`, since scripts have no `pcall` to catch it
    // with.
    if ((of(lua).instructionsRun += instructionsPerCount) > instructionLimit)
        luaL_error(lua, "runs for too long");
}

// Returns the compiled chunk without running it. "ui.button" is looked for as ui/button.lua, then
// as ui/button/init.lua.
int Sandbox::loadModule(lua_State* lua) {
    const std::string name = luaL_checkstring(lua, 1);
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    if (!std::ranges::all_of(name, isPlain))
        return luaL_error(lua, "'%s' is not a module name", name.c_str());

    // With its dots gone, no name can lead out of the content folder.
    std::string path = name;
    std::ranges::replace(path, '.', '/');
    for (const std::string& file : {path + ".lua", path + "/init.lua"})
        if (const auto text = readTextFile(of(lua).contentDir + "/" + file))
            return compile(lua, *text, file) == LUA_OK ? 1 : lua_error(lua);
    return luaL_error(lua, "there is no module '%s'", name.c_str());
}

} // namespace cinder
