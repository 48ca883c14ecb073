/*
 * Runs the marker, prompt and trigger of a mini-game's spot, and shows what the game can give. The
 * lister gathers the prizes from the game's own tables on its first frame, unless a written list
 * is to be used. The hover script then asks it for pictures and passes them to the reward display,
 * so the gathering has to come before the first hover.
 */
#include "game/minigames/spots/MinigameSpots.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/items/definitions/BuildItem.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/rewards/carousel/UIMinigameRewardCanvas.h"

namespace pundo {

void MinigameSpotTrigger::Describe(Type<MinigameSpotTrigger>& type) {
    using Self = MinigameSpotTrigger;
    type.Field("spotSprite", &Self::spotSprite);
    type.Field("spotIcon", &Self::spotIcon);
    type.Field("interactPlay", &Self::interactPlay);
    type.Field("spotPointer", &Self::spotPointer);
    type.Operation("DisableInteractPlay", &Self::DisableInteractPlay);
    type.Operation("EnableInteractPlay", &Self::EnableInteractPlay);
    type.Operation("EnableSpotPointer", &Self::EnableSpotPointer);
    type.Operation("EnableTrigger", &Self::EnableTrigger);
}

void MinigameSpotTrigger::OnFirstFrame() {
    // Puts the spot in its resting state, with the prompt hidden and the marker shown.
    DisableInteractPlay(false);
    if (spotIcon) spotIcon->SetSprite(spotSprite);
    trigger = Get<Collider>();
}

// With triggerOnly set the marker keeps whatever state it had; otherwise prompt and marker swap
// places. EnableInteractPlay is the mirror of this.
void MinigameSpotTrigger::DisableInteractPlay(bool triggerOnly) {
    if (interactPlay) interactPlay->SetActive(false);
    if (!triggerOnly) EnableSpotPointer(true);
}

void MinigameSpotTrigger::EnableInteractPlay(bool triggerOnly) {
    if (interactPlay) interactPlay->SetActive(true);
    if (!triggerOnly) EnableSpotPointer(false);
}

void MinigameSpotTrigger::EnableSpotPointer(bool on) {
    if (spotPointer) spotPointer->SetActive(on);
}

void MinigameSpotTrigger::EnableTrigger(bool on) {
    // Looked up here as well because a scene event may switch the trigger before the first frame
    // has stored it.
    if (!trigger) trigger = Get<Collider>();
    if (trigger) trigger->SetEnabled(on);
}

void MinigameRewardLister::Describe(Type<MinigameRewardLister>& type) {
    using Self = MinigameRewardLister;
    type.Field("useCustomRewardList", &Self::useCustomRewardList);
    type.Field("minigameRewardManager", &Self::minigameRewardManager);
    type.Field("rewards", &Self::rewards);
    type.Field("specificRewardSprite", &Self::specificRewardSprite);
}

void MinigameRewardLister::OnFirstFrame() {
    // A custom list keeps the rewards and pictures set in data and reads no prize table.
    if (!useCustomRewardList) ListMinigameRewards();
}

void MinigameRewardLister::ListMinigameRewards() {
    if (!minigameRewardManager) return;
    // Only the items start afresh. Extra pictures already in specificRewardSprite stay, and the
    // gathered ones are added behind them.
    rewards.clear();
    // Keeps items in the order first met, without empty entries or repeats: rows of A, B and B, C
    // give A, B, C.
    const auto add = [this](const Ref<BuildItem>& item) {
        if (item && !Contains(rewards, item)) rewards.push_back(item);
    };
    // A fishing spot wins over a court on the same object.
    if (const auto spot = minigameRewardManager->Get<FishingSpot>()) {
        for (const FishChances& table : spot->fishChances) {
            for (const Chances& row : table.itemChances) {
                // Such a row adds its own picture once, and its items are still listed below.
                if (row.useSpecificItemList && !Contains(specificRewardSprite, row.specificRewardSprite)) {
                    specificRewardSprite.push_back(row.specificRewardSprite);
                }
                for (const Ref<BuildItem>& item : row.item) add(item);
            }
        }
        // Leaves even when the fishing tables gave nothing, so a court is not used as a fallback.
        return;
    }
    if (const auto court = minigameRewardManager->Get<MinigameBasketSystem>()) {
        // A court's prizes are grouped in tiers; they are flattened into one list, so an item
        // found in several tiers shows once.
        for (const MinigameBasketPrizes& tier : court->Rewards()) {
            for (const Chances& row : tier.prizes.itemChances) {
                for (const Ref<BuildItem>& item : row.item) add(item);
            }
        }
    }
}

std::vector<Sprite> MinigameRewardLister::GetMinigameRewardList() const {
    std::vector<Sprite> sprites;
    // Each item is read without a check. A gathered list holds no empty entries, and a custom list
    // must not hold them either.
    for (const Ref<BuildItem>& item : rewards) sprites.push_back(item->ItemSprite());
    sprites.insert(sprites.end(), specificRewardSprite.begin(), specificRewardSprite.end());
    return sprites;
}

void OnTriggerMinigameRewardInfo::Describe(Type<OnTriggerMinigameRewardInfo>& type) {
    using Self = OnTriggerMinigameRewardInfo;
    type.Base<GenericHoverableScript>();
    type.Field("minigameRewardLister", &Self::minigameRewardLister).Required();
    type.Field("rewardDisplay", &Self::rewardDisplay).Required();
    type.Operation("DisplayUI", &Self::DisplayUI);
    type.Operation("HideUI", &Self::HideUI);
}

void OnTriggerMinigameRewardInfo::DisplayUI() {
    // With no items listed the display is left unopened.
    if (minigameRewardLister->isRewardNull()) return;
    rewardDisplay->AnimOpen(minigameRewardLister->GetMinigameRewardList(), false);
}

void OnTriggerMinigameRewardInfo::HideUI() {
    rewardDisplay->AnimClose();
}

}  // namespace pundo
