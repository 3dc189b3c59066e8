#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"
#include "net/scene/network_component.hpp"

namespace cinder::match {

/// The chat of the room that the player is in, as one growing label. Whatever it shows is plain text.
class ChatSystem : public net::NetworkComponent {
public:
    static void describe(Kind<ChatSystem>& kind);

    /// A notice that only the local player sees.
    void sendSystemChatMessage(const std::string& message, bool negative);

    void frame(float) override;
    void onJoinedRoom() override;
    void onChat(const std::vector<net::ChatLine>& lines) override;

private:
    void sendChatMessage();
    void append(const std::string& markedUp);

    Colour ourColor, othersColor; ///< Of names.
    Colour ourChatColor, othersChatColor;
    Colour positiveNotifColor, negativeNotifColor;
    Ref<Text> messageDisplay;
    Ref<ScrollView> transcriptView;
    Ref<TextField> input;
    Ref<Button> sendButton;
    Ref<Object> loadingIndicator;
    Sound receivedSound;

    bool inUse = false; ///< It has been in a room, with the chat switched on.
};

} // namespace cinder::match
