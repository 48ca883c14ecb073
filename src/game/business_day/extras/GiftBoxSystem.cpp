/*
 * Gives a random item for an advert and then takes the box away until OnDayChange puts it back.
 * UnboxGift hands OnSuccessWatchAds to the advert manager, so the item is picked and spawned only
 * in that callback. ShowReward merely displays the possible items and picks none.
 */
#include "game/business_day/extras/GiftBoxSystem.h"

#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/rewards/carousel/UIMinigameRewardCanvas.h"

namespace pundo {

void GiftBoxSystem::Describe(Type<GiftBoxSystem>& type) {
    using Self = GiftBoxSystem;
    type.Field("giftBoxInteraction", &Self::giftBoxInteraction).Required();
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("unboxParticle", &Self::unboxParticle).Required();
    type.Field("rewards", &Self::rewards);
    type.Field("rewardDisplay", &Self::rewardDisplay);
    type.Operation("ShowReward", &Self::ShowReward);
    type.Operation("UnboxGift", &Self::UnboxGift);
    type.Operation("OnDayChange", &Self::OnDayChange);
}

void GiftBoxSystem::UnboxGift() {
    VelmarindoAdsManager::Instance()->ShowRewarded({this, &GiftBoxSystem::OnSuccessWatchAds});
}

Ref<BuildItem> GiftBoxSystem::GetRandomReward() const {
    return Random::Pick(rewards);
}

void GiftBoxSystem::ShowReward() {
    // The board is optional, unlike the fields marked Required, which OnSuccessWatchAds uses
    // without a test.
    if (!rewardDisplay || rewards.empty()) return;
    std::vector<Sprite> pictures;
    for (const Ref<BuildItem>& item : rewards) pictures.push_back(item->ItemSprite());
    rewardDisplay->AnimOpen(pictures);
}

void GiftBoxSystem::OnSuccessWatchAds() {
    PlaySFX("Claim Reward");
    PlacedObjectStorage::Spawn(*GetRandomReward(), spawnPos->Position());
    giftBoxInteraction->SetActive(false);
    // Played through the manager at a point in the world, as the box itself has just been
    // deactivated.
    AudioManager::Instance()->PlaySFXAtPoint("Cardboard", giftBoxInteraction->Position());
    unboxParticle->Play();
}

}  // namespace pundo
