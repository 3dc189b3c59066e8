#pragma once

#include "engine/scene/kind.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"

namespace cinder::match {

/// The front of the online mode: the nickname, the quick match and the message pop-up. Its object must stay shown.
class SampleMainMenu : public Component {
public:
    static void describe(Kind<SampleMainMenu>& kind);

    void start() override;
    void frame(float) override;

    // For the fighter picker.
    Ref<Object> characterSelectionPanel;
    Ref<Image> characterIconPresenter;

private:
    void setPlayerName();
    void findMatch();
    void dismissMessage() { messagePopupObj->hide(); }

    Ref<TextField> playerNameInput;
    Ref<Text> matchmakingPlayerCountText, messagePopupText;
    Ref<Object> findingMatchPanel, loadingPanel, messagePopupObj;
};

} // namespace cinder::match
