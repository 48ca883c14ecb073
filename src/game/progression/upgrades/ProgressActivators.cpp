/*
 * Switches scene objects on or off according to the player's progress: business rank, bought rooms
 * and features, or open floor cells. Each activator waits for the saved game, applies the current
 * state once in Initialize, and subscribes to manager events only if its goal is still ahead. When
 * the goal is reached it updates its objects and unsubscribes. Rank and purchase activators also
 * work in scenes without a manager, where they read the saved game instead and follow no events. A
 * cell activator has a further stage, in which its walls sink on a signal from the cutscene.
 */
#include "game/progression/upgrades/ProgressActivators.h"

#include "engine/core/EnumNames.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "game/framework/GameManager.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void ProgressObjectActivator::OnFirstFrame() {
    const Callback<> initialize{this, &ProgressObjectActivator::Initialize};
    // Scenes without a game manager take the routine below, which waits for the saved game
    // directly.
    if (GameManager::HasInstance()) return GameManager::WaitUntilInitialize(initialize);
    StartRoutine(WhenSaveLoaded(initialize));
}

void BusinessRankObjectActivator::Describe(Type<BusinessRankObjectActivator>& type) {
    type.Field("businessRankReq", &BusinessRankObjectActivator::businessRankReq);
    type.Field("objects", &BusinessRankObjectActivator::objects);
}

void BusinessRankObjectActivator::Initialize() {
    const auto ranks = BusinessTierSystem::Existing();
    // The saved index starts at 0 and the rank at 1, so a saved 2 compares as rank 3.
    const int rank = ranks ? ranks->CurrRank() : OfflineDataManager::Instance()->businessCurrTierIdx + 1;
    objects.ActivateDeactivateObjects(rank >= businessRankReq);
    // A rank already reached needs no subscription.
    if (ranks && rank < businessRankReq) ranks->OnLevelUp.Add(this, &BusinessRankObjectActivator::FollowRank);
}

void BusinessRankObjectActivator::FollowRank() {
    const auto ranks = BusinessTierSystem::Instance();
    if (!ranks->IsBusinessRankAchieved(businessRankReq)) return;
    objects.ActivateDeactivateObjects(true);
    ranks->OnLevelUp.RemoveOwner(this);
}

void BusinessUpgradeObjectActivator::Describe(Type<BusinessUpgradeObjectActivator>& type) {
    using Self = BusinessUpgradeObjectActivator;
    type.Field("checkRoom", &Self::checkRoom);
    type.Field("roomId", &Self::roomId);
    type.Field("checkFeature", &Self::checkFeature);
    type.Field("featureId", &Self::featureId);
    type.Field("featureRankToActivate", &Self::featureRankToActivate);
    type.Field("additionalFeatureToCheck", &Self::additionalFeatureToCheck);
    type.Field("objects", &Self::objects);
}

void BusinessUpgradeObjectActivator::Initialize() {
    // With neither check chosen, the objects keep the state the scene gave them.
    if (!checkRoom && !checkFeature) return;
    const auto upgrades = BusinessUpgradeManager::Existing();
    const bool bought = upgrades ? IsBought() : IsBoughtInSavedGame();
    objects.ActivateDeactivateObjects(bought);
    if (bought || !upgrades) return;
    // One handler serves all three events, since it ignores what was bought and asks IsBought
    // afresh.
    upgrades->OnRoomUnlocked.Add(this, &BusinessUpgradeObjectActivator::FollowPurchases);
    upgrades->OnFeatureUnlocked.Add(this, &BusinessUpgradeObjectActivator::FollowPurchases);
    upgrades->OnFeatureUpgraded.Add(this, &BusinessUpgradeObjectActivator::FollowPurchases);
}

void BusinessUpgradeObjectActivator::FollowPurchases() {
    if (!IsBought()) return;
    objects.ActivateDeactivateObjects(true);
    const auto upgrades = BusinessUpgradeManager::Instance();
    upgrades->OnRoomUnlocked.RemoveOwner(this);
    upgrades->OnFeatureUnlocked.RemoveOwner(this);
    upgrades->OnFeatureUpgraded.RemoveOwner(this);
}

bool BusinessUpgradeObjectActivator::IsBought() const {
    const auto upgrades = BusinessUpgradeManager::Instance();
    // The room decides alone when both checks are set.
    if (checkRoom) return upgrades->IsRoomUnlocked(roomId);
    if (upgrades->IsFeatureUnlocked(featureId)) {
        // A requirement of 0 accepts a bought feature on whatever tier, even -1. With a
        // requirement of 2, tier 1 fails and tier 2 passes.
        return featureRankToActivate == 0 || upgrades->GetFeatureCurrTier(featureId) >= featureRankToActivate;
    }
    // One bought alternative is enough, and its tier isn't asked.
    return std::ranges::any_of(additionalFeatureToCheck,
                               [&](BusinessFeatureIDEnum other) { return upgrades->IsFeatureUnlocked(other); });
}

bool BusinessUpgradeObjectActivator::IsBoughtInSavedGame() const {
    const auto save = OfflineDataManager::Instance();
    // The list holds enumerator names, as BusinessUpgradeManager::Save writes them.
    if (checkRoom) return Contains(save->businessUpgradeUnlockedList, EnumName(roomId));
    return std::ranges::any_of(save->Part<ProgressionSaved>().businessFeatureUnlockedList,
                               [&](const BusinessFeatureSaveData& row) {
                                   const auto feature = static_cast<BusinessFeatureIDEnum>(row.featureIdEnum);
                                   return (feature == featureId && row.currTier >= featureRankToActivate) ||
                                          Contains(additionalFeatureToCheck, feature);
                               });
}

void RoomGridUnlockedObjectActivator::Describe(Type<RoomGridUnlockedObjectActivator>& type) {
    using Self = RoomGridUnlockedObjectActivator;
    type.Field("floor", &Self::floor);
    type.Field("roomIdx", &Self::roomIdx);
    type.Field("objectsWhenNextToBeUnlocked", &Self::objectsWhenNextToBeUnlocked);
    type.Field("objectsWhenUnlocked", &Self::objectsWhenUnlocked);
    type.Field("objectsToAnimateDownOnUnlock", &Self::objectsToAnimateDownOnUnlock);
    type.Field("wallObjectKinematicerArea", &Self::wallObjectKinematicerArea);
}

void RoomGridUnlockedObjectActivator::OnCreate() {
    // Initialize runs only after the wait for the saved game, so the contents of a locked cell are
    // hidden at once rather than showing until then.
    objectsWhenUnlocked.DeactivateAllObjects();
    if (wallObjectKinematicerArea) wallObjectKinematicerArea->SetActive(false);
}

void RoomGridUnlockedObjectActivator::Initialize() {
    const auto upgrades = BusinessUpgradeManager::Existing();
    if (!upgrades) return;
    const int lastOpen = upgrades->RoomGridCurrUnlocked(floor);
    objectsWhenUnlocked.ActivateDeactivateObjects(lastOpen >= roomIdx);
    // With cell 2 as the last open one, cell 3 is next. With none open, -1 + 1 makes it cell 0.
    objectsWhenNextToBeUnlocked.ActivateDeactivateObjects(roomIdx == lastOpen + 1);
    // A cell opened in an earlier session loses its walls at once, without the animation, and has
    // nothing left to follow.
    if (lastOpen >= roomIdx) return objectsToAnimateDownOnUnlock.ActivateDeactivateObjects(false);
    upgrades->OnRoomGridUnlocked(floor).Add(this, &RoomGridUnlockedObjectActivator::OnCellUnlocked);
}

void RoomGridUnlockedObjectActivator::OnCellUnlocked(int cell) {
    // Runs for each purchase on this floor: it shows the offer when the cell before this one
    // opens, and hides it when this one does.
    objectsWhenNextToBeUnlocked.ActivateDeactivateObjects(roomIdx == cell + 1);
    if (cell != roomIdx) return;
    objectsWhenUnlocked.ActivateDeactivateObjects(true);
    const auto upgrades = BusinessUpgradeManager::Instance();
    upgrades->OnRoomGridUnlocked(floor).RemoveOwner(this);
    // The walls wait for the cutscene's signal. That signal names no cell, so only the activator
    // of the cell just opened may listen to it.
    upgrades->OnRoomGridUnlockedTimelineSignalTriggered.Add(this, &RoomGridUnlockedObjectActivator::SinkWalls);
}

void RoomGridUnlockedObjectActivator::SinkWalls() {
    const auto upgrades = BusinessUpgradeManager::Instance();
    // The drop is relative to where each wall stands, so walls at different heights sink equally
    // far.
    const Vec3 drop = kDown * upgrades->roomGridObjectMoveDownDistance;
    for (const Ref<SceneObject>& wall : objectsToAnimateDownOnUnlock.objectsToActivate) {
        // Real time keeps the walls moving even if game time is slowed or paused.
        Tween::Move(wall, wall->Position() + drop, upgrades->roomGridObjectMoveDownDur)
            .With(Ease::InCubic)
            .RealTime()
            .OnComplete({wall, [wall] { wall->SetActive(false); }});
    }
    ReleaseWallItems();
    // Otherwise the next cell's cutscene would sink these walls a second time.
    upgrades->OnRoomGridUnlockedTimelineSignalTriggered.RemoveOwner(this);
}

void RoomGridUnlockedObjectActivator::ReleaseWallItems() const {
    const Ref<SceneObject> area = wallObjectKinematicerArea;
    if (!area) return;
    // The area object is inactive and serves just as a marker: its position, scale and rotation
    // describe the box to search.
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(area->Position(), area->LocalScale(), area->Rotation(), LayerMask::All())) {
        const auto item = collider->GetInParents<PickablesScript>();
        // Only wall items that are placed qualify. Loose items and placed ones of other kinds are
        // left as they were.
        if (!item || !item->IsPlaced() || !item->itemToPlace || !item->itemToPlace->isWallObject) continue;
        if (const auto body = item->Get<RigidBody>()) {
            // A kinematic body ignores gravity, so without this the item would hang in the air
            // once its wall has gone.
            body->SetKinematic(false);
            item->SetIsPlaced(false);
        }
    }
}

}  // namespace pundo
