/*
 * Ties the room connection to the world's frames and keeps the scene's objects in step with the
 * room. `beginFrame` advances the time, polls the server in this process, if there is one, then
 * the client, and passes the notices one by one to `deliver`, which changes the scene and calls
 * the hooks of the components. `endFrame` streams the state of the objects this client runs and
 * flushes. `views` links the two sides: calls, states and removals carry an object's id and find
 * its view there.
 */
#include "net/scene/network.hpp"

#include "engine/scene/scenes.hpp"
#include "net/scene/network_component.hpp"
#include "net/scene/network_templates.hpp"
#include "net/server/server.hpp"

namespace cinder::net {
namespace {

// Joins several lambdas into one visitor, so that `std::visit` picks the case by the type of the
// notice. A case for the exact type wins over the generic one, which ignores the rest.
template <class... Cases>
struct Overloads : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloads(Cases...) -> Overloads<Cases...>;

} // namespace

// A server in this process stops whenever the game does, so then a stall must not count as time.
Network::Network(World& owner)
    : Client([this] { return settings.server ? world.clock.realTime : playedTime; },
             [&owner](const std::string& line) { owner.log.warning("network: {}", line); }),
      world(owner) {}

// Defined here because `ownServer` can only be destroyed where `Server` is a complete type.
Network::~Network() = default;

void Network::connect(const std::string& gameVersion) {
    // An earlier attempt is given up without a notice, so nothing else would clear its objects
    // away.
    removeCopies();
    try {
        // Started once and kept for later connects. Port 0 takes any free port, which is why the
        // address is asked of the server below.
        if (!settings.server && !ownServer)
            ownServer = std::make_unique<Server>(ServerSettings{.address = {.port = 0}, .maxPeers = 4},
                                                 [this] { return playedTime; });
        Client::connect(settings.server ? *settings.server : ownServer->address(), gameVersion);
    } catch (const std::runtime_error& error) {
        world.log.warning("network: {}", error.what());
        Client::connect(nullptr, gameVersion);
    }
}

void Network::beginFrame() {
    playedTime += world.clock.realDt;
    // Before the client's own poll, so that what the server sends now can still arrive in this
    // frame.
    if (ownServer)
        ownServer->poll();
    poll();

    // A scene that is to be loaded comes in at the end of the frame, and the rest waits for it.
    for (loading = false; !loading && hasNotices();) {
        // So that a call never finds its object, or a notice its scene, not yet started.
        world.runStarts();
        if (const std::optional<Notice> notice = next())
            deliver(*notice);
    }
}

void Network::endFrame() {
    if (inRoom() && playedTime >= nextStream) {
        constexpr double interval = 1.0 / streamsPerSecond;
        // Keeps the average rate without catching up. If the interval were 0.1 and a stream due at
        // 2.0 went out at 2.03, the next is due at 2.1. If it went out at 2.5, the next is due at
        // 2.5, so one extra follows and not five.
        nextStream = std::max(nextStream + interval, playedTime);
        sendStreams();
    }
    // Runs outside a room too, since other messages wait in the same queue.
    flush();
}

void Network::sceneChanged() {
    std::erase_if(views, [](const auto& entry) { return !entry.second; });
}

// Calls one hook on the components that are live when it begins. Each is checked again at its
// turn, as an earlier handler may have removed it, so a removed component must stay in memory
// until the loop ends.
template <class... Parameters, class... Arguments>
void Network::tell(void (NetworkComponent::*hook)(Parameters...), const Arguments&... arguments) {
    // Whatever a handler shows hears only the later notices.
    std::vector<NetworkComponent*> listeners = world.root().findAllWithin<NetworkComponent>();
    std::erase_if(listeners, [](const NetworkComponent* listener) { return !listener->live(); });
    for (NetworkComponent* listener : listeners)
        if (listener->live())
            listener->guarded([&] { (listener->*hook)(arguments...); });
}

void Network::deliver(const Notice& notice) {
    using Listener = NetworkComponent;
    const Overloads cases{
        [&](const Connected&) { tell(&Listener::onConnected); },
        [&](const Disconnected& end) {
            // Before the hook, so that handlers find the scene already without the room's objects.
            removeCopies();
            tell(&Listener::onDisconnected, end.cause);
        },
        [&](const RoomList& list) { tell(&Listener::onRoomList, list.rooms); },
        [&](const Joined&) { tell(&Listener::onJoinedRoom); },
        [&](const JoinFailed& failure) {
            // Indexed by `failure.attempt`, so the order must match that enum; `at` throws for a
            // value beyond the three.
            constexpr std::array hooks{&Listener::onCreateRoomFailed, &Listener::onJoinRoomFailed,
                                       &Listener::onJoinRandomFailed};
            tell(hooks.at(static_cast<std::size_t>(failure.attempt)), failure.message);
        },
        [&](const Left&) {
            removeCopies();
            tell(&Listener::onLeftRoom);
        },
        [&](const PlayerEntered& entry) { tell(&Listener::onPlayerEntered, entry.player); },
        [&](const PlayerLeft& exit) { tell(&Listener::onPlayerLeft, exit.player); },
        [&](const MasterSwitched&) { tell(&Listener::onMasterSwitched); },
        [&](const RoomChange& change) { tell(&Listener::onRoomProperties, change.changes); },
        [&](const PlayerChange& change) {
            // Passes a copy of the player, because a handler may change the room while the hooks
            // still run.
            tell(&Listener::onPlayerProperties, Player(*room().player(change.actor)), change.changes);
        },
        [&](const ChatLines& batch) { tell(&Listener::onChat, batch.lines); },
        [&](const LoadLevel& level) {
            removeCopies();
            // Ends the loop in `beginFrame`, which leaves later notices queued for the new scene.
            // After a refusal they go on in this frame.
            loading = level.scene == followedScene;
            if (loading)
                world.get<Scenes>().load(level.scene);
            else
                world.log.warning("network: refused to load the scene {}", level.scene);
        },
        [&](const ObjectCreated& made) {
            if (const Template* original = templateFor(made.object.name, made.owner))
                copy(*original, made);
            else
                world.log.warning("network: player {} may create no {} here", made.owner, made.object.name);
        },
        [&](const DestroyObject& end) { removeCopy(end.id); },
        [&](const Called& called) {
            // Null if the object has gone meanwhile; the call is then dropped.
            if (NetworkView* view = viewOf(called.call.object))
                view->run(called);
        },
        [&](const ObjectState& state) {
            if (NetworkView* view = viewOf(state.object))
                view->read(state);
        },
        [](const auto&) {},
    };
    std::visit(cases, notice);
}

Object* Network::create(const std::string& templateName, Vec2 position, Values data) {
    return make(templateName, position, std::move(data), false);
}

Object* Network::createForRoom(const std::string& templateName, Vec2 position, Values data) {
    return make(templateName, position, std::move(data), true);
}

Object* Network::make(const std::string& templateName, Vec2 position, Values data, bool forRoom) {
    if (!inRoom())
        return nullptr;
    const Template* original = templateFor(templateName, actor());
    // A wrong name from this client's own code is an error to throw, whereas `deliver` only logs
    // one from another player.
    if (!original)
        throw MissingReference{fmt::format("this client has no network template '{}'", templateName)};
    const auto made = createObject(templateName, position, std::move(data), forRoom);
    return made ? &copy(*original, *made) : nullptr;
}

const Template* Network::templateFor(const std::string& templateName, int owner) const {
    const NetworkTemplates* templates = world.single<NetworkTemplates>().get();
    // The flag is true for the room's objects and for the master's own. With master 2, owners -1
    // and 2 give true and owner 3 gives false. Null also if the scene has no `NetworkTemplates`.
    return templates ? templates->find(templateName, room().runner(owner) == room().master) : nullptr;
}

Object& Network::copy(const Template& original, const ObjectCreated& made) {
    return world.copy(original, {.position = made.object.position, .rotation = 0}, [&](Object& object) {
        NetworkView* view = object.find<NetworkView>();
        if (!view)
            return world.log.error("the network template '{}' has no NetworkView", made.object.name);
        view->identity = made;
        views[made.object.id] = view;
    });
}

// Null both for an unknown id and for a view that no longer exists.
NetworkView* Network::viewOf(ObjectId id) const {
    const auto found = views.find(id);
    return found == views.end() ? nullptr : found->second.get();
}

void Network::numberPlacedViews() {
    // Every client loads the same scene, hidden maps included, so its order is the same everywhere.
    ObjectId last = 0;
    // Counts only placed views, from 1 in tree order, and replaces entries that an earlier scene
    // left under the same ids.
    for (NetworkView* view : world.root().findAllWithin<NetworkView>()) {
        if (view->placed) {
            view->identity.object.id = ++last;
            views[last] = view;
        }
    }
}

// Harmless for an unknown id, and drops the entry even if the view has already gone.
void Network::removeCopy(ObjectId id) {
    if (const NetworkView* view = viewOf(id))
        view->object().remove();
    views.erase(id);
}

void Network::removeCopies() {
    // Placed objects have the lowest ids and the map is ordered, so copies are taken from the back
    // until a placed one is reached.
    while (!views.empty() && !isPlaced(views.rbegin()->first))
        removeCopy(views.rbegin()->first);
}

// Asks only copies that this client runs, not placed objects, and sends nothing for a view that
// writes no values.
void Network::sendStreams() {
    // A copy of the list, because a hook may create or remove objects.
    for (const auto& [id, view] : std::map(views))
        if (view && !isPlaced(id) && view->isMine())
            if (Values values = view->write(); !values.empty())
                stream(id, std::move(values));
}

} // namespace cinder::net
