/*
 * Checks that plain http and https addresses are opened, and that anything else is refused with a
 * warning.
 */
#include "services/stand_ins.hpp"

#include <gmock/gmock.h>

namespace cinder {
namespace {

TEST(Links, OnlyWebAddressesAreOpened) {
    using namespace std::string_literals;
    Log log;
    int warnings = 0;
    log.redirect([&](Log::Level level, std::string_view) { warnings += level == Log::Level::warning; });
    StandInLinks links{log};
    // The `s` suffix matters for the last address: it keeps the bytes after the null, where a
    // plain C string would end as a well-formed address.
    for (const std::string& url : {""s, "file:///etc/passwd"s, "--help"s, "/bin/sh"s, " https://a.example"s,
                                   "https://a.example --flag"s, "https://a.example\n"s, "https://a.example\0b"s})
        EXPECT_FALSE(links.open(url)) << url;
    EXPECT_EQ(warnings, 8);

    EXPECT_TRUE(links.open("http://a.example"));
    EXPECT_TRUE(links.open("https://a.example/?b=c&d"));
    EXPECT_THAT(links.opened, testing::ElementsAre("http://a.example", "https://a.example/?b=c&d"));
}

} // namespace
} // namespace cinder
