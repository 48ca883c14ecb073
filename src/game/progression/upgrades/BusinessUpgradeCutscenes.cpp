/*
 * Plays the cutscene that follows a purchase and brings the player back from it. Each start
 * function rearms isTimelineDone, and the finishing functions go through ClaimTimelineEnd, so a
 * cutscene's own signal and the skip button can both arrive while only one of them leads to
 * PurchaseCutscene::Leave. Room and feature cutscenes are spawned from a template and destroyed on
 * return, whereas cell cutscenes are scene objects that are switched on and off.
 */
#include "game/player/PlayerScript.h"
#include "game/progression/PurchaseCutscene.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

namespace {

constexpr float kCellFade = 0.25f;  // seconds

}  // namespace

void BusinessUpgradeManager::StartUnlockTimeline(const Room& room) {
    isTimelineDone = false;
    teleportAfterTimeline = room.afterUnlockPlayerTeleportPos;
    // Without a cutscene the room goes straight to the finish, so its teleport still takes place.
    if (!room.unlockTimeline) return UnlockTimelineFinished();
    PlayTimeline(room.unlockTimeline, room.timelinePos);
}

void BusinessUpgradeManager::StartUnlockTimeline(const Feature& feature, const BusinessFeatureUpgradeTier* tier) {
    isTimelineDone = false;
    teleportAfterTimeline = feature.afterUnlockPlayerTeleportPos;
    // The tier's own cutscene wins and brings its own place. A first purchase passes a null tier
    // and so gets the feature's.
    if (tier && tier->upgradeTimeline) {
        PlayTimeline(tier->upgradeTimeline, tier->timelinePos);
    } else if (feature.unlockTimeline) {
        PlayTimeline(feature.unlockTimeline, feature.timelinePos);
    }
}

void BusinessUpgradeManager::PlayTimeline(Ref<SceneObject> timeline, Ref<SceneObject> place) {
    PurchaseCutscene::Enter(
        {this, [this, timeline, place] { currActiveTimeline = PurchaseCutscene::Spawn(timeline, place); }},
        {this, &BusinessUpgradeManager::UnlockTimelineFinished});
}

bool BusinessUpgradeManager::ClaimTimelineEnd() {
    // The exchange returns the old flag: the first call finds false and wins, a second finds true
    // and is turned away.
    return !std::exchange(isTimelineDone, true);
}

void BusinessUpgradeManager::UnlockTimelineFinished() {
    // The upper floor's cell cutscene may end here too, and must still be switched off.
    if (floor2RoomGridUnlockTimeline && floor2RoomGridUnlockTimeline->IsActiveSelf()) {
        return Floor2RoomGridUnlockTimelineFinished();
    }
    if (!ClaimTimelineEnd()) return;
    PurchaseCutscene::Leave({this, &BusinessUpgradeManager::ReturnFromTimeline}, PurchaseCutscene::kFade, 1);
}

void BusinessUpgradeManager::ReturnFromTimeline() {
    if (currActiveTimeline) Destroy(currActiveTimeline);
    // Emptying the field here makes the teleport happen once per purchase.
    if (const Ref<SceneObject> place = std::exchange(teleportAfterTimeline, {})) {
        PlayerScript::Instance()->TeleportPlayer(place->Position(), place->Euler());
    }
}

Ref<SceneObject> BusinessUpgradeManager::RoomGridUnlockTimeline(RoomGridFloor floor) const {
    return floor == RoomGridFloor::Floor1 ? floor1RoomGridUnlockTimeline : floor2RoomGridUnlockTimeline;
}

void BusinessUpgradeManager::StartRoomGridTimeline(RoomGridFloor floor) {
    isTimelineDone = false;
    const Ref<SceneObject> timeline = RoomGridUnlockTimeline(floor);
    if (!timeline) return FinishRoomGridTimeline(floor);
    PurchaseCutscene::Enter({this, [timeline] { timeline->SetActive(true); }}, nullptr, kCellFade);
}

void BusinessUpgradeManager::FinishRoomGridTimeline(RoomGridFloor floor) {
    if (!ClaimTimelineEnd()) return;
    const auto switchOff = [timeline = RoomGridUnlockTimeline(floor)] {
        if (timeline) timeline->SetActive(false);
    };
    PurchaseCutscene::Leave({this, switchOff}, kCellFade, kCellFade);
}

}  // namespace pundo
