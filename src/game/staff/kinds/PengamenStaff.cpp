/*
 * Runs a performer that stays at one spot, plays a looping song and supplies patience and rating
 * increases while at work. It has no separate phase for resting: it sits down within Idle, so
 * whatever asks if it is at work must test both the phase and isResting. Items from the player
 * come in through two operations: one changes the song for a time, the other sets a saved marker
 * that changes the pose and the objects shown.
 */
#include "game/staff/kinds/PengamenStaff.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedMarkers.h"

namespace pundo {

void PengamenStaff::Describe(Type<PengamenStaff>& type) {
    using Self = PengamenStaff;
    type.Base<BusinessStaffBaseClass>();
    type.Field("activeDuringIdle", &Self::activeDuringIdle);
    type.Field("activeAfterGivenGuitar", &Self::activeAfterGivenGuitar);
    // Required because GiveCabeDaun and GiveGitar read the ids of these items without testing the
    // references, as SetSong does with audioSource.
    type.Field("cabeItem", &Self::cabeItem).Required();
    type.Field("daunItem", &Self::daunItem).Required();
    type.Field("gitarItem", &Self::gitarItem).Required();
    type.Field("audioSource", &Self::audioSource).Required();
    type.Field("normalSongAudioId", &Self::normalSongAudioId).Names("sound");
    type.Field("cabeSongAudioId", &Self::cabeSongAudioId).Names("sound");
    type.Field("daunSongAudioId", &Self::daunSongAudioId).Names("sound");
    type.Operation("GiveCabeDaun", &Self::GiveCabeDaun);
    type.Operation("GiveGitar", &Self::GiveGitar);
}

void PengamenStaff::InitFSM() {
    BusinessStaffBaseClass::InitFSM();
    using Self = PengamenStaff;
    _fsm.Initialize(this, {
                              {Phase::Idle, &Self::IdleEnter, nullptr, &Self::IdleExit},
                              {Phase::WalkToIdle, &Self::WalkToIdleEnter, &Self::WalkToIdleUpdate},
                              {Phase::OffMap},
                              {Phase::Demo, &Self::DemoEnter, nullptr, &Self::DemoExit},
                          });
}

void PengamenStaff::OnFrame() {
    if (_fsm.StateInitialized) _fsm.Update();
    // The special song's time runs down only in Idle, so it is held while the performer walks or
    // is in Demo. When it reaches zero the normal song returns.
    if (CurrentState() != Phase::Idle || !isSpecialSong) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    isSpecialSong = false;
    SetSong(normalSongAudioId);
}

bool PengamenStaff::HasGuitarPose() const {
    // Either the upgrade or the marker set by GiveGitar is enough for the pose. The marker alone
    // does not bring the rating increase, which asks for isUpgraded.
    return isUpgraded || SavedMarkers::Has(SPECIAL_UPGRADE_REQ);
}

void PengamenStaff::PlayIdleAnim() const {
    PlayStanding(false, IdleVariant());
}

void PengamenStaff::Place() {
    PlaceAtSpot(_fsm, IdleVariant());
    // Worked out after PlaceAtSpot, because the phase that call leaves behind decides whether
    // these objects show.
    activeDuringIdle.ActivateDeactivateObjects(CurrentState() == Phase::Idle && !isResting);
    activeAfterGivenGuitar.ActivateDeactivateObjects(SavedMarkers::Has(SPECIAL_UPGRADE_REQ));
}

void PengamenStaff::Init() {
    BusinessStaffBaseClass::Init();
    SetSong(normalSongAudioId);
    Place();
}

void PengamenStaff::StartShift() {
    BusinessStaffBaseClass::StartShift();
    Place();
}

void PengamenStaff::EndShift() {
    BusinessStaffBaseClass::EndShift();
    SendOffTheMap(_fsm);
}

void PengamenStaff::LeaveDemo() {
    if (CurrentState() == Phase::Demo) _fsm.ChangeState(Phase::WalkToIdle);
}

void PengamenStaff::ToggleIsResting() {
    // The base call comes first because the pose and the objects below depend on the new value of
    // isResting.
    BusinessStaffBaseClass::ToggleIsResting();
    if (CurrentState() == Phase::Idle) {
        if (isResting) {
            PlaySeated();
        } else {
            PlayIdleAnim();
        }
    }
    activeDuringIdle.ActivateDeactivateObjects(CurrentState() == Phase::Idle && !isResting);
}

void PengamenStaff::SetSong(const std::string& audioId) {
    const auto data = AudioManager::Instance()->GetSFXAudioData(audioId);
    // An id without audio data leaves the present song playing and currentSong unchanged.
    if (!data) return;
    currentSong = audioId;
    audioSource->volume = data->GetVolume();
    audioSource->pitch = data->GetPitch();
    // Looping keeps a song going until the next SetSong. The length of a special song is therefore
    // set by the timer in OnFrame, not by its clip.
    audioSource->loop = true;
    audioSource->SetClip(data->GetSoundClip());
    audioSource->Play();
}

float PengamenStaff::GetPatienceIncrease() const {
    if (CurrentState() != Phase::Idle || isResting) return 0;
    const StaffBasicUpgradeContainer* level = GetCurrUpgrade();
    // The level's multiplier is itself the increase: a value of 10 gives 10, and having no level
    // gives 0.
    return level ? level->statValueMultiplier : 0;
}

float PengamenStaff::GetRatingIncrease() const {
    return isUpgraded && CurrentState() == Phase::Idle && !isResting ? SPECIAL_UPGRADE_RATING_INCREASE : 0;
}

void PengamenStaff::GiveCabeDaun(Ref<BuildItem> item) {
    if (CurrentState() != Phase::Idle || !item) return;
    std::string song;
    float seconds = 0;
    if (item->itemID == cabeItem->itemID) {
        song = cabeSongAudioId;
        seconds = CABE_SONG_DUR;
    } else if (item->itemID == daunItem->itemID) {
        song = daunSongAudioId;
        seconds = DAUN_SONG_DUR;
    } else {
        // Any other item is turned down before anything changes, so it stays in the player's hand.
        return;
    }
    SetSong(song);
    // A second gift during a special song replaces the song and starts the time afresh; the two
    // durations are not added.
    isSpecialSong = true;
    timer = seconds;
    PlayerScript::Instance()->pickupScript->DestroyCurrHeldItem();
}

void PengamenStaff::GiveGitar(Ref<BuildItem> item) {
    if (CurrentState() != Phase::Idle || !item || item->itemID != gitarItem->itemID) return;
    // Adding the marker succeeds only once, so a second guitar stops here and is not taken from
    // the player.
    if (!SavedMarkers::AddOnce(SPECIAL_UPGRADE_REQ)) return;
    PlayerScript::Instance()->pickupScript->DestroyCurrHeldItem();
    activeAfterGivenGuitar.ActivateDeactivateObjects(true);
    PlayStanding(false, 1);
}

void PengamenStaff::IdleEnter() {
    // A resting performer can be in Idle too, so entering the phase is not enough to show these
    // objects.
    activeDuringIdle.ActivateDeactivateObjects(!isResting);
}

void PengamenStaff::IdleExit() {
    activeDuringIdle.ActivateDeactivateObjects(false);
}

void PengamenStaff::WalkToIdleEnter() {
    SetDestinationToTarget(idlePos, false, false, 0);
}

void PengamenStaff::WalkToIdleUpdate() {
    if (!IsNear(idlePos, DIST_TO_SPOT)) return;
    // Within DIST_TO_SPOT the snap covers the last stretch over TWEEN_TO_IDLE_POS_DUR, so the walk
    // need not end on the exact point.
    SnapToPosition(idlePos, TWEEN_TO_IDLE_POS_DUR);
    if (isResting) {
        StopMoving(true, false, RESTING_SIT_VARIANT);
    } else {
        StopMoving(false, false, IdleVariant());
    }
    _fsm.ChangeState(Phase::Idle);
}

void PengamenStaff::DemoEnter() {
    ShowDemoObjects(true);
}

void PengamenStaff::DemoExit() {
    ShowDemoObjects(false);
}

}  // namespace pundo
