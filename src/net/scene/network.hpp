#pragma once

#include "engine/scene/world.hpp"
#include "net/client/client.hpp"

namespace cinder::net {

class NetworkComponent;
class NetworkTemplates;
class NetworkView;
class Server;

/// Which server the game talks to, and whether it has chat.
struct NetworkSettings {
    std::optional<Address> server;         ///< With none, a server runs inside this process, on loopback.
    std::string chatAppId = "cinderfront"; ///< Empty turns the chat off.
};

/// The game's connection to a room server: `world.get<Network>()`, or `network()` in a `NetworkComponent`.
///
/// It outlives the scenes, so a scene that starts may find it connected already: look at `state()`. Notices, remote
/// calls and streams are delivered at the start of a frame, in the server's order, to components that have started.
/// Its time is the world's real time, so it runs as fast as the world is advanced.
class Network : public System, private Client {
public:
    explicit Network(World& world);
    ~Network() override;

    NetworkSettings settings;

    /// Silently gives up any earlier attempt. Ends in `onConnected` or `onDisconnected`.
    void connect(const std::string& gameVersion);

    // These are described in net/client/client.hpp.
    using Client::disconnect, Client::State, Client::state, Client::isReady, Client::time;
    using Client::joinLobby, Client::rooms, Client::createRoom, Client::joinRoom, Client::joinRandomRoom;
    using Client::leaveRoom, Client::inRoom, Client::room, Client::actor, Client::isMaster;
    using Client::nickname, Client::setNickname;
    using Client::setRoomProperties, Client::setPlayerProperties, Client::setOpen, Client::setVisible, Client::kick;
    using Client::subscribeToChat, Client::canChat, Client::say;

    /// Names the one scene that this client loads when its master says so; any other is refused.
    void followLoadsOf(std::string scene) { followedScene = std::move(scene); }
    /// As master, has everyone in the room load a scene, this client too. What the room sends meanwhile is held back
    /// until the new scene has started.
    using Client::loadLevel;

    /// Copies one of the scene's `NetworkTemplates` on every client: here at once. The object is this client's, and
    /// goes when it leaves. Null outside a room, as after `leaveRoom`.
    Object* create(const std::string& templateName, Vec2 position, Values data = {});
    /// The same for an object that belongs to the room and is run by whoever is master. Null on any other client.
    Object* createForRoom(const std::string& templateName, Vec2 position, Values data = {});

    void beginFrame() override;
    void endFrame() override;
    void sceneChanged() override;

private:
    friend class NetworkView;

    Object* make(const std::string& templateName, Vec2 position, Values data, bool forRoom);
    const Template* templateFor(const std::string& templateName, int owner) const;
    Object& copy(const Template& original, const ObjectCreated& made);
    NetworkView* viewOf(ObjectId id) const;
    void numberPlacedViews();
    void removeCopy(ObjectId id);
    void removeCopies();
    void sendStreams();

    template <class... Parameters, class... Arguments>
    void tell(void (NetworkComponent::*hook)(Parameters...), const Arguments&... arguments);
    void deliver(const Notice& notice);

    World& world;
    double playedTime = 0; ///< Real time without the stalls.
    std::unique_ptr<Server> ownServer;
    std::string followedScene;
    bool loading = false;
    std::map<ObjectId, Ref<NetworkView>> views;
    double nextStream = 0;
};

} // namespace cinder::net
