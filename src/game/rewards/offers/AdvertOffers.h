#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/devices/pc/PcApp.h"
#include "game/framework/utility/ProbabilityCalculator.h"
#include "game/items/definitions/ItemRecords.h"

namespace pundo {

class GenericShopLootboxScript;
class ParticleEmitter;
class Slider;
class Text;

// Money for an advert, more the more adverts have been watched: every sixth raises the level. An app of the PC.
class AdsUIScreen : public PcApp {
public:
    static constexpr float BASE_REWARD = 156;    // Lp at the first level, and INCREASE_REWARD more for each after
    static constexpr float INCREASE_REWARD = 4;  // Lp more for each level
    static constexpr int MAX_LEVEL = 100;        // levels
    static constexpr int MAX_PROGRESS = 6;       // adverts watched to reach the next level

    static void Describe(Type<AdsUIScreen>& type);

    // Refused in the tutorial.
    void OpenMenu() override;
    void ShowRewardedMoney();
    float GetRewardedMoney() const;
    void CalculateAdLevel();
    void VisualSlider();

private:
    void OnCreate() override;
    void OnAdvertWatched();

    Ref<Text> _textMoneyRewardAds;
    Ref<Slider> _sliderAd;
    Ref<Text> _textSlider;
};

// A present that stands by the stall on even days and bursts into things and money for an advert, once a day.
class AdsPresent : public Component {
public:
    static constexpr std::string_view ADS_PRESENT_ID = "present_ads";
    static constexpr std::string_view TITLE_STRINGID = "ads-present-title";
    static constexpr std::string_view CONTENT_STRINGID = "ads-present-content";
    static constexpr std::string_view YES_STRINGID = "general_yes";

    static void Describe(Type<AdsPresent>& type);

    void Event_OnInteract();
    void SpawnRewardedAds();
    Vec3 RandomSpawnPos(Vec3 point, float horizontal, float vertical) const;
    void CheckCurrentDaySetActive();
    void OnChangeDayCallback();
    int getCurrentDay() const;
    bool IsActive() const { return true; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Begin();

    Ref<SceneObject> _modelParent;
    Ref<ParticleEmitter> _vfxOnReward;
    std::string _sfxOnReward;
    float _radiusSpawnH = 0.6f;  // metres, as is the height
    float _radiusSpawnV = 0.5f;  // metres
    Ref<SceneObject> _itemSpawnParent;
    std::vector<ProbabilityCalculatorWrapper<BuildItemProbabilityData>> _adsItemRewards;
    Ref<SceneObject> _moneySpawnParent;
    Ref<SceneObject> floatingMoneyPrefab;
    float _floatingMoneyAmount = 10000;    // Lp each
    Vec2 _randomFloatingMoneySpawn{4, 8};  // whole numbers, both ends included
};

// One free opening of the loot-box shop's chosen case, for an advert.
class AdsLootboxScript : public Component {
public:
    static void Describe(Type<AdsLootboxScript>& type);

    void ShowAds();
    void OpenLootbox();

private:
    void OnAdvertWatched();

    Ref<GenericShopLootboxScript> _lootbox;
};

}  // namespace pundo
