/*
 * Shows one tool's icon and name on a button and decides what a click does. RefreshUI may be
 * called again with another tool, since it replaces the click handler along with the looks. A
 * click switches the hand to the tool's slot, closes the open screen and then shows the tool's
 * panel, in that order.
 */
#include "game/player/tools/wheel/ToolsWheelUIGrid.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/tools/ToolPanels.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void ToolsWheelUIGrid::Describe(Type<ToolsWheelUIGrid>& type) {
    using Self = ToolsWheelUIGrid;
    type.Field("rectTransform", &Self::rectTransform).Required();
    type.Field("btn", &Self::btn).Required();
    type.Field("toolIconImg", &Self::toolIconImg).Required();
    type.Field("toolNameText", &Self::toolNameText);
    type.Field("selectedIndicator", &Self::selectedIndicator);
    type.Field("selectedBG", &Self::selectedBG);
    type.Field("selectedColor", &Self::selectedColor);
    type.Field("unSelectedColor", &Self::unSelectedColor);
}

void ToolsWheelUIGrid::RefreshUI(const Sprite& toolIcon, int idx, ToolTypeEnum toolType) {
    toolIconImg->SetSprite(toolIcon);
    if (toolNameText) toolNameText->SetStringID("tool-" + EnumName(toolType));
    // Without this, every refresh would add one more handler, and a click would also switch to the
    // tools shown before.
    btn->onClick.RemoveAll();
    btn->onClick.Add(this, [idx, toolType] {
        PlayerScript::Existing()->pickupScript->TrySwitchItem(idx, true);
        // After the switch, which hides every tool's panel.
        GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
        if (const auto panels = ToolPanels::OfHud()) panels->ActivateToolHUD(toolType);
    });
}

void ToolsWheelUIGrid::SetSelectedIndicator(bool active) {
    if (!selectedIndicator) return;
    selectedIndicator->SetActive(active);
    // The background is recoloured only on a button that also has an indicator.
    if (selectedBG) selectedBG->SetColor(active ? selectedColor : unSelectedColor);
}

}  // namespace pundo
