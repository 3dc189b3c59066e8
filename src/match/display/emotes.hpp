#pragma once

#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "match/fighter/player_controller.hpp"
#include "match/list.hpp"

namespace cinder::match {

/// The speech bubble that shows a fighter's emote.
class EmotePopup : public EmoteBubble {
public:
    static void describe(Kind<EmotePopup>& kind);

    int emoteCount() const override { return static_cast<int>(emotes.size()); }
    bool isReady() const override { return curCD <= 0; }
    void show(int emote) override;

    void wake() override { rootFlipper->hide(); }
    void frame(float dt) override;

    std::vector<Picture> emotes;

private:
    void turnInwards();

    float coolDown = 2, duration = 3;
    Vec2 followOffset{0}, screenBound{0};
    Ref<Object> rootFlipper;
    Ref<Sprite> emoteRend;
    Ref<Animator> anim; ///< Has the bool "close".
    float curCD = 0;
};

/// One button of the emote menu.
class SampleEmoteMobileItem : public Component {
public:
    static void describe(Kind<SampleEmoteMobileItem>& kind);

    void init(int id, const EmotePopup& emoteSource);

private:
    void select();

    int emoteID = 0;
    Ref<Image> spriteImage;
};

/// The emotes as a menu that folds out, for a touch screen.
class SampleEmoteMobileMenu : public Component {
public:
    static void describe(Kind<SampleEmoteMobileMenu>& kind);

    void start() override;
    void toggleMenu() { list->setActive(!list->active()); }

private:
    Ref<Object> list;
    Ref<EmotePopup> emoteSource;
    List items;
};

} // namespace cinder::match
