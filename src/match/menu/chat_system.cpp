/*
 * Runs the chat of a room: it subscribes on joining, sends what the player types and adds what
 * arrives to one label. Joining decides whether chat is in use, and the work of each frame depends
 * on that. Chat lines and local notices both pass through `plain`, which escapes and colours them,
 * and then `append`, which trims the label's text.
 */
#include "match/menu/chat_system.hpp"

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/kind.hpp"

namespace cinder::match {
namespace {

// How many lines are asked for when subscribing.
constexpr int historyLines = 5;
/// The whole label is set again for each line, so a flood must not make it grow for ever.
constexpr std::size_t transcriptBytes = 32 * 1024;

// Escaping comes first: markup typed by a player shows as text, while the colour tags put round it
// still work.
std::string plain(std::string_view text, Colour colour) {
    return coloured(escapeMarkup(text), colour);
}

} // namespace

void ChatSystem::describe(Kind<ChatSystem>& kind) {
    kind.field("ourColor", &ChatSystem::ourColor)
        .field("othersColor", &ChatSystem::othersColor)
        .field("ourChatColor", &ChatSystem::ourChatColor)
        .field("othersChatColor", &ChatSystem::othersChatColor)
        .field("positiveNotifColor", &ChatSystem::positiveNotifColor)
        .field("negativeNotifColor", &ChatSystem::negativeNotifColor)
        .field("messageDisplay", &ChatSystem::messageDisplay)
        .field("transcriptView", &ChatSystem::transcriptView)
        .field("input", &ChatSystem::input)
        .field("sendButton", &ChatSystem::sendButton)
        .field("loadingIndicator", &ChatSystem::loadingIndicator)
        .optional("receivedSound", &ChatSystem::receivedSound)
        .handler("SendChatMessage", &ChatSystem::sendChatMessage);
}

void ChatSystem::onJoinedRoom() {
    // Clears what was left from an earlier room, even when chat is switched off.
    messageDisplay->setText("");
    inUse = !network().settings.chatAppId.empty();
    if (inUse)
        network().subscribeToChat(historyLines);
}

void ChatSystem::frame(float) {
    // Without chat, the button and the indicator stay as they are, and Enter sends nothing.
    if (!inUse)
        return;
    sendButton->interactable = network().canChat();
    loadingIndicator->setActive(!network().canChat());
    if (world().get<Input>().pressed(Key::enter))
        sendChatMessage();
}

// The line is shown when it comes back, like anyone else's.
void ChatSystem::sendChatMessage() {
    // Checked here too, because Enter gets here without regard to whether the button can be
    // pressed.
    if (!network().canChat() || input->text().empty())
        return;
    network().say(input->text());
    input->setText("");
}

void ChatSystem::onChat(const std::vector<net::ChatLine>& lines) {
    for (const net::ChatLine& line : lines) {
        const bool ours = line.sender == network().nickname();
        append(plain(line.sender, ours ? ourColor : othersColor) + ": " +
               plain(line.text, ours ? ourChatColor : othersChatColor));
    }
    // One sound for a whole batch, and none for an empty one.
    if (!lines.empty())
        world().get<Audio>().playOnce(receivedSound);
}

void ChatSystem::sendSystemChatMessage(const std::string& message, bool negative) {
    append(plain(message, negative ? negativeNotifColor : positiveNotifColor));
}

// Takes text that is already escaped and coloured, and adds it as it is.
void ChatSystem::append(const std::string& markedUp) {
    std::string transcript = messageDisplay->text() + '\n' + markedUp;
    // Drops the oldest text by bytes, cutting at a line break and not inside a line. At 33000
    // bytes the search starts at byte 232, the excess over 32768; if the next break is at 250, the
    // first 250 bytes go.
    if (transcript.size() > transcriptBytes)
        transcript.erase(0, transcript.find('\n', transcript.size() - transcriptBytes));
    messageDisplay->setText(transcript);
    transcriptView->scrollTo(1);
}

} // namespace cinder::match
