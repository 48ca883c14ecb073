/*
 * Switches the radio on or off and keeps the choice as one saved marker, whose absence means on.
 * OnFirstFrame reads the marker and calls Play or Pause, so a restored state goes through the same
 * steps as a later switch.
 */
#include "game/business_day/extras/RadioSaveScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/customisation/decor/ChangeMaterialScript.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedMarkers.h"

namespace pundo {
namespace {

constexpr const char* kOffMarker = "radioOff";

}  // namespace

void RadioSaveScript::Describe(Type<RadioSaveScript>& type) {
    using Self = RadioSaveScript;
    type.Field("audioSource", &Self::audioSource).Required();
    type.Field("interactionPlayObj", &Self::interactionPlayObj).Required();
    type.Field("interactionPauseObj", &Self::interactionPauseObj).Required();
    type.Field("radioAnim", &Self::radioAnim).Required();
    type.Field("changeMaterialOn", &Self::changeMaterialOn).Required();
    type.Field("changeMaterialOff", &Self::changeMaterialOff).Required();
    type.Operation("Play", &Self::Play);
    type.Operation("Pause", &Self::Pause);
}

void RadioSaveScript::OnFirstFrame() {
    // Read before the game is initialised, the marker could seem absent, and the radio would come
    // on against the player's choice.
    GameManager::WaitUntilInitialize({this, [this] { SavedMarkers::Has(kOffMarker) ? Pause() : Play(); }});
}

void RadioSaveScript::Play() {
    audioSource->Unpause();
    // Unpausing resumes a paused track, but a source that has not played yet stays silent and is
    // started here.
    if (!audioSource->IsPlaying()) audioSource->Play();
    ShowState(true);
    SavedMarkers::Remove(kOffMarker);
}

void RadioSaveScript::Pause() {
    audioSource->Pause();
    ShowState(false);
    SavedMarkers::AddOnce(kOffMarker);
}

void RadioSaveScript::ShowState(bool on) {
    // Each interaction offers the opposite of the current state, so just one of the two is active.
    interactionPlayObj->SetActive(!on);
    interactionPauseObj->SetActive(on);
    radioAnim->SetTrigger(on ? "isOn" : "isOff");
    (on ? changeMaterialOn : changeMaterialOff)->ChangeMaterial();
}

}  // namespace pundo
