/*
 * Passes messages through encode and back through the matching decoder, and hands the request
 * decoder bytes that it must refuse. A decoder returns a value only for an acceptable message, so
 * the tests either unwrap the result or just check whether there is one. Plain text and addresses,
 * which also come from outside, are checked in the same way, without any server or connection.
 */
#include "net/protocol/codec.hpp"
#include "net/protocol/contract.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace cinder::net {
namespace {

using namespace std::string_literals;

TEST(Codec, ValuesKeepTheirTypesAndPrecision) {
    // MessagePack writes a whole float as an integer; it must still come back as a float.
    const Values values{true, -7, 2.0f, 0.1f, glm::vec2{1, -2.5f}, glm::vec3{0, 1, 2}};
    const Request state = ObjectState{5 * idsPerBlock, 100000.015625, values};
    const auto read = std::get<ObjectState>(decodeRequest(encode(state)).value());
    // Values are variants, so equality also compares the type held: 2.0f coming back as the
    // integer 2 would fail here.
    EXPECT_EQ(read.values, values);
    EXPECT_EQ(read.sentAt, 100000.015625);

    const Properties properties = Properties(keys::gameStartTime, 0.0)
                                      .set(keys::botNames, {"Волк7"})
                                      .set(keys::botScores, {{2, 1, -1}})
                                      .set(keys::botCharacters, {})
                                      .set(keys::nextWeaponSpawn(12), 1.5);
    const Notice change = RoomChange{properties};
    EXPECT_EQ(std::get<RoomChange>(decodeNotice(encode(change)).value()).changes, properties);
    EXPECT_TRUE(properties.entries.contains("NextWeaponSpawn12"));
}

TEST(Codec, RefusesWhatIsMalformedOrOutOfRange) {
    const auto request = [](const Request& message) { return encode(message); };
    const std::string hello = request(Hello{.version = "0.1"});
    // The next two broken cases are cut from or added to this message. If it were refused itself,
    // they would pass without proving anything.
    ASSERT_TRUE(decodeRequest(hello));
    // The s suffix keeps zero bytes inside a literal; without it the string would end at the first
    // \x00. The cases made with request() are well-formed bytes with unacceptable contents, so the
    // encoder must let them through and the decoder must be the one to refuse them.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", hello.substr(0, hello.size() - 1)},
        {"trailing bytes", hello + "x"},
        {"unknown message", "\x92\x7f\x90"},
        {"missing field", "\x92\x00\x91\x01"s},
        {"wrong type", "\x92\x00\x92\x01\x01"s},
        {"claims four billion items", "\xdd\xff\xff\xff\xff"},
        {"deep nesting", std::string(4000, '\x91') + "\x01"},
        {"not a number", request(ObjectState{1, 0, {NAN}})},
        {"infinite", request(CreateObject{1, "Fighter", false, {INFINITY, 0}})},
        {"too many values", request(ObjectState{1, 0, Values(9, 1)})},
        {"long list", request(RoomChange{{keys::botCharacters, std::vector(33, 0)}})},
        {"long name", request(JoinRoom{std::string(65, 'x'), "A"})},
        {"line break", request(Publish{"a\nb"})},
        {"broken UTF-8", request(Publish{"\xc0\xaf"})},
        {"a path for a scene", request(LoadLevel{"../save"})},
        {"no places", request(CreateRoom{"A", "A", 0})},
        {"unknown target", request(RemoteCall{1, "Jumped", Target{4}})},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(decodeRequest(bytes)) << what;
}

TEST(Codec, TheLongestRoomListFitsInAPacket) {
    // INT32_MIN needs MessagePack's full 32-bit integer form, and the name is filled to its limit,
    // so that each listing comes out long.
    const RoomListing listing{std::string(limits::nameBytes, 'x'), 16, 16, true,
                              Properties(keys::map, INT32_MIN).set(keys::isInMatchmaking, true)};
    EXPECT_TRUE(decodeNotice(encode(RoomList{std::vector(limits::rooms, listing)})));
}

TEST(PlainText, DropsControlCharactersAndCutsBetweenCharacters) {
    // Bytes that cannot be part of valid UTF-8 go along with the control characters, while markup
    // such as <b> is ordinary text and stays.
    EXPECT_EQ(plainText("a\n\x1b\xff\xed\xa0\x80<b>", 64), "a<b>");
    // Each of these letters takes two bytes. Five bytes hold two of them, and the odd byte is left
    // unused rather than filled with half a letter.
    EXPECT_EQ(plainText("Волк", 5), "Во");
}

// A missing port gives the default, but a colon must be followed by a whole number from 1 to
// 65535. So 0, 70000 and 9x are refused, the last although it starts with a digit.
TEST(Address, ParsesHostAndPort) {
    EXPECT_EQ(Address::parse("example.org:99").value().text(), "example.org:99");
    EXPECT_EQ(Address::parse("localhost").value().port, Address::defaultPort);
    for (const char* text : {"", ":99", "host:", "host:0", "host:70000", "host:9x"})
        EXPECT_FALSE(Address::parse(text)) << text;
}

} // namespace
} // namespace cinder::net
