/*
 * Runs a wheel whose outcome is settled before it turns, and the list of prizes that can be won.
 * StartMinigame draws a rarity and a prize, then StartSpinning turns the wheel to an angle set for
 * that rarity. When the tween completes, HandOut gives the prize and shows it, the end event is
 * raised and a cheer is played to suit the rarity. The list fills its columns from the same market
 * prize system that the draw uses. A separate component keeps a decoration turning while it is
 * enabled.
 */
#include "game/minigames/market/WheelOfFortune.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/market/MarketMenus.h"
#include "game/ui/ScreenHolds.h"

namespace pundo {
namespace {

constexpr float kListFadeSeconds = 0.5f;

// The table is indexed by the enum's value, so its order must match the enum's. These names also
// end the text IDs, as in wheel-rarity-SuperRare, so changing one changes which text is looked up.
const char* RarityName(WheelFortuneRarity rarity) {
    static constexpr const char* kNames[] = {"Mythic", "Legendary", "Epic", "SuperRare", "Rare", "Uncommon", "Common"};
    const int index = static_cast<int>(rarity);
    return index >= 0 && index < 7 ? kNames[index] : "Common";
}

std::string RarityTextID(WheelFortuneRarity rarity) {
    return std::string("wheel-rarity-") + RarityName(rarity);
}

Ref<PasarMalamHadiahSystem> MarketPrizes() {
    const auto market = PasarMalamManager::Existing();
    return market ? market->Hadiah() : nullptr;
}

}  // namespace

void WheelFortuneRewardList::RewardUIContainer::Describe(Type<RewardUIContainer>& type) {
    type.Field("rarityType", &RewardUIContainer::rarityType);
    type.Field("rarityTypeText", &RewardUIContainer::rarityTypeText);
    type.Field("rewardParent", &RewardUIContainer::rewardParent);
    type.Field("rewardIcons", &RewardUIContainer::rewardIcons);
}

std::string WheelFortuneRewardList::RewardUIContainer::FormatRarityName(WheelFortuneRarity rarity) {
    std::string spaced;
    for (const char letter : std::string(RarityName(rarity))) {
        if (!spaced.empty() && std::isupper(static_cast<unsigned char>(letter))) spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

// Adds one row per call, and ShowRewardList calls it once for each prize. The heading is set even
// if the column lacks the icon or the parent that a row needs.
void WheelFortuneRewardList::RewardUIContainer::SetData(const RewardData& prize) {
    // The heading is the rarity's name in the player's language; in English it reads as FormatRarityName gives it.
    if (rarityTypeText) rarityTypeText->SetStringIDText(RarityTextID(rarityType));
    if (!rewardIcons || !rewardParent) return;
    const Ref<PasarMalamRewardsIcon> row = spawnedIcons.Add(rewardIcons, rewardParent);
    row->InitializeIcon(prize, 0);
}

void WheelFortuneRewardList::Describe(Type<WheelFortuneRewardList>& type) {
    type.Field("rewardListCG", &WheelFortuneRewardList::rewardListCG).Required();
    type.Field("rewardUIContainer", &WheelFortuneRewardList::rewardUIContainer);
    type.Operation("ShowRewardList", &WheelFortuneRewardList::ShowRewardList);
    type.Operation("HideRewardList", &WheelFortuneRewardList::HideRewardList);
}

int WheelFortuneRewardList::RowCount() const {
    int rows = 0;
    for (const RewardUIContainer& column : rewardUIContainer) rows += column.spawnedIcons.Count();
    return rows;
}

void WheelFortuneRewardList::ShowRewardList() {
    // Ends a fade still running on the group, which would otherwise pull its alpha against the new
    // one.
    Tween::CancelAll(rewardListCG->Object());
    Object()->SetActive(true);
    rewardListCG->Object()->SetActive(true);
    if (const auto prizes = MarketPrizes()) {
        for (const WheelFortuneData& rarity : prizes->itemProbabilities.ListProbabilityItem()) {
            // A rarity with no prizes leaves its column untouched, heading included. The loop
            // below does not stop at the first match, so two columns of the same rarity are both
            // filled.
            if (rarity.prizeItems.empty()) continue;
            for (RewardUIContainer& column : rewardUIContainer) {
                if (column.rarityType != rarity.rarity) continue;
                for (const RewardData& prize : rarity.prizeItems) column.SetData(prize);
            }
        }
    }
    rewardListCG->TweenAlpha(1, kListFadeSeconds);
}

void WheelFortuneRewardList::HideRewardList() {
    Tween::CancelAll(rewardListCG->Object());
    // The rows go back to the pool only after the fade, so the list does not empty before the
    // player's eyes.
    rewardListCG->TweenAlpha(0, kListFadeSeconds).OnComplete({this, [this] {
                                                                  rewardListCG->Object()->SetActive(false);
                                                                  for (RewardUIContainer& column : rewardUIContainer) {
                                                                      column.ClearIcons();
                                                                  }
                                                              }});
}

void MinigameWheelFortune::WheelRotation::Describe(Type<WheelRotation>& type) {
    type.Field("rarityType", &WheelRotation::rarityType);
    type.Field("angleToMove", &WheelRotation::angleToMove);
}

void MinigameWheelFortune::Describe(Type<MinigameWheelFortune>& type) {
    using Self = MinigameWheelFortune;
    type.Field("achievementID", &Self::achievementID);
    type.Field("mainMenu", &Self::mainMenu).Required();
    type.Field("RewardUI", &Self::RewardUI).Required();
    type.Field("fortuneWheelRewardList", &Self::fortuneWheelRewardList);
    type.Field("WheelSpinner", &Self::WheelSpinner).Required();
    type.Field("wheelRotations", &Self::wheelRotations);
    type.Field("onMinigameStart", &Self::onMinigameStart);
    type.Field("onMinigameEnd", &Self::onMinigameEnd);
    type.Field("spinDuration", &Self::spinDuration);
    type.Field("spinRotations", &Self::spinRotations);
    type.Field("spinEase", &Self::spinEase);
    type.Operation("StartMinigame", &Self::StartMinigame);
}

void MinigameWheelFortune::Initialize() {
    mainMenu->Initialized(Ref<MinigameWheelFortune>(this));
    if (const auto prizes = MarketPrizes()) hadiahInstantiatePosition = prizes->spawnPosition;
}

void MinigameWheelFortune::StartMinigame() {
    // The flag is set in StartSpinning and cleared when the wheel stops, so a second request
    // during a spin takes no new draw.
    if (isSpinning) return;
    mainMenu->HideMainMenuUI();
    ScreenHolds::HoldEscape(kMarketRoundSource);
    const auto prizes = MarketPrizes();
    const WheelFortuneData* drawn = prizes ? prizes->GetRandomItem() : nullptr;
    if (!drawn || drawn->prizeItems.empty()) {
        // Nothing to spin for: the fee goes back and the menu with it.
        hasDraw = false;
        mainMenu->RefundLastPlay();
        mainMenu->ShowMainMenuUI();
        ScreenHolds::ReleaseEscape(kMarketRoundSource);
        return;
    }
    // Kept as a copy, since LastDraw and the cheer read the rarity after this method has returned.
    rewardData = *drawn;
    hasDraw = true;
    // An empty list was turned away above, so there is an index to draw. Int must leave out its
    // upper bound: three prizes allow 0, 1 and 2. The callback below holds the prize by value
    // because it runs when the spin is over.
    const RewardData prize = rewardData.prizeItems[MarketDice::Int(0, Count(rewardData.prizeItems))];
    const std::string rarityTextID = RarityTextID(rewardData.rarity);
    StartSpinning(rewardData.rarity, {this, [this, prize, rarityTextID] { HandOut(prize, rarityTextID); }});
    onMinigameStart.Raise();
    if (!achievementID.empty()) {
        if (const auto market = PasarMalamManager::Existing()) market->SetHasPlayedMinigame(achievementID);
    }
}

// An item is set down in the world as a placed object at the market's spawn position, while the
// other reward types go through ReceiveReward. The panel follows in both cases.
void MinigameWheelFortune::HandOut(const RewardData& prize, const std::string& rarityTextID) {
    if (prize.RewardType == RewardTypeEnum::Item) {
        const Ref<BuildItem> item = DataManager::Instance()->GetBuildItemData(prize.RewardID);
        if (item && item->Prefab() && hadiahInstantiatePosition) {
            PlacedObjectStorage::Spawn(*item, hadiahInstantiatePosition->Position(),
                                       hadiahInstantiatePosition->Rotation());
        }
    } else {
        prize.ReceiveReward(false);
    }
    RewardUI->ShowFortuneWheelReward(prize, rarityTextID);
}

// Picks at random among the angles of the first entry for this rarity, so all segments of a rarity
// belong in one entry. A missing entry or an empty list ends in the warning and angle 0. Two calls
// can give different angles, which is why StartSpinning asks once and keeps the answer.
float MinigameWheelFortune::GetAngleForRarity(WheelFortuneRarity rarity) const {
    for (const WheelRotation& each : wheelRotations) {
        if (each.rarityType != rarity) continue;
        if (each.angleToMove.empty()) break;
        return each.angleToMove[MarketDice::Int(0, Count(each.angleToMove))];
    }
    Log::Warning("[MinigameWheelFortune] No WheelRotation configured for rarity '{}'. Defaulting to 0°.",
                 RarityName(rarity));
    return 0;
}

void MinigameWheelFortune::StartSpinning(WheelFortuneRarity rarity, Callback<> onDone) {
    isSpinning = true;
    const float target = GetAngleForRarity(rarity);
    const float from = WheelSpinner->LocalEuler().z;
    // The forward distance to the target, from 0 up to 360. The inner fmod keeps the sign, so 360
    // is added and the remainder taken again: from 300 to 45 gives -255, then 105. With five turns
    // the tween ends at 300 + 1800 + 105 = 2205, which is 45 after six full circles.
    const float delta = std::fmod(std::fmod(target - from, 360.0f) + 360.0f, 360.0f);
    PlaySFX("Wheel Spin");
    const Ref<SceneObject> wheel = WheelSpinner;
    Tween::Value(wheel, from, from + static_cast<float>(spinRotations) * 360 + delta, spinDuration,
                 {this,
                  [wheel](float angle) {
                      wheel->SetLocalEuler({0, 0, angle});
                  }})
        .With(spinEase)
        .OnComplete({this, [this, wheel, target, onDone] {
                         // Sets the wheel to the plain angle, 45 rather than 2205 in the example
                         // above, so the turns do not add up from spin to spin.
                         wheel->SetLocalEuler({0, 0, std::fmod(target, 360.0f)});
                         // Cleared before the callback and the end event, so a handler of either
                         // can start the next spin.
                         isSpinning = false;
                         if (onDone) onDone();
                         onMinigameEnd.Raise();
                         PlayCheeringAudioBasedOnTier();
                     }});
}

void MinigameWheelFortune::PlayCheeringAudioBasedOnTier() const {
    // Without a draw there is no rarity to cheer for, as when StartSpinning is called directly
    // before any round.
    if (!hasDraw) return;
    const bool high = rewardData.rarity == WheelFortuneRarity::Mythic ||
                      rewardData.rarity == WheelFortuneRarity::Legendary ||
                      rewardData.rarity == WheelFortuneRarity::Epic;
    PlaySFX(high ? "Cheering3" : "Cheering1");
}

void MinigameWheelFortune::ShowRewardList() {
    if (fortuneWheelRewardList) fortuneWheelRewardList->ShowRewardList();
}

void MinigameWheelFortune::HideRewardList() {
    if (fortuneWheelRewardList) fortuneWheelRewardList->HideRewardList();
}

void UIRotationScript::Describe(Type<UIRotationScript>& type) {
    type.Field("target", &UIRotationScript::target);
    type.Field("rotationSpeed", &UIRotationScript::rotationSpeed);
    type.Field("axis", &UIRotationScript::axis);
}

void UIRotationScript::StartRotation() {
    if (!target) return;
    // Stopping first keeps two tweens from turning the same target when this is called twice.
    StopRotation();
    // One full turn, repeated: at 90 degrees a second it takes 4 seconds. The floor of 0.01
    // prevents a division by zero, and it also turns a negative speed into a very slow forward
    // one.
    tween = Tween::Spin(target, axis, 360, 360 / std::max(rotationSpeed, 0.01f)).Loop();
}

// StartRotation comes here before any tween exists, so this has to work on an empty handle too.
void UIRotationScript::StopRotation() {
    tween.Cancel();
    tween = {};
}

}  // namespace pundo
