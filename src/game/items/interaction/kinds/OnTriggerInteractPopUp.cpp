/*
 * Opens a pop-up window with the configured content once the base interaction has run. The content
 * also says whether all of its pages must be seen before the window can be closed.
 */
#include "game/items/interaction/kinds/OnTriggerInteractPopUp.h"

#include "engine/data/Type.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

void OnTriggerInteractPopUp::Describe(Type<OnTriggerInteractPopUp>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("popUpContent", &OnTriggerInteractPopUp::popUpContent);
    type.Field("popupType", &OnTriggerInteractPopUp::popupType);
}

void OnTriggerInteractPopUp::Execute() {
    TriggerEventBaseClass::Execute();
    UIUtilityManager::Instance()->ShowPopUpWindow(popupType, popUpContent.PopUpContent(), {}, true,
                                                  popUpContent.allPagesNeedToBeSeenToClose);
}

}  // namespace pundo
