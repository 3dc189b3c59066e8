#include "services/stand_ins.hpp"

#include <gmock/gmock.h>

namespace cinder {
namespace {

TEST(Links, OnlyWebAddressesAreOpened) {
    using namespace std::string_literals;
    StandInLinks links;
    for (const std::string& url : {""s, "file:///etc/passwd"s, "--help"s, "/bin/sh"s, " https://a.example"s,
                                   "https://a.example --flag"s, "https://a.example\n"s, "https://a.example\0b"s})
        EXPECT_FALSE(links.open(url)) << url;

    EXPECT_TRUE(links.open("http://a.example"));
    EXPECT_TRUE(links.open("https://a.example/?b=c&d"));
    EXPECT_THAT(links.opened, testing::ElementsAre("http://a.example", "https://a.example/?b=c&d"));
}

} // namespace
} // namespace cinder
