/*
 * Gives a tab its selected or unselected look and raises the matching event. SetSelected goes
 * through the virtual TabSelected and TabUnSelected, so a derived tab's overrides run too, and
 * both base versions end in Wear for the look. No selected flag is kept: a repeated call applies
 * the look and raises the event again, and the owner has to remember which tab is selected.
 */
#include "game/ui/widgets/UITabButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void UITabButton::Describe(Type<UITabButton>& type) {
    type.Field("buttonBase", &UITabButton::buttonBase);
    type.Field("icon", &UITabButton::icon);
    type.Field("text", &UITabButton::text);
    type.Field("tabIndex", &UITabButton::tabIndex);
    // The colours start from palette names when the tab is constructed; these fields let data
    // replace them for a single tab.
    type.Field("tabSelectedColor", &UITabButton::tabSelectedColor);
    type.Field("tabUnselectedColor", &UITabButton::tabUnselectedColor);
    type.Field("iconSelectedColor", &UITabButton::iconSelectedColor);
    type.Field("iconUnselectedColor", &UITabButton::iconUnselectedColor);
    type.Field("textSelectedColor", &UITabButton::textSelectedColor);
    type.Field("textUnselectedColor", &UITabButton::textUnselectedColor);
    type.Field("activateOnSelected", &UITabButton::activateOnSelected);
    type.Field("onTabSelected", &UITabButton::onTabSelected);
    type.Field("onTabUnselected", &UITabButton::onTabUnselected);
    type.Operation("TabSelected", &UITabButton::TabSelected);
    type.Operation("TabUnSelected", &UITabButton::TabUnSelected);
}

void UITabButton::TabSelected() {
    Wear(true);
    // Raised last, so listeners find the tab already in its new look. An override that skips the
    // base method loses both the look and the event.
    onTabSelected.Raise();
}

void UITabButton::TabUnSelected() {
    Wear(false);
    onTabUnselected.Raise();
}

Ref<Button> UITabButton::GetButton() const {
    return Get<Button>();
}

void UITabButton::Wear(bool selected) {
    // Base, icon and text are each optional, so a tab with only an icon works.
    if (buttonBase) buttonBase->SetColor(selected ? tabSelectedColor : tabUnselectedColor);
    if (icon) icon->SetColor(selected ? iconSelectedColor : iconUnselectedColor);
    if (text) text->SetColor(selected ? textSelectedColor : textUnselectedColor);
    activateOnSelected.ActivateDeactivateObjects(selected);
}

}  // namespace pundo
