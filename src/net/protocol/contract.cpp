/*
 * Decides which properties and remote calls the rules of a match allow, by looking them up in
 * constant tables. A key must match a row in both name and value type; a call must match in name,
 * target, arguments and kind of object, and then come from the right sender. Whatever finds no row
 * is refused, so a new key or call needs a row here before it can pass. The functions keep no
 * state and judge a room only by what they are given.
 */
#include "net/protocol/contract.hpp"

#include <span>

namespace cinder::net {
namespace {

// Drops the type parameter of `Key`, so that keys of different types fit into one array. The type
// survives only inside the function behind `holdsType`.
struct KeyRule {
    template <class T>
    constexpr KeyRule(Key<T> key)
        : word(key.word), numbered(key.number.has_value()),
          holdsType([](const Property& value) { return std::holds_alternative<T>(value); }) {}

    bool names(std::string_view key) const {
        // A plain key has to match whole. A numbered one needs its word and one or two digits:
        // "NextWeaponSpawn7" and "NextWeaponSpawn42" pass, "NextWeaponSpawn" and
        // "NextWeaponSpawn100" do not.
        if (!numbered || !key.starts_with(word))
            return !numbered && key == word;
        const std::string_view number = key.substr(word.size());
        return (number.size() == 1 || number.size() == 2) && number.find_first_not_of("0123456789") == number.npos;
    }

    std::string_view word;
    bool numbered;
    bool (*holdsType)(const Property&);
};

// The slot 0 given to the last two rows is not kept, only that there is a number, so each row
// covers every slot.
constexpr KeyRule roomKeys[] = {
    keys::isInMatchmaking,
    keys::map,
    keys::started,
    keys::customAllowBots,
    keys::botNames,
    keys::botScores,
    keys::botCharacters,
    keys::gameStartsIn,
    keys::gameStartTime,
    keys::rankings,
    keys::draw,
    keys::nextWeaponSpawn(0),
    keys::nextPowerUpSpawn(0),
};
constexpr KeyRule lobbyKeys[] = {keys::map, keys::isInMatchmaking};
constexpr KeyRule playerKeys[] = {keys::score, keys::kills, keys::deaths, keys::otherScore, keys::character};
// A subset of `playerKeys`, without kills, deaths and other score.
constexpr KeyRule ownKeys[] = {keys::score, keys::character};

bool isAmong(std::span<const KeyRule> rules, const std::pair<const std::string, Property>& entry) {
    return std::ranges::any_of(
        rules, [&](const KeyRule& rule) { return rule.names(entry.first) && rule.holdsType(entry.second); });
}

// An empty set of properties passes.
bool areAmong(std::span<const KeyRule> rules, const Properties& properties) {
    return std::ranges::all_of(properties.entries, [&](const auto& entry) { return isAmong(rules, entry); });
}

enum class Sender {
    owner, ///< whoever runs the object
    master,
    participant, ///< whoever runs the participant that the first argument names
    anyone,
};

enum class On { created, placed };

// Reduces the argument types of a `Call` to one function, `takes`, which tells whether a list of
// values unpacks into them.
struct CallRule {
    template <class... Arguments>
    constexpr CallRule(Call<Arguments...> call, Target target, Sender sender, On on = On::created)
        : name(call.name), target(target), sender(sender), on(on),
          takes([](const Values& values) { return unpack<Arguments...>(values).has_value(); }) {}

    std::string_view name;
    Target target;
    Sender sender;
    On on;
    bool (*takes)(const Values&);
};

// Name and target together pick the row, so one call can have different senders: `UpdateOthers` to
// `all` is the owner's, to `others` anyone's. The search stops at the first match, so a second row
// with the same pair would never be reached.
constexpr CallRule callRules[] = {
    {calls::Hurt, Target::allKept, Sender::participant},   // shots and blasts
    {calls::Hurt, Target::all, Sender::participant},       // melee
    {calls::UpdateOthers, Target::all, Sender::owner},     // on dying
    {calls::UpdateOthers, Target::others, Sender::anyone}, // after a power-up
    {calls::TriggerDeadZone, Target::all, Sender::owner},
    {calls::Shoot, Target::all, Sender::owner},
    {calls::ThrowGrenade, Target::all, Sender::owner},
    {calls::MeleeAttack, Target::all, Sender::owner},
    {calls::GrabWeapon, Target::allViaServer, Sender::master},
    {calls::ReceivePowerUp, Target::allViaServer, Sender::master},
    {calls::Emote, Target::all, Sender::owner},
    {calls::CollisionSound, Target::all, Sender::owner},
    {calls::Explode, Target::all, Sender::owner},
    {calls::Picked, Target::all, Sender::master},          // a weapon
    {calls::Picked, Target::allViaServer, Sender::master}, // a power-up
    {calls::Jumped, Target::all, Sender::anyone, On::placed},
    {calls::TriggerPortal, Target::all, Sender::participant, On::placed},
};

// With `maxPlayers` 4, participant 2 is run by actor 2, while participants from 4 up are bots and
// run by the master.
bool runsParticipant(int actor, int participant, const RoomState& room) {
    return actor == (participant >= botId(0, room.maxPlayers) ? room.master : participant);
}

} // namespace

bool areRoomKeys(const Properties& properties) {
    return areAmong(roomKeys, properties);
}

bool arePlayerKeys(const Properties& properties) {
    return areAmong(playerKeys, properties);
}

bool anyoneMayWrite(const Properties& changes, const RoomState& room) {
    // Anyone may start the clock after a change of master. Ending it early falls to the last player, who is master.
    return changes.entries.size() == 1 && changes.has(keys::gameStartTime) && !room.properties.has(keys::gameStartTime);
}

bool mayWriteOwn(const Properties& changes) {
    return areAmong(ownKeys, changes);
}

// A lobby key whose value has the wrong type is left out as well.
Properties shownInLobby(const Properties& properties) {
    Properties shown;
    for (const auto& entry : properties.entries)
        if (isAmong(lobbyKeys, entry))
            shown.entries.insert(entry);
    return shown;
}

bool mayCall(const RemoteCall& call, int sender, int owner, const RoomState& room) {
    const CallRule* rule = std::ranges::find_if(
        callRules, [&](const CallRule& row) { return row.name == call.name && row.target == call.target; });
    // The arguments must be checked before the sender. The `participant` case below reads the
    // first one as an int, so each row with that sender needs a call whose first argument is an
    // int.
    if (rule == std::end(callRules) || !rule->takes(call.arguments) ||
        isPlaced(call.object) != (rule->on == On::placed))
        return false;
    switch (rule->sender) {
    case Sender::owner: return sender == room.runner(owner);
    case Sender::master: return sender == room.master;
    case Sender::participant: return runsParticipant(sender, std::get<int>(call.arguments.front()), room);
    case Sender::anyone: break;
    }
    return true;
}

} // namespace cinder::net
