#pragma once

#include <string>
#include <string_view>

namespace cinder::net {

/// What a message may hold. Both ends refuse anything larger.
namespace limits {
constexpr int requestBytes = 8 * 1024;
constexpr int packetBytes = 128 * 1024; ///< room for the longest room list
constexpr int nesting = 12;
constexpr int nameBytes = 64;
constexpr int chatBytes = 400;
constexpr int chatHistory = 16;
constexpr int players = 16;
constexpr int rooms = 1000;
constexpr int properties = 256;
constexpr int listItems = 32;
constexpr int values = 8;
constexpr int placedObjects = 4096;
constexpr int objectsPerPlayer = 128; ///< the room's own objects count as one more player's
constexpr int keptCallsPerObject = 64;
/// What one sender may have the server pass on each second, counted once for every player who hears it.
constexpr int relayedPerSecond = 4000;
constexpr int relayedBytesPerSecond = 256 * 1024;
constexpr double coordinate = 1e6;
constexpr double seconds = 1e12;
} // namespace limits

/// Well-formed UTF-8 with no control characters.
bool isPlainText(std::string_view text);

/// The text without whatever is not plain, cut between characters to at most `maxBytes`.
std::string plainText(std::string_view text, std::size_t maxBytes);

} // namespace cinder::net
