/*
 * Shows a marker on the patch notes until the running version is in the save manager's
 * newUpdatePopupList. Initialize compares the two, and opening the notes adds the version and
 * hides the marker.
 */
#include "game/save/menu/NewUpdatePopupManager.h"

#include "engine/core/Format.h"
#include "engine/scene/Application.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

namespace {

bool HasOpenedNotes() {
    return Contains(OfflineDataManager::Instance()->newUpdatePopupList, NewUpdatePopupManager::GetJoinedCurrVer());
}

}  // namespace

void NewUpdatePopupManager::Describe(Type<NewUpdatePopupManager>& type) {
    type.Field("redIndicator", &NewUpdatePopupManager::redIndicator).Required();
    type.Field("anim", &NewUpdatePopupManager::anim);
    type.Operation("OnClickOpenPatchNotes", &NewUpdatePopupManager::OnClickOpenPatchNotes);
}

std::string NewUpdatePopupManager::GetJoinedCurrVer() {
    auto parts = Split(Application::Options().version, ".");
    // Later numbers are dropped, so going from 2.10.3 to 2.10.4 does not bring the marker back. A
    // version of one number stays whole.
    if (parts.size() > 2) parts.resize(2);
    return Join(parts, ".");
}

bool NewUpdatePopupManager::Initialize() {
    const bool shown = Object()->IsActive() && !HasOpenedNotes();
    ShowMarker(shown);
    return shown;
}

void NewUpdatePopupManager::OnClickOpenPatchNotes() {
    // Keeps a version from entering the list twice.
    if (HasOpenedNotes()) return;
    OfflineDataManager::Instance()->newUpdatePopupList.push_back(GetJoinedCurrVer());
    ShowMarker(false);
}

void NewUpdatePopupManager::ShowMarker(bool shown) {
    redIndicator->SetActive(shown);
    if (anim) anim->SetEnabled(shown);
}

}  // namespace pundo
