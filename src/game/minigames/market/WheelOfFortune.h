#pragma once

#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/minigames/market/NightMarket.h"

namespace pundo {

class LanguageText;
class MinigamePasarMalamRewardUI;
class PasarMalamMainMenu;
class PasarMalamRewardsIcon;
class UiGroup;

using WheelFortuneRarity = WheelFortuneData::WheelFortuneRarity;

// The wheel's prize list: a column for each rarity.
class WheelFortuneRewardList : public Component {
public:
    // One rarity's column.
    struct RewardUIContainer {
        static void Describe(Type<RewardUIContainer>& type);

        void SetData(const RewardData& prize);
        void ClearIcons() { spawnedIcons.ReturnItemMonoAll(); }
        // SuperRare reads Super Rare.
        static std::string FormatRarityName(WheelFortuneRarity rarity);

        WheelFortuneRarity rarityType = WheelFortuneRarity::Common;
        Ref<LanguageText> rarityTypeText;
        Ref<SceneObject> rewardParent;
        Ref<PasarMalamRewardsIcon> rewardIcons;
        PooledComponent<PasarMalamRewardsIcon> spawnedIcons;
    };

    static void Describe(Type<WheelFortuneRewardList>& type);

    void ShowRewardList();
    void HideRewardList();
    int RowCount() const;

private:
    Ref<UiGroup> rewardListCG;
    std::vector<RewardUIContainer> rewardUIContainer;
};

// The night market's game of chance: a rarity is drawn by weight, a prize of it at random, and the wheel turns a few
// times to stop on a segment of that rarity before the prize is given.
class MinigameWheelFortune : public Component {
public:
    // The angles at which a segment of a rarity stands under the pointer.
    struct WheelRotation {
        static void Describe(Type<WheelRotation>& type);

        WheelFortuneRarity rarityType = WheelFortuneRarity::Common;
        std::vector<float> angleToMove;  // degrees
    };

    static void Describe(Type<MinigameWheelFortune>& type);

    void Initialize();
    void StartMinigame();
    void StartSpinning(WheelFortuneRarity rarity, Callback<> onDone);
    float GetAngleForRarity(WheelFortuneRarity rarity) const;
    void PlayCheeringAudioBasedOnTier() const;
    void ShowRewardList();
    void HideRewardList();

    bool IsSpinning() const { return isSpinning; }
    Ref<SceneObject> Spinner() const { return WheelSpinner; }
    const WheelFortuneData* LastDraw() const { return hasDraw ? &rewardData : nullptr; }

    Event<> onMinigameStart;
    Event<> onMinigameEnd;

private:
    void OnFirstFrame() override { Initialize(); }
    void HandOut(const RewardData& prize, const std::string& rarityTextID);

    std::string achievementID;
    Ref<PasarMalamMainMenu> mainMenu;
    Ref<MinigamePasarMalamRewardUI> RewardUI;
    Ref<WheelFortuneRewardList> fortuneWheelRewardList;
    Ref<SceneObject> WheelSpinner;
    std::vector<WheelRotation> wheelRotations;
    float spinDuration = 3;  // seconds
    int spinRotations = 5;   // whole turns
    Ease spinEase = Ease::OutCubic;
    bool isSpinning = false;
    Ref<SceneObject> hadiahInstantiatePosition;
    WheelFortuneData rewardData;
    bool hasDraw = false;
};

// Turns a decoration for ever about one axis.
class UIRotationScript : public Component {
public:
    static void Describe(Type<UIRotationScript>& type);

    void StartRotation();
    void StopRotation();
    bool IsRotating() const { return tween.IsRunning(); }

private:
    void OnEnable() override { StartRotation(); }
    void OnDisable() override { StopRotation(); }
    void OnDestroy() override { StopRotation(); }

    Ref<SceneObject> target;
    float rotationSpeed = 90;  // degrees a second
    Vec3 axis{0, 1, 0};
    Tween tween;
};

}  // namespace pundo
