#include "game/items/interaction/HoverOutline.h"

#include "engine/render/effects/Outline.h"

namespace pundo {

void SetHoverOutline(Ref<Outline> outline, bool active) {
    if (!outline) return;
    // TODO(player): when a PlayerScript exists: OnF1Toggle.RemoveOwner(outline); if active, return unless
    // IsF1ObjActive, else listen to OnF1Toggle and SetHoverOutline(outline, false) when it carries false
    outline->SetShown(active);
}

}  // namespace pundo
