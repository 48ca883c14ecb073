/*
 * Handles a find that can be used once, with its ID in the save's easterEggList as the record of
 * use. After initialization a find already in that list switches itself off. Execute checks that
 * the outcome is possible, records the ID, hands out the item or the rewards, marks the save as
 * needed and switches the object off. Checks come before the record, so a find that cannot pay out
 * yet stays available.
 */
#include "game/items/interaction/kinds/GenericInteractOnlyOneTimeScript.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/PlayerScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/rewards/claim/ClaimRewardScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {
namespace {

// Item amounts are cut to whole units with a minimum of one: 2.7 gives 2 and 0.4 gives 1. Other
// reward types take no units, so they count as 0.
int UnitsOf(const RewardData& reward) {
    return reward.RewardType == RewardTypeEnum::Item ? std::max(TruncateToInt(reward.RewardAmount), 1) : 0;
}

// One notice for a currency, and one for each unit of an item.
int NoticeCount(const RewardData& reward) {
    switch (reward.RewardType) {
        case RewardTypeEnum::Lp:
        case RewardTypeEnum::Crystal:
        case RewardTypeEnum::BuildingMaterial: return 1;
        // An item without an image gets no notice, though its units still count towards the slots
        // needed.
        case RewardTypeEnum::Item: return reward.spriteImg() ? UnitsOf(reward) : 0;
        default: return 0;
    }
}

}  // namespace

void GenericInteractOnlyOneTimeScript::Describe(Type<GenericInteractOnlyOneTimeScript>& type) {
    using Self = GenericInteractOnlyOneTimeScript;
    type.Base<GenericInteractEventScript>();
    type.Field("easterEggID", &Self::easterEggID).Required();
    type.Field("particleObject", &Self::particleObject);
    type.Field("isSpawnItem", &Self::isSpawnItem);
    type.Field("itemToSpawn", &Self::itemToSpawn);
    type.Field("spawnPos", &Self::spawnPos);
    type.Field("rewardData", &Self::rewardData);
    type.Field("useRewardClaimScreen", &Self::_useRewardClaimScreen);
    type.Field("oneTimePopUpType", &Self::oneTimePopUpType);
}

void GenericInteractOnlyOneTimeScript::OnFirstFrame() {
    GenericInteractEventScript::OnFirstFrame();
    if (particleObject) particleObject->SetActive(false);
    // CheckSave reads the saved list, so it is held back until the game manager has initialized.
    GameManager::WaitUntilInitialize({this, &GenericInteractOnlyOneTimeScript::CheckSave});
}

bool GenericInteractOnlyOneTimeScript::IsUsed() const {
    return Contains(OfflineDataManager::Instance()->easterEggList, easterEggID);
}

void GenericInteractOnlyOneTimeScript::CheckSave() {
    if (IsUsed()) SetActive(false);
}

void GenericInteractOnlyOneTimeScript::Execute() {
    // Repeats the check made at start, so an ID that has since been recorded, even by another
    // object with the same ID, cannot pay out again.
    if (IsUsed()) return;
    GenericInteractEventScript::Execute();
    if (const auto player = PlayerScript::Existing()) player->playerInteractScript->ClearAllTriggerEvents();
    if (oneTimePopUpType) OneTimePopUpManagers::Instance()->TryShowPopUp(*oneTimePopUpType);
    // Returns before the ID is recorded, so a find without an item or a spawn point is not used
    // up.
    if (isSpawnItem && !(itemToSpawn && spawnPos)) return;
    if (!isSpawnItem && !CanGive()) return Refuse("popup-inventory-not-enough");

    const auto save = OfflineDataManager::Instance();
    // From here on IsUsed is true for this ID, and the find has to deliver.
    save->easterEggList.push_back(easterEggID);
    PlaySFX("Easter Egg");
    if (isSpawnItem) {
        PlacedObjectStorage::Spawn(*itemToSpawn, spawnPos->Position(), spawnPos->Rotation());
    } else {
        GiveRewards();
    }
    save->MarkSaveIsRequired();
    SetActive(false);
    PlayEffect();
}

// Adds up one global bag slot per item unit: amounts of 2.7 and 0.4 need 2 + 1 = 3 slots. A find
// with no items skips the bag check, because CheckInventoryIsFull reports a bag of zero capacity
// as full even when no slots are asked for.
bool GenericInteractOnlyOneTimeScript::CanGive() const {
    int slotsNeeded = 0;
    for (const RewardData& reward : rewardData) slotsNeeded += UnitsOf(reward);
    return slotsNeeded == 0 ||
           !InventoryManager::Instance()->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag, slotsNeeded);
}

void GenericInteractOnlyOneTimeScript::GiveRewards() const {
    // Every reward is received first; the choice below only decides how the player is told, by one
    // screen or by separate notices.
    for (const RewardData& reward : rewardData) reward.ReceiveReward();
    if (_useRewardClaimScreen) return ClaimRewardScript::Show(rewardData);
    for (const RewardData& reward : rewardData) {
        for (int i = 0; i < NoticeCount(reward); ++i) NotifyObtained(reward.spriteImg());
    }
}

void GenericInteractOnlyOneTimeScript::PlayEffect() {
    if (!particleObject) return;
    // Execute has already called SetActive(false) on the find, so the effect is detached to keep
    // it independent of its former parent's state.
    particleObject->SetParent({});
    particleObject->SetActive(true);
    for (const Ref<ParticleEmitter>& emitter : particleObject->GetAllInChildren<ParticleEmitter>()) emitter->Play();
}

}  // namespace pundo
