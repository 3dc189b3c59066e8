#pragma once

#include "engine/content/block_pool.hpp"

// This is the build of Lua that unwinds with exceptions, so destructors run when a script fails.
#include <lua.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cinder {

std::optional<std::string> readTextFile(const std::string& path);

/// A Lua state that can compute, and nothing else: no files, no globals, bounded memory and instructions, and the same
/// result every time.
class Sandbox {
public:
    /// The user values of what `ref` returns, which is the only userdata here.
    enum { referenceOrigin = 1, referencePath };

    explicit Sandbox(std::string contentDir);

    /// Leaves the code's result on the stack, or throws a `ContentError`.
    void run(std::string_view text, const std::string& name);

    lua_State* state() const { return lua.get(); }

private:
    static Sandbox& of(lua_State* lua);
    static void* allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);
    static void countInstructions(lua_State* lua, lua_Debug*);
    static int loadModule(lua_State* lua);

    std::string contentDir;
    BlockPool pool;
    std::size_t memoryUsed = 0;
    long instructionsRun = 0;
    std::unique_ptr<lua_State, decltype(&lua_close)> lua;
};

} // namespace cinder
