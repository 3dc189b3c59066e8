/*
 * Fills the rows of the room browser's two lists. Each set() also keeps what the row's button
 * needs later, the listing or the actor number, so Join and Kick act on the row as it was last
 * filled.
 */
#include "match/menu/room_rows.hpp"

namespace cinder::match {

void RoomItem::describe(Kind<RoomItem>& kind) {
    kind.field("openStatus", &RoomItem::openStatus)
        .field("closedStatus", &RoomItem::closedStatus)
        .field("statusText", &RoomItem::statusText)
        .field("nameText", &RoomItem::nameText)
        .field("mapText", &RoomItem::mapText)
        .field("playerNumberText", &RoomItem::playerNumberText)
        .field("joinBTN", &RoomItem::joinBTN)
        .handler("Join", &RoomItem::join);
}

void RoomItem::set(const net::RoomListing& room) {
    info = room;
    statusText->setText((room.open ? openStatus : closedStatus).in(world()));
    // Other players choose this text, so its markup is escaped to show as plain characters.
    nameText->setText(escapeMarkup(room.name));
    mapText->setText(world().single<Connector>()->mapName(room.properties));
    playerNumberText->setText(fmt::format("{}/{}", room.playerCount, room.maxPlayers));
    // A closed room stays in the list, but cannot be joined from it.
    joinBTN->interactable = room.open;
}

void CustomGamePlayerItem::describe(Kind<CustomGamePlayerItem>& kind) {
    kind.field("ownerColor", &CustomGamePlayerItem::ownerColor)
        .field("hostIndicator", &CustomGamePlayerItem::hostIndicator)
        .field("playerNameText", &CustomGamePlayerItem::playerNameText)
        .field("kickBTN", &CustomGamePlayerItem::kickBTN)
        .handler("Kick", &CustomGamePlayerItem::kick);
}

void CustomGamePlayerItem::set(const net::Player& player) {
    const net::Network& network = world().get<net::Network>();
    const bool local = player.actor == network.actor();
    actor = player.actor;
    playerNameText->setText(escapeMarkup(player.nickname));
    // The colour is never set back, so a row must not be refilled for another player. The list
    // makes new ones instead.
    if (local)
        playerNameText->colour = ownerColor;
    hostIndicator->setActive(actor == network.room().master);
    // Only the master sees this button, and not on their own row.
    kickBTN->setActive(network.isMaster() && !local);
}

} // namespace cinder::match
