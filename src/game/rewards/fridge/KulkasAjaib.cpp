/*
 * Lets a placed fridge hand out one item per business day. An interaction is turned away while a
 * gift is under way or when the stored day equals today; otherwise a routine picks a reward, plays
 * the opening, spawns the item and stores the day. The pick first filters by rank and feature,
 * then rolls a rarity. That stored day is also the item's saved property, which carries the claim
 * through moving and loading.
 */
#include "game/rewards/fridge/KulkasAjaib.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void KulkasRewardData::Describe(Type<KulkasRewardData>& type) {
    using Self = KulkasRewardData;
    type.Field("rewardData", &Self::rewardData).Required();
    type.Field("rarity", &Self::rarity);
    type.Field("checkFeature", &Self::checkFeature);
    type.Field("requiredFeature", &Self::requiredFeature);
    type.Field("checkRank", &Self::checkRank);
    type.Field("requiredRank", &Self::requiredRank);
}

void KulkasAjaib::Describe(Type<KulkasAjaib>& type) {
    using Self = KulkasAjaib;
    type.Base<BaseFurniture>();
    type.Field("allRewards", &Self::allRewards);
    type.Field("kulkasAnimator", &Self::kulkasAnimator);
    type.Field("spawnPoint", &Self::spawnPoint);
    type.Field("glowVFX", &Self::glowVFX);
    type.Field("interaction", &Self::interaction);
    type.Field("spawnDelay", &Self::spawnDelay);
    type.Field("delayAfterSpawn", &Self::delayAfterSpawn);
    type.Field("isOpening", &Self::isOpening);
    type.Field("isIdle", &Self::isIdle);
    type.Operation("OnInteract", &Self::OnInteract);
    type.Operation("OnLoadedAsPlacedItem", &Self::OnLoadedAsPlacedItem);
}

void KulkasAjaib::OnFurniturePlace() {
    RegisterKulkas();
}

void KulkasAjaib::OnFurniturePickedUp() {
    UnregisterKulkas();
}

// Also called from OnDestroy, when parts may be unset, hence the null tests here and in
// SetInteraction.
void KulkasAjaib::UnregisterKulkas() {
    if (canBePlacedUI) canBePlacedUI->SetActive(false);
    SetInteraction(false);
}

void KulkasAjaib::SetInteraction(bool on) {
    if (interaction) interaction->SetActive(on);
}

std::string KulkasAjaib::GetItemProperties() const {
    return std::to_string(_lastClaimedDay);
}

// Text that does not parse as a number gives -1, so the fridge counts as not yet used.
void KulkasAjaib::SetItemProperties(const std::string& properties) {
    _lastClaimedDay = ParseInt(properties).value_or(-1);
}

// Compares day numbers, so nothing has to be reset overnight: a claim on day 4 blocks day 4 and no
// longer matches on day 5. Without the statistics system the answer is false.
bool KulkasAjaib::hasClaimedToday() const {
    const auto stats = BusinessStatTrackingSystem::Existing();
    return stats && _lastClaimedDay == stats->CurrentDay();
}

// Taking a claim back stores -1, the value for no claim. Setting one needs the statistics system;
// without it the stored day stays as it was.
void KulkasAjaib::SetClaimedToday(bool claimed) {
    if (!claimed) {
        _lastClaimedDay = -1;
    } else if (const auto stats = BusinessStatTrackingSystem::Existing()) {
        _lastClaimedDay = stats->CurrentDay();
    }
}

void KulkasAjaib::OnInteract() {
    // The day is stored at the end of the sequence, so until then this flag alone stops a second
    // gift.
    if (_isInteracting) return;
    if (hasClaimedToday()) return Refuse("kuah-minigame-cook-once-aday", {.bypassStopNotify = true, .silent = true});
    StartRoutine(PlayKulkasSequence());
}

Routine KulkasAjaib::PlayKulkasSequence() {
    // Set before the first wait, so an interaction during the opening finds it. Each way out of
    // the routine below clears it again.
    _isInteracting = true;
    const KulkasRewardData* reward = GetRandomValidReward();
    // With nothing to give, the day is not used up and the player can try again later.
    if (!reward) {
        _isInteracting = false;
        co_return;
    }
    // Keeps the item itself across the wait, so the pointer into allRewards is not needed after
    // it.
    const Ref<BuildItem> item = reward->rewardData;
    PlaySFX(sfxOpen);
    if (kulkasAnimator) kulkasAnimator->SetTrigger(isOpening);
    if (glowVFX) glowVFX->SetActive(true);
    // The item appears once the opening has played for spawnDelay seconds; the glow is lit for
    // just that time.
    co_await Seconds(spawnDelay);
    if (kulkasAnimator) kulkasAnimator->SetTrigger(isIdle);
    if (glowVFX) glowVFX->SetActive(false);
    PlaySFX(sfxReward);
    if (spawnPoint && item && item->Prefab()) {
        // A loose item of the world, so that it is still there after a save.
        const Ref<SceneObject> spawned =
            PlacedObjectStorage::Spawn(*item, spawnPoint->Position(), spawnPoint->Rotation());
        // An item without a rigid body, or a failed spawn, skips the upward push.
        if (const auto body = spawned ? spawned->Get<RigidBody>() : Ref<RigidBody>{}) {
            body->AddForce(Vec3(0, 3, 0), Push::Impulse);
        }
    }
    SetClaimedToday(true);
    _isInteracting = false;
}

// Returns a pointer into allRewards, or null when no reward meets its conditions. Both caches are
// rebuilt on every call and hold such pointers too, so they go stale if allRewards changes.
const KulkasRewardData* KulkasAjaib::GetRandomValidReward() {
    _validRewardsCache.clear();
    const auto ranks = BusinessTierSystem::Existing();
    const auto features = BusinessUpgradeManager::Existing();
    for (const KulkasRewardData& reward : allRewards) {
        // A condition that is switched off always passes. One that is on fails when its system is
        // absent, so the reward is held back.
        const bool rankMet = !reward.checkRank || (ranks && ranks->CurrRank() >= reward.requiredRank);
        const bool featureMet =
            !reward.checkFeature || (features && features->IsFeatureUnlocked(reward.requiredFeature));
        if (rankMet && featureMet) _validRewardsCache.push_back(&reward);
    }
    if (_validRewardsCache.empty()) return nullptr;
    const float roll = Random::Real(0, 100);
    // The limits are cumulative: up to 5 is Epic, above 5 up to 40 is Rare, the rest Common, or
    // about 5, 35 and 60 percent. A roll of 12 gives Rare.
    const KulkasRarity rarity = roll <= 5 ? KulkasRarity::Epic : roll <= 40 ? KulkasRarity::Rare : KulkasRarity::Common;
    _finalPoolCache.clear();
    for (const KulkasRewardData* reward : _validRewardsCache) {
        if (reward->rarity == rarity) _finalPoolCache.push_back(reward);
    }
    // If nothing valid has the rolled rarity, the pick is made from all valid rewards, so the
    // player still gets something. With just Common rewards valid, a roll of 3 therefore gives a
    // Common one.
    if (_finalPoolCache.empty()) _finalPoolCache = _validRewardsCache;
    return _finalPoolCache[Random::Int(0, static_cast<int>(_finalPoolCache.size()))];
}

}  // namespace pundo
