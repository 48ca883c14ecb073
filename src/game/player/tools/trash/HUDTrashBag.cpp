#include "game/player/tools/trash/HUDTrashBag.h"

#include "game/player/tools/ToolTypeEnum.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void TrashBagBar::Describe(Type<TrashBagBar>& type) {
    type.Base<GradientBar>();
}

void HUDTrashBag::Describe(Type<HUDTrashBag>& type) {
    type.Field("bar", &HUDTrashBag::bar).Required();
}

Ref<HUDTrashBag> HUDTrashBag::Find() {
    const auto screens = GameUIScreensManager::Existing();
    const Ref<SceneObject> panel = screens ? screens->GetToolHUD(ToolTypeEnum::TrashBag) : nullptr;
    return panel ? panel->Get<HUDTrashBag>() : nullptr;
}

}  // namespace pundo
