/*
 * Connects one scene object to the network: an arriving call is matched by name to a registered
 * receiver, and the object's state passes through a `Stream` in either direction. A call made here
 * goes to the `Network` first and then, for some targets, through the same local path as a
 * received one. Who runs the object is worked out from the room at each question, not stored.
 */
#include "net/scene/network_view.hpp"

#include "engine/scene/kind.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::net {

void NetworkView::describe(Kind<NetworkView>& kind) {
    kind.field("placed", &NetworkView::placed);
}

void NetworkView::wake() {
    if (placed && id() == 0)
        world().get<Network>().numberPlacedViews();
}

int NetworkView::runner() const {
    return world().get<Network>().room().runner(owner());
}

bool NetworkView::isMine() const {
    const Network& network = world().get<Network>();
    return id() != 0 && network.inRoom() && runner() == network.actor();
}

void NetworkView::send(const RemoteCall& call) {
    // Onto the wire first, so that whatever the local receiver sends comes after it everywhere.
    Network& network = world().get<Network>();
    // `allViaServer` is left out because the server sends that call back to its sender too, so
    // running it here would run it twice.
    if (network.call(call) && (call.target == Target::all || call.target == Target::allKept))
        run({network.actor(), call});
}

void NetworkView::removeEverywhere() {
    Network& network = world().get<Network>();
    // The server tells only the other clients of a removal, so the local copy has to go here.
    if (network.destroyObject(id()))
        network.removeCopy(id());
}

void NetworkView::run(const Called& called) {
    const auto receiver = std::ranges::find(receivers, called.call.name, &Receiver::name);
    if (receiver == receivers.end())
        return complain("a call that it does not take, " + called.call.name);
    // A receiver may send a call that runs another receiver before it returns, so the outer sender
    // is put back afterwards.
    const int outerSender = std::exchange(currentSender, called.sender);
    receiver->component->guarded([&] { receiver->run(called.call.arguments); });
    currentSender = outerSender;
}

Values NetworkView::write() {
    Stream stream;
    serialise(stream);
    return std::move(stream.values);
}

void NetworkView::read(const ObjectState& state) {
    Stream stream(state.values, state.sentAt);
    serialise(stream);
    if (stream.mismatched)
        complain("a stream that it cannot read");
}

// All components share one stream and one read position, so both sides need the same live
// components in the same order. If the first writes two values, the second starts reading at the
// third.
void NetworkView::serialise(Stream& stream) {
    for (const auto& component : object().components())
        if (auto* streamer = dynamic_cast<NetworkComponent*>(component.get()); streamer && streamer->live())
            streamer->guarded([&] { streamer->onSerializeView(stream); });
}

void NetworkView::complain(std::string_view about) {
    // Once, so that no peer can fill the log.
    if (!std::exchange(complained, true))
        world().log.warning("network: {} was sent {}", object().path(), about);
}

} // namespace cinder::net
