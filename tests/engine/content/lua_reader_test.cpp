/*
 * Runs short Lua texts through the content reader and checks the plain data or the error that
 * comes out. A script may compute its result, but it is held to limits of time, memory and depth
 * and has few of Lua's standard functions.
 */
#include "engine/content/lua_reader.hpp"

#include "support/stage.hpp"

namespace cinder {
namespace {

Value readText(std::string_view lua) {
    // The folder is where `require` looks for modules; the last argument is the name that error
    // messages give to the text.
    return readLuaText(testDataDir() + "/content", lua, "test.lua");
}

TEST(LuaReader, StopsWhatIsNotPlainData) {
    // The first cases stop a script while it runs, and the later ones reject what it returns.
    // Errors in the data begin with the path to the value, such as `a:` or `make:`.
    const std::pair<const char*, const char*> cases[] = {
        {"while true do end", "runs for too long"},
        {"local t = {} for i = 1, 1e6 do t[i] = ('x'):rep(1e6) .. i end", "not enough memory"},
        {"local function f() return 1 + f() end return f()", "stack overflow"},
        {"return io.open('a')", "'io' is not defined"},
        {"return os.time()", "'os' is not defined"},
        {"return load('return 1')", "'load' is not defined"},
        {"return pcall(error)", "'pcall' is not defined"},
        {"setmetatable({}, { __gc = function() while true do end end })", "finalisers"},
        {"speed = 3", "'speed' must be local"},
        {"return require '../CMakeLists'", "is not a module name"},
        {"return require '...scenes.nothing'", "there is no module"},
        {"return { a = { 1, nil, 3 } }", "a: a list has a gap"},
        {"return { make = function() end }", "make: a function is not data"},
        {"return { 0 / 0 }", "not finite"},
        {"local t = {} t.self = t return t", "contains itself"},
        {"local t = {} for i = 1, 1e4 do t = { t } end return t", "nested too deeply"},
        {"return {", "test.lua:1:"},
        {"\x1bLua", "binary chunk"},
    };
    for (const auto& [lua, message] : cases)
        EXPECT_THAT([&] { readText(lua); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message))) << lua;
}

TEST(LuaReader, GivesTheSameResultEveryTime) {
    const Value keys = readText(R"(
        local keys = ""
        for key in pairs { d = 1, b = 1, "x", e = 1, a = 1, c = 1, "y" } do keys = keys .. key end
        return keys)");
    // Standard Lua leaves the order of `pairs` open. Here the list part comes first and the named
    // keys follow in alphabetical order, so content built in such a loop is the same in each run.
    EXPECT_EQ(keys.asText(), "12abcde");
}

TEST(LuaReader, ReadsASharedTableOnce) {
    const Value both = readText("return { require 'prefabs.order', require 'prefabs.order' }");
    // Comparing the pointers shows that both entries are one table, not two equal copies.
    EXPECT_EQ(both.asList()[0].asTablePtr(), both.asList()[1].asTablePtr());
}

} // namespace
} // namespace cinder
