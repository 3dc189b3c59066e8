/*
 * Gives each reason for a closed connection a short English phrase.
 */
#include "net/protocol/messages.hpp"

namespace cinder::net {

std::string_view describe(Cause cause) {
    switch (cause) {
    // Shares the return after the switch with any value that has no case, so there is always a
    // text. Without a `default`, compilers can warn of an enumerator left out.
    case Cause::lost: break;
    case Cause::unreachable: return "the server did not answer";
    case Cause::left: return "left";
    case Cause::kicked: return "kicked by the master";
    case Cause::serverStopped: return "the server stopped";
    case Cause::outdated: return "speaks another revision of the protocol";
    case Cause::rubbish: return "sent rubbish";
    case Cause::flooding: return "sent too much";
    case Cause::stalled: return "never finished connecting";
    case Cause::tooSlow: return "does not keep up with what it is sent";
    case Cause::crowded: return "too many connections from one address";
    }
    return "connection lost";
}

} // namespace cinder::net
