/*
 * Registers the widget classes and their helpers with a `Kinds`, each under a name of its own.
 */
#include "engine/ui/widget_kinds.hpp"

#include "engine/scene/kind.hpp"
#include "engine/ui/bar.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"
#include "engine/ui/widgets.hpp"

namespace cinder {

// The names are plain strings, apart from the classes: renaming a class leaves its registered name
// as it was, while changing a string changes the name that the class is registered under.
void addWidgetKinds(Kinds& kinds) {
    kinds.add<Canvas>("Canvas");
    kinds.add<CanvasGroup>("CanvasGroup");
    kinds.add<Rect>("Rect");
    kinds.add<Layout>("Layout");
    kinds.add<Image>("Image");
    kinds.add<Text>("Text");
    kinds.add<Bar>("Bar");
    kinds.add<Button>("Button");
    kinds.add<Toggle>("Toggle");
    kinds.add<Refusal>("Refusal");
    kinds.add<TextField>("TextField");
    kinds.add<ScrollView>("ScrollView");
    kinds.add<ScrollBar>("ScrollBar");
    kinds.add<InputButton>("InputButton");
    kinds.add<Stick>("Stick");
    kinds.add<DPad>("DPad");
}

} // namespace cinder
