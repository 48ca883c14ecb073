/*
 * Passes a stroke's amount to the listeners of OnInteract, unless a minimum tier is asked for and
 * not met; then the stroke is refused with a popup and no event is raised.
 */
#include "game/player/tools/simple/GuntingInteractable.h"

#include "game/framework/localisation/Localize.h"
#include "game/player/tools/ToolsManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void GuntingInteractable::Describe(Type<GuntingInteractable>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("useMinLevel", &GuntingInteractable::useMinLevel);
    type.Field("minLevelToolType", &GuntingInteractable::minLevelToolType);
    type.Field("minToolLevelToInteract", &GuntingInteractable::minToolLevelToInteract);
    type.Field("OnInteract", &GuntingInteractable::OnInteract);
}

void GuntingInteractable::Interacted(const ToolStroke& stroke) {
    // The tier checked is that of minLevelToolType, whichever tool made the stroke.
    if (useMinLevel && ToolsManager::Instance()->GetToolCurrTier(minLevelToolType) < minToolLevelToInteract) {
        // Tiers count from 0 but the popup counts from 1, so a needed tier of 2 reads as 3.
        const Substitutions needs{{"{tool-name}", Localize("tool-" + EnumName(minLevelToolType))},
                                  {"{min-level}", minToolLevelToInteract + 1}};
        return Refuse("popup-tool-level-not-met", {.substituteText = needs});
    }
    // A stroke without an amount still raises the event, with 0.
    OnInteract.Raise(stroke.amount.value_or(0));
}

}  // namespace pundo
