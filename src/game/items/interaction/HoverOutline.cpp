/*
 * Shows or hides an outline and ties it to the player's F1 toggle.
 */
#include "game/items/interaction/HoverOutline.h"

#include "engine/render/effects/Outline.h"
#include "game/player/PlayerScript.h"

namespace pundo {

void SetHoverOutline(Ref<Outline> outline, bool active) {
    if (!outline) return;
    if (const auto player = PlayerScript::Existing()) {
        // Dropping the old handler first keeps repeated hovers from piling up handlers for one
        // outline.
        player->OnF1Toggle.RemoveOwner(outline);
        active = active && player->IsF1ObjActive();
        if (active) player->OnF1Toggle.Add(outline, [outline] { SetHoverOutline(outline, false); });
    }
    outline->SetShown(active);
}

}  // namespace pundo
