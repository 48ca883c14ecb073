#include "game/player/tools/trash/HUDTrashBag.h"

#include "game/player/tools/ToolTypeEnum.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

void TrashBagBar::Describe(Type<TrashBagBar>& type) {
    type.Base<GradientBar>();
}

void HUDTrashBag::Describe(Type<HUDTrashBag>& type) {
    type.Field("bar", &HUDTrashBag::bar).Required();
}

Ref<HUDTrashBag> HUDTrashBag::Find() {
    const auto hud = GameHud::Existing();
    const Ref<SceneObject> panel = hud ? hud->GetToolHUD(ToolTypeEnum::TrashBag) : nullptr;
    return panel ? panel->Get<HUDTrashBag>() : nullptr;
}

}  // namespace pundo
