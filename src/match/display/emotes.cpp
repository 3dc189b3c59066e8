/*
 * Shows emotes in a bubble that follows its fighter, and offers them in a touch menu. The menu
 * makes one button for each picture of an `EmotePopup`, and a pressed button sends its index to
 * the game manager and folds the menu. That index is also what `show` takes to find the picture,
 * so the order of `emotes` ties the two together.
 */
#include "match/display/emotes.hpp"

#include "engine/render/screen.hpp"
#include "match/rules/game_manager.hpp"

namespace cinder::match {

void EmotePopup::describe(Kind<EmotePopup>& kind) {
    kind.required("emotes", &EmotePopup::emotes)
        .field("coolDown", &EmotePopup::coolDown)
        .field("duration", &EmotePopup::duration)
        .field("followOffset", &EmotePopup::followOffset)
        .field("screenBound", &EmotePopup::screenBound)
        .field("rootFlipper", &EmotePopup::rootFlipper)
        .field("emoteRend", &EmotePopup::emoteRend)
        .field("anim", &EmotePopup::anim);
}

void EmotePopup::show(int emote) {
    rootFlipper->hide(); // Its animation starts afresh.
    rootFlipper->show();
    anim->setBool("close", false);
    emoteRend->picture = emotes.at(static_cast<std::size_t>(emote));
    // The cool-down and the duration run separately. With the defaults of 2 and 3 seconds, the
    // popup is ready again a second before the bubble is told to close.
    curCD = coolDown;
    cancelScheduled("DoneShow"); // The last emote's would cut this one short.
    schedule(duration, "DoneShow", [this] { anim->setBool("close", true); });
}

void EmotePopup::frame(float dt) {
    // Counted before the return below, so that the popup also gets ready while its bubble is
    // hidden.
    if (curCD > 0)
        curCD -= dt;
    if (!owner || !rootFlipper->active())
        return;
    if (!owner->isPlayerOurs())
        turnInwards();
    // The scale is 1 or -1 across, which mirrors the offset along with the bubble: an offset of
    // 1.5 puts it 1.5 to the left when flipped.
    object().setPosition(owner->seenPosition() + Vec2{followOffset.x * rootFlipper->scale().x, followOffset.y});
}

// The bubble opens towards the middle of the screen. Its picture is flipped against that, and so always reads the same.
void EmotePopup::turnInwards() {
    // On a screen 1920 wide with a `screenBound.x` of 120, the border between the sides is at 900.
    const bool onTheLeft = centreOnScreen(owner->object()).x < (world().get<Screen>().size.x - screenBound.x) / 2;
    rootFlipper->setScale({onTheLeft ? 1 : -1, 1});
    emoteRend->flipX = onTheLeft;
    emoteRend->flipY = true;
}

void SampleEmoteMobileItem::describe(Kind<SampleEmoteMobileItem>& kind) {
    kind.field("spriteImage", &SampleEmoteMobileItem::spriteImage).handler("Select", &SampleEmoteMobileItem::select);
}

void SampleEmoteMobileItem::init(int id, const EmotePopup& emoteSource) {
    emoteID = id;
    spriteImage->picture = emoteSource.emotes.at(static_cast<std::size_t>(id));
}

void SampleEmoteMobileItem::select() {
    GameManager::of(*this).doEmote(emoteID);
    // A row's own calls cannot reach the menu outside its template.
    if (auto* menu = object().findAbove<SampleEmoteMobileMenu>())
        menu->toggleMenu();
}

void SampleEmoteMobileMenu::describe(Kind<SampleEmoteMobileMenu>& kind) {
    kind.field("list", &SampleEmoteMobileMenu::list).field("emoteSource", &SampleEmoteMobileMenu::emoteSource);
    List::describe(kind, &SampleEmoteMobileMenu::items, "content", "templateEmoteItem");
    kind.handler("ToggleMenu", &SampleEmoteMobileMenu::toggleMenu);
}

void SampleEmoteMobileMenu::start() {
    // The buttons are made once, from the pictures present at this point.
    for (int id = 0; id < emoteSource->emoteCount(); ++id)
        items.add<SampleEmoteMobileItem>().init(id, *emoteSource);
}

} // namespace cinder::match
