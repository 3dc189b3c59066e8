#pragma once

#include "net/protocol/messages.hpp"
#include "net/protocol/transport.hpp"

namespace cinder::net {

std::string encode(const Request& request);
std::string encode(const Notice& notice);

/// Nothing unless the bytes are exactly one message with every field in its range. Safe on any input.
std::optional<Request> decodeRequest(std::string_view bytes);
std::optional<Notice> decodeNotice(std::string_view bytes);

/// Whether every field is in its range, so that the server will not take the request for rubbish.
bool isWellFormed(const Request& request);

/// Streams and clock probes are worthless once late; everything else must arrive, in order.
template <class... Messages>
Channel channelFor(const std::variant<Messages...>& message) {
    constexpr bool fleeting[] = {
        (std::is_same_v<Messages, ObjectState> || std::is_same_v<Messages, Ping> || std::is_same_v<Messages, Pong>)...};
    return fleeting[message.index()] ? Channel::unreliable : Channel::reliable;
}

} // namespace cinder::net
