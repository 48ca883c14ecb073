/*
 * Looks up the trash bag's display through the HUD's tool panels, and gives null when the panels,
 * the bag's panel or the component on it is absent.
 */
#include "game/player/tools/trash/HUDTrashBag.h"

#include "game/player/tools/ToolPanels.h"

namespace pundo {

void TrashBagBar::Describe(Type<TrashBagBar>& type) {
    type.Base<GradientBar>();
}

void HUDTrashBag::Describe(Type<HUDTrashBag>& type) {
    type.Field("bar", &HUDTrashBag::bar).Required();
}

Ref<HUDTrashBag> HUDTrashBag::Find() {
    const auto panels = ToolPanels::OfHud();
    const Ref<SceneObject> panel = panels ? panels->GetToolHUD(ToolTypeEnum::TrashBag) : nullptr;
    return panel ? panel->Get<HUDTrashBag>() : nullptr;
}

}  // namespace pundo
