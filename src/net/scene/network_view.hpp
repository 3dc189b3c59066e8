#pragma once

#include "engine/scene/component.hpp"
#include "net/protocol/contract.hpp"

namespace cinder::net {

class Stream;

/// An object's identity on the network: who runs it, what it was created with, and the calls that reach its copies.
///
/// It goes on the top object of a network template, where it is known before anything wakes, or, with
/// `placed = true`, on an object that every client has in its scene, which belongs to the room. On a plain copy of a
/// template it is inert: nobody runs the object and its calls go nowhere.
class NetworkView : public Component {
public:
    static void describe(Kind<NetworkView>& kind);
    void wake() override;

    ObjectId id() const { return identity.object.id; }
    /// The actor number of its creator, or `theRoom`.
    int owner() const { return identity.owner; }
    bool isRoomObject() const { return id() != 0 && owner() == theRoom; }
    /// The actor number of the client that runs it: its owner, or the master for a room object.
    int runner() const;
    /// Whether this client runs it. For a room object that changes with the master.
    bool isMine() const;

    /// The creation data, or nothing if the creator sent other types: `if (const auto data = view.data<Vec2, int>())`.
    template <class... Types>
    std::optional<std::tuple<Types...>> data() const {
        return unpack<Types...>(identity.object.data);
    }

    /// Makes a remote call on the object's copies: `view.send(calls::Emote, Target::all, 2)`. With `all` and `allKept`
    /// the local receiver runs before this returns. A call that the contract does not allow this client runs nowhere.
    template <class... Arguments>
    void send(Call<Arguments...> call, Target target, const std::type_identity_t<Arguments>&... arguments) {
        send({id(), std::string(call.name), target, {Value(arguments)...}});
    }
    /// While a receiver runs: the actor number of the client that sent the call.
    int sender() const { return currentSender; }

    /// Removes the object on every client, at the end of their frames. Only its runner can.
    void removeEverywhere();

private:
    friend class Network;
    friend class NetworkComponent;

    struct Receiver {
        std::string_view name;
        Component* component; ///< On the same object, so it lives as long as this does.
        std::function<void(const Values&)> run;
    };

    void send(const RemoteCall& call);
    void run(const Called& called);
    Values write();
    void read(const ObjectState& state);
    void serialise(Stream& stream);
    void complain(std::string_view about);

    bool placed = false;
    ObjectCreated identity;
    std::vector<Receiver> receivers;
    int currentSender = theRoom;
    bool complained = false;
};

} // namespace cinder::net
