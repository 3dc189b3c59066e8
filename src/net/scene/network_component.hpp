#pragma once

#include "net/scene/network.hpp"
#include "net/scene/network_view.hpp"
#include "net/scene/stream.hpp"

namespace cinder::net {

/// The base of a component that hears the network's notices, takes remote calls or has a state stream.
///
///     class Buoy : public net::NetworkComponent {
///         void wake() override { receive(net::calls::Emote, &Buoy::emote); }
///         void emote(int number);
///         void wave() { view().send(net::calls::Emote, net::Target::all, 2); }
///
///         void onSerializeView(net::Stream& stream) override {
///             if (stream.isWriting())
///                 stream.write(object().position(), sinking);
///             else if (stream.read(reported, sinking))
///                 lag = network().time() - stream.sentAt();
///         }
///     };
///
/// Notices go to every live one, in scene order, and `network()` already shows what they report.
class NetworkComponent : public Component {
public:
    Network& network() const { return world().get<Network>(); }
    /// Of the same object.
    NetworkView& view() const { return object().get<NetworkView>(); }

    virtual void onConnected() {}
    /// Also when connecting fails. A room is left with it, and `onLeftRoom` does not come.
    virtual void onDisconnected(Cause) {}
    virtual void onRoomList(const std::vector<RoomListing>&) {}

    // The messages are fit to show to the player.
    virtual void onCreateRoomFailed(const std::string& /*message*/) {}
    virtual void onJoinRoomFailed(const std::string& /*message*/) {}
    virtual void onJoinRandomFailed(const std::string& /*message*/) {}
    /// Also after creating one.
    virtual void onJoinedRoom() {}
    /// The room is empty by now, and the network's objects go at the end of the frame.
    virtual void onLeftRoom() {}

    virtual void onPlayerEntered(const Player&) {}
    /// Its objects go at the end of the frame, if they have not gone already.
    virtual void onPlayerLeft(const Player&) {}
    /// Just after `onPlayerLeft` for the old master.
    virtual void onMasterSwitched() {}
    /// One's own changes come back this way too.
    virtual void onRoomProperties(const Properties& /*changes*/) {}
    virtual void onPlayerProperties(const Player&, const Properties& /*changes*/) {}
    /// Oldest first. The texts have no control characters, but may hold markup.
    virtual void onChat(const std::vector<ChatLine>&) {}

    /// The state stream of the object's view: written 16 times a second where it is run, and read on the other copies
    /// as it arrives. If nothing is written, nothing is sent.
    virtual void onSerializeView(Stream&) {}

protected:
    /// Makes a method the receiver of a remote call on the object's view, from `wake`. It also runs while the
    /// component is switched off. The sender and the types have been checked, but not what the numbers stand for.
    template <class Self, class... Arguments>
    void receive(Call<Arguments...> call, void (Self::*method)(Arguments...)) {
        const auto run = [self = static_cast<Self*>(this), method](const Values& values) {
            if (const auto arguments = unpack<Arguments...>(values))
                std::apply([&](const Arguments&... each) { (self->*method)(each...); }, *arguments);
        };
        view().receivers.push_back({call.name, this, run});
    }
};

} // namespace cinder::net
