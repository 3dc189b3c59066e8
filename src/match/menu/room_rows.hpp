#pragma once

#include "common/translated.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "match/lobby/connector.hpp"

namespace cinder::match {

/// One room of the browser's list.
class RoomItem : public Component {
public:
    static void describe(Kind<RoomItem>& kind);

    void set(const net::RoomListing& room);

private:
    void join() { world().single<Connector>()->joinCustomGame(info); }

    net::RoomListing info;
    Translated openStatus, closedStatus;
    Ref<Text> statusText, nameText, mapText, playerNumberText;
    Ref<Button> joinBTN;
};

/// One player of the room panel's list.
class CustomGamePlayerItem : public Component {
public:
    static void describe(Kind<CustomGamePlayerItem>& kind);

    void set(const net::Player& player);

private:
    void kick() { world().get<net::Network>().kick(actor); }

    int actor = 0;
    Colour ownerColor; ///< Of the local player's name.
    Ref<Object> hostIndicator, kickBTN;
    Ref<Text> playerNameText;
};

} // namespace cinder::match
