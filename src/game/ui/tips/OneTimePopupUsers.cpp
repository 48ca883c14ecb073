/*
 * Two components that tie scene objects to one-time pop-ups. One sets its objects by whether the
 * saved game lists its type as shown, and listens for the announcement if it does not. The other
 * asks for a pop-up and passes the answer on as events.
 */
#include "game/ui/tips/OneTimePopupUsers.h"

#include "game/framework/WhenSaveLoaded.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void OneTimePopupGameobjectActivator::Describe(Type<OneTimePopupGameobjectActivator>& description) {
    description.Field("type", &OneTimePopupGameobjectActivator::type).Required();
    description.Field("objectsAfterPopupShown", &OneTimePopupGameobjectActivator::objectsAfterPopupShown);
}

void OneTimePopupGameobjectActivator::OnFirstFrame() {
    // Init reads the list of shown pop-ups from the save, so it has to wait until that is loaded.
    StartRoutine(WhenSaveLoaded({this, &OneTimePopupGameobjectActivator::Init}));
}

bool OneTimePopupGameobjectActivator::HasBeenShown() const {
    return Contains(OfflineDataManager::Instance()->oneTimePopUpShown, static_cast<int>(type));
}

void OneTimePopupGameobjectActivator::Init() {
    objectsAfterPopupShown.ActivateDeactivateObjects(HasBeenShown());
    const auto popUps = OneTimePopUpManagers::Existing();
    // Listens only while there is still something to wait for; a type already shown needs no
    // further change.
    if (popUps && !HasBeenShown()) popUps->OnPopupShown.Add(this, &OneTimePopupGameobjectActivator::PopupShownListener);
}

void OneTimePopupGameobjectActivator::PopupShownListener(OneTimePopUpTypeEnum shown) {
    if (shown != type) return;
    // For a pop-up that opens or queues, TryShowPopUp adds the number to the list before it raises
    // the event, so this already reads true.
    objectsAfterPopupShown.ActivateDeactivateObjects(HasBeenShown());
    OneTimePopUpManagers::Instance()->OnPopupShown.RemoveOwner(this);
}

void ShowOneTimePopupScript::Describe(Type<ShowOneTimePopupScript>& type) {
    type.Field("popupType", &ShowOneTimePopupScript::popupType).Required();
    type.Field("OnPopupClosed", &ShowOneTimePopupScript::OnPopupClosed);
    type.Field("OnNoPopup", &ShowOneTimePopupScript::OnNoPopup);
    type.Operation("TryShowPopup", &ShowOneTimePopupScript::TryShowPopup);
}

// The two callbacks only pass on to the events, so what follows can be set in the scene's data.
void ShowOneTimePopupScript::TryShowPopup() {
    OneTimePopUpManagers::Instance()->TryShowPopUp(popupType, {this, [this] { OnPopupClosed.Raise(); }},
                                                   {this, [this] { OnNoPopup.Raise(); }});
}

}  // namespace pundo
