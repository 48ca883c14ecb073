/*
 * Switches on as many bird poles as the pole feature's tier count says, and carries the state of
 * the poles to and from the saved game. The count comes from a subscription made once the game is
 * ready, or from OnFeatureUpgraded, and both ways end in UnlockBirdPole.
 */
#include "game/minigames/birds/BirdPoleManager.h"

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/GameManager.h"
#include "game/minigames/MinigameSaveData.h"
#include "game/minigames/birds/BirdPole.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void BirdPoleManager::Describe(Type<BirdPoleManager>& type) {
    type.Field("birdPole", &BirdPoleManager::birdPole);
    type.Operation("UnlockBirdPole", &BirdPoleManager::UnlockBirdPole);
    type.Operation("UnlockPoleTest", &BirdPoleManager::UnlockPoleTest);
}

void BirdPoleManager::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &BirdPoleManager::Initialize});
}

void BirdPoleManager::Initialize() {
    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        upgrades->FollowFeatureTierCount(BusinessFeatureIDEnum::Pole, this,
                                         [this](int count) { UnlockBirdPole(count); });
    }
}

void BirdPoleManager::OnFeatureUpgraded(BusinessFeatureIDEnum feature) {
    const auto upgrades = BusinessUpgradeManager::Existing();
    if (feature == BusinessFeatureIDEnum::Pole && upgrades) UnlockBirdPole(upgrades->FeatureTierCount(feature));
}

void BirdPoleManager::UnlockBirdPole(int count) {
    poleUnlocked = count;
    // Poles are unlocked in list order: with a count of 2 and four poles, the first two are on and
    // the others off. A count above the list's size turns all of them on and is still kept as
    // given.
    for (int i = 0; i < static_cast<int>(birdPole.size()); ++i) birdPole[i]->Object()->SetActive(i < count);
}

std::vector<BirdPoleSaveData> BirdPoleManager::Save() const {
    std::vector<BirdPoleSaveData> saved;
    // Poles that are switched off are saved as well, so their state is not lost.
    for (const Ref<BirdPole>& pole : birdPole) saved.push_back(pole->Save());
    return saved;
}

void BirdPoleManager::Load(const std::vector<BirdPoleSaveData>& saved) {
    for (const Ref<BirdPole>& pole : birdPole) {
        // Matched by id and not by position, so the list may be reordered. A pole without an entry
        // keeps its present state, and an entry without a pole is passed over.
        const auto found = std::ranges::find_if(saved, [&](const auto& each) { return each.poleID == pole->PoleID(); });
        if (found != saved.end()) pole->Load(*found);
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "bird-poles",
    .load =
        [](OfflineDataManager& save) {
            if (const auto poles = BirdPoleManager::Existing()) poles->Load(save.Part<MinigamesSaved>().birdPoleData);
        },
    .gather =
        [](OfflineDataManager& save) {
            // With no manager in the scene the saved part stays as it was, rather than being
            // replaced by an empty list.
            if (auto poles = BirdPoleManager::Existing()) save.Part<MinigamesSaved>().birdPoleData = poles->Save();
        },
});

}  // namespace

}  // namespace pundo
