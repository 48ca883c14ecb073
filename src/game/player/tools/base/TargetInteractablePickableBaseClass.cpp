/*
 * Gives targets their outline, which by default goes on when a matching tool's aim arrives and off
 * when it leaves.
 */
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

#include "engine/render/effects/Outline.h"
#include "game/items/interaction/HoverOutline.h"

namespace pundo {

void TargetInteractablePickableBaseClass::Describe(Type<TargetInteractablePickableBaseClass>& type) {
    type.Field("typeEnum", &TargetInteractablePickableBaseClass::typeEnum);
    type.Field("outline", &TargetInteractablePickableBaseClass::outline);
}

void TargetInteractablePickableBaseClass::OnCreate() {
    // An outline chosen in the field wins over one on the object itself.
    if (!outline) outline = Get<Outline>();
}

void TargetInteractablePickableBaseClass::SetOutline(bool active) {
    SetHoverOutline(outline, active);
}

}  // namespace pundo
