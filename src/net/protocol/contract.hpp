#pragma once

#include "net/protocol/messages.hpp"

/// What the clients of a match agree on: the keys of rooms and players, and the remote calls. contract.cpp says who
/// may write and send each. The server passes on nothing else, so a receiver can trust a value's type and a call's
/// sender. Whether an index means something in its map or roster is for the receiver to check.
namespace cinder::net {

namespace keys {
// Of a room.
constexpr Key<bool> isInMatchmaking{"isInMatchmaking"}; ///< a quick match, not a custom room; shown in the lobby
constexpr Key<int> map{"map"};                          ///< index of the arena; shown in the lobby
constexpr Key<bool> started{"started"};
constexpr Key<bool> customAllowBots{"customAllowBots"};
constexpr Key<std::vector<std::string>> botNames{"botNames"};
constexpr Key<std::vector<glm::vec3>> botScores{"botScores"}; ///< kills, deaths and other score of each bot
constexpr Key<std::vector<int>> botCharacters{"botCharacters"};
constexpr Key<double> gameStartsIn{"gameStartsIn"};           ///< network time at which the countdown ends
constexpr Key<double> gameStartTime{"gameStartTime"};         ///< network time the match counts from; 0 ends it at once
constexpr Key<std::vector<std::string>> rankings{"rankings"}; ///< names, best first
constexpr Key<bool> draw{"draw"};
/// Slots go from 0 to 99.
constexpr Key<double> nextWeaponSpawn(int slot) {
    return {"NextWeaponSpawn", slot};
}
constexpr Key<double> nextPowerUpSpawn(int slot) {
    return {"NextPowerUpSpawn", slot};
}

// Of a player.
constexpr Key<int> score{"score"}; ///< readiness: -1 until its match scene has started
constexpr Key<int> kills{"kills"};
constexpr Key<int> deaths{"deaths"};
constexpr Key<int> otherScore{"otherScore"};
constexpr Key<int> character{"character"};
} // namespace keys

/// The name of a remote call and the types of its arguments.
template <class... Arguments>
struct Call {
    std::string_view name;
};

namespace calls {
// On a fighter.
constexpr Call<int, int, bool> Hurt{"Hurt"};                  ///< from participant, weapon id or damage, is a weapon id
constexpr Call<int, int> UpdateOthers{"UpdateOthers"};        ///< health, shield
constexpr Call<glm::vec2> TriggerDeadZone{"TriggerDeadZone"}; ///< position
constexpr Call<glm::vec3, glm::vec2, glm::vec2> Shoot{"Shoot"}; ///< aim, position, velocity
constexpr Call<> ThrowGrenade{"ThrowGrenade"};
constexpr Call<> MeleeAttack{"MeleeAttack"};
constexpr Call<int, int> GrabWeapon{"GrabWeapon"};         ///< id, slot with a fixed item or -1
constexpr Call<int, int> ReceivePowerUp{"ReceivePowerUp"}; ///< id, slot with a fixed item or -1
constexpr Call<int> Emote{"Emote"};
// On a grenade.
constexpr Call<> CollisionSound{"CollisionSound"};
constexpr Call<> Explode{"Explode"};
// On a pickup.
constexpr Call<> Picked{"Picked"};
// On a jump pad and on a portal, which are placed in the map.
constexpr Call<> Jumped{"Jumped"};
constexpr Call<int> TriggerPortal{"TriggerPortal"}; ///< participant
} // namespace calls

constexpr int streamsPerSecond = 16;

/// A human's participant id is its actor number. Bots come after the highest that the room can give.
constexpr int botId(int botIndex, int maxPlayers) {
    return botIndex + maxPlayers;
}

/// Whether every key is one of a room's, or of a player's, with a value of that key's type.
bool areRoomKeys(const Properties& properties);
bool arePlayerKeys(const Properties& properties);

/// Whether a player who is not the master may make these changes to the room.
bool anyoneMayWrite(const Properties& changes, const RoomState& room);
/// Whether a player who is not the master may make these changes to its own properties: its figures are the master's.
bool mayWriteOwn(const Properties& changes);

/// Those of a room's properties that its listing shows.
Properties shownInLobby(const Properties& properties);

/// Whether the call has the right arguments and target, and is `sender`'s to make on an object of `owner`.
bool mayCall(const RemoteCall& call, int sender, int owner, const RoomState& room);

} // namespace cinder::net
