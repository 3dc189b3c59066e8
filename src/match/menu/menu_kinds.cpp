/*
 * Registers the menu's components, directly where a header declares them and otherwise through a
 * function of their own file.
 */
#include "match/match_kinds.hpp"

#include "match/menu/chat_system.hpp"
#include "match/menu/fillbar.hpp"
#include "match/menu/loading_screen.hpp"
#include "match/menu/match_menu.hpp"
#include "match/menu/selector.hpp"

namespace cinder::match {

void addMenuKinds(Kinds& kinds) {
    kinds.add<SampleMainMenu>("SampleMainMenu");
    kinds.add<Fillbar>("Fillbar");
    kinds.add<SelectorUI>("SelectorUI");
    kinds.add<ChatSystem>("ChatSystem");
    kinds.add<LoadingScreenManager>("LoadingScreenManager");
    // The picker's and the wardrobe's classes sit in unnamed namespaces, so they cannot be named
    // here.
    addFighterPicker(kinds);
    addRoomBrowser(kinds);
    addCosmetics(kinds);
}

} // namespace cinder::match
