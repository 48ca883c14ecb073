/*
 * Switches the HUD between tools so that only panels of one tool type show at a time. The listed
 * panels are hidden on the first frame, and each activation hides them all again before it shows
 * the matching ones, so a caller need not switch the previous tool off. A hotbar slot is first
 * turned into a tool type through ToolsManager.
 */
#include "game/player/tools/ToolPanels.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/player/tools/ToolsManager.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

void ToolHUDContainer::Describe(Type<ToolHUDContainer>& type) {
    type.Field("toolType", &ToolHUDContainer::toolType).Required();
    type.Field("hudPanel", &ToolHUDContainer::hudPanel).Required();
}

void ToolPanels::Describe(Type<ToolPanels>& type) {
    type.Field("toolHUDPanels", &ToolPanels::toolHUDPanels);
}

Ref<ToolPanels> ToolPanels::OfHud() {
    const auto hud = GameHud::Existing();
    return hud ? hud->Object()->Get<ToolPanels>() : nullptr;
}

void ToolPanels::OnFirstFrame() {
    DeactivateAllToolHUDs();
}

Ref<SceneObject> ToolPanels::GetToolHUD(ToolTypeEnum toolType) const {
    const ToolHUDContainer* container = FindBy(toolHUDPanels, &ToolHUDContainer::toolType, toolType);
    return container ? container->hudPanel : nullptr;
}

void ToolPanels::DeactivateAllToolHUDs() {
    for (const ToolHUDContainer& container : toolHUDPanels) {
        if (container.hudPanel) container.hudPanel->SetActive(false);
    }
}

void ToolPanels::ActivateToolHUD(ToolTypeEnum toolType) {
    DeactivateAllToolHUDs();
    // Goes through the whole list, so two entries with the same type both show.
    for (const ToolHUDContainer& container : toolHUDPanels) {
        if (container.toolType == toolType && container.hudPanel) container.hudPanel->SetActive(true);
    }
}

void ToolPanels::ActivateToolHUD(int hotbarSlot) {
    const auto tools = ToolsManager::Existing();
    const ToolsContainerClass* tool = tools ? tools->GetToolContainer(hotbarSlot) : nullptr;
    // A slot without a tool, or a scene without a ToolsManager, ends with all panels hidden.
    tool ? ActivateToolHUD(tool->typeEnum) : DeactivateAllToolHUDs();
}

}  // namespace pundo
