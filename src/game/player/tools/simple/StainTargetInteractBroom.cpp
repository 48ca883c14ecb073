/*
 * Gives a stain a random sprite and an enabled collider each time it is switched on; a stroke
 * switches it off, tells the listeners and adds to a statistic.
 */
#include "game/player/tools/simple/StainTargetInteractBroom.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/progression/Ledger.h"

namespace pundo {

void StainTargetInteractBroom::Describe(Type<StainTargetInteractBroom>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("OnCleaned", &StainTargetInteractBroom::OnCleaned);
    type.Field("icon", &StainTargetInteractBroom::icon);
    type.Field("iconsSprites", &StainTargetInteractBroom::iconsSprites);
}

void StainTargetInteractBroom::OnEnable() {
    if (icon && !iconsSprites.empty()) icon->SetSprite(Random::Pick(iconsSprites));
    if (const auto collider = Get<Collider>()) collider->SetEnabled(true);
}

void StainTargetInteractBroom::Interacted(const ToolStroke&) {
    SetActive(false);
    OnCleaned.Raise();
    // Without this, a stain that is switched on again would also notify the listeners of its
    // earlier use.
    OnCleaned.RemoveAll();
    Ledger::AddStat(BusinessStatTypeEnum::TrashBagUsed);
}

}  // namespace pundo
