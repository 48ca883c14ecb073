/*
 * Pays out for watched adverts in three ways: money in a PC app, a present in the world that
 * bursts into items and money, and a free opening of a case. Each asks the adverts manager for a
 * rewarded advert and gives its reward from the first callback; the second does nothing. The
 * advert level, its progress and the mark of a claimed present are kept in OfflineDataManager, so
 * the app and the present put off their first look at it until GameManager has initialised.
 */
#include "game/rewards/offers/AdvertOffers.h"
#include "game/rewards/claim/ClaimRewardScript.h"

#include <cmath>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/FloatingMoney.h"
#include "game/framework/GameManager.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/quests/Quests.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/rewards/lootbox/LootboxController.h"
#include "game/rewards/shops/GenericShopLootboxScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void AdsUIScreen::Describe(Type<AdsUIScreen>& type) {
    using Self = AdsUIScreen;
    type.Base<PcApp>();
    type.Field("_textMoneyRewardAds", &Self::_textMoneyRewardAds).Required();
    type.Field("_sliderAd", &Self::_sliderAd).Required();
    type.Field("_textSlider", &Self::_textSlider).Required();
    type.Operation("ShowRewardedMoney", &Self::ShowRewardedMoney);
}

void AdsUIScreen::OnCreate() {
    GameManager::WaitUntilInitialize({this, [this] {
                                          auto& save = *OfflineDataManager::Instance();
                                          // A negative level in the save becomes 0; higher levels
                                          // are left alone.
                                          if (save.adLevel <= 0) save.adLevel = 0;
                                          VisualSlider();
                                      }});
}

void AdsUIScreen::OpenMenu() {
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    VisualSlider();
    PcApp::OpenMenu();
}

// Level 0 pays 152, level 1 pays 156 and level 100 pays 99 * 4 + 156 = 552, so with these
// constants the cap of 1000 is not reached.
float AdsUIScreen::GetRewardedMoney() const {
    const auto level = static_cast<float>(OfflineDataManager::Instance()->adLevel);
    return std::min(1000.0f, (level - 1) * INCREASE_REWARD + BASE_REWARD);
}

void AdsUIScreen::ShowRewardedMoney() {
    VelmarindoAdsManager::Instance()->ShowRewarded({this, &AdsUIScreen::OnAdvertWatched}, {this, [] {}});
}

void AdsUIScreen::OnAdvertWatched() {
    // Read before the level can rise, so that the advert pays the amount for the level it was
    // watched at. The balance and the claim window get the same figure.
    const float paid = GetRewardedMoney();
    GameManager::Instance()->AddCurrency(MoneyType::Lp, paid);
    ClaimRewardScript::Show({{RewardTypeEnum::Lp, paid}});
    // Only now does the advert count, and the redraw after it shows what the next one will pay.
    CalculateAdLevel();
    VisualSlider();
    OfflineDataManager::Instance()->SaveAllData({.gather = false});
}

// With progress at 5, one more advert makes 6: the level goes up by one and progress starts again
// from 0. At MAX_LEVEL adverts still pay but are no longer counted.
void AdsUIScreen::CalculateAdLevel() {
    auto& save = *OfflineDataManager::Instance();
    if (save.adLevel >= MAX_LEVEL) return;
    if (++save.adProgress >= MAX_PROGRESS) {
        ++save.adLevel;
        save.adProgress = 0;
    }
}

// Progress 0 to 4 sets the bar to 0, 0.2, 0.4, 0.6 or 0.8. At the top level the bar is full and
// the number gives way to MAX. The reward text is rewritten in both cases.
void AdsUIScreen::VisualSlider() {
    const auto& save = *OfflineDataManager::Instance();
    if (save.adLevel < MAX_LEVEL) {
        // The sixth advert raises the level, so the bar never shows a fifth step.
        if (save.adProgress < MAX_PROGRESS - 1) _sliderAd->SetValueSilently(static_cast<float>(save.adProgress) * 0.2f);
        _textSlider->SetText(std::to_string(save.adLevel));
    } else {
        _sliderAd->SetValueSilently(1);
        _textSlider->SetText("MAX");
    }
    _textMoneyRewardAds->SetText(TextFormat::CurrencyMoney(GetRewardedMoney()));
}

// References marked Required are used below without a null test. The particle effect is not
// marked, so it is tested before it plays, and an empty sound name plays nothing.
void AdsPresent::Describe(Type<AdsPresent>& type) {
    using Self = AdsPresent;
    type.Field("_modelParent", &Self::_modelParent).Required();
    type.Field("_vfxOnReward", &Self::_vfxOnReward);
    type.Field("_sfxOnReward", &Self::_sfxOnReward).Names("sound");
    type.Field("_radiusSpawnH", &Self::_radiusSpawnH);
    type.Field("_radiusSpawnV", &Self::_radiusSpawnV);
    type.Field("_itemSpawnParent", &Self::_itemSpawnParent).Required();
    type.Field("_adsItemRewards", &Self::_adsItemRewards);
    type.Field("_moneySpawnParent", &Self::_moneySpawnParent).Required();
    type.Field("floatingMoneyPrefab", &Self::floatingMoneyPrefab).Required();
    type.Field("_floatingMoneyAmount", &Self::_floatingMoneyAmount);
    type.Field("_randomFloatingMoneySpawn", &Self::_randomFloatingMoneySpawn);
    type.Operation("Event_OnInteract", &Self::Event_OnInteract);
}

void AdsPresent::OnCreate() {
    GameManager::WaitUntilInitialize({this, &AdsPresent::Begin});
}

void AdsPresent::Begin() {
    SetActive(true);
    // A new day only: the clock's change on loading would give back a present claimed today.
    DayNightManager::Instance()->OnDayStart.Add(this, &AdsPresent::OnChangeDayCallback);
    // The day already under way needs a check of its own, since the event speaks only for days
    // that start later.
    CheckCurrentDaySetActive();
}

void AdsPresent::OnDestroy() {
    // The clock may already be gone when the scene is torn down, so it is asked for only if it
    // exists.
    if (const auto clock = DayNightManager::Existing()) clock->OnDayStart.RemoveOwner(this);
}

// Without the statistics the day counts as 0, which is even, so the present can still show.
int AdsPresent::getCurrentDay() const {
    const auto stats = BusinessStatTrackingSystem::Existing();
    return stats ? stats->CurrentDay() : 0;
}

// Day 4 shows the present unless the list holds its mark; day 5 hides it either way. Begin runs
// this too, so a mark found in the loaded save keeps the present hidden.
void AdsPresent::CheckCurrentDaySetActive() {
    const bool claimed = Contains(OfflineDataManager::Instance()->genericSavedStringList, ADS_PRESENT_ID);
    _modelParent->SetActive(getCurrentDay() % 2 == 0 && !claimed);
}

// The check comes first and still sees a mark left by the day before. Only then is the mark
// dropped, with any copies of it, so that a later even day can show the present again.
void AdsPresent::OnChangeDayCallback() {
    CheckCurrentDaySetActive();
    std::erase(OfflineDataManager::Instance()->genericSavedStringList, std::string(ADS_PRESENT_ID));
}

// The advert starts only once the player agrees. Nothing is hidden or marked as claimed before
// SpawnRewardedAds runs, so a refusal leaves the present standing.
void AdsPresent::Event_OnInteract() {
    UIUtilityManager::Instance()->ShowPopUpWindow2Btns({
        .titleStringID = std::string(TITLE_STRINGID),
        .contentStringID = std::string(CONTENT_STRINGID),
        .OnYesBtnClicked =
            {this,
             [this] {
                 VelmarindoAdsManager::Instance()->ShowRewarded({this, &AdsPresent::SpawnRewardedAds}, {this, [] {}});
             }},
        .yesBtnStringID = std::string(YES_STRINGID),
    });
}

// Each axis is drawn on its own, so the points fill a box around the centre and not a ball: with
// 0.6 metres across, a corner lies about 0.85 metres away over the ground.
Vec3 AdsPresent::RandomSpawnPos(Vec3 point, float horizontal, float vertical) const {
    return point + Vec3(Random::Real(-horizontal, horizontal), Random::Real(-vertical, vertical),
                        Random::Real(-horizontal, horizontal));
}

void AdsPresent::SpawnRewardedAds() {
    _modelParent->SetActive(false);
    if (!_sfxOnReward.empty()) AudioManager::Instance()->PlaySFXAtPoint(_sfxOnReward, Position());
    if (_vfxOnReward) _vfxOnReward->Play();
    // One draw from each table. A draw that gives nothing, or an item without a prefab, is passed
    // over and the other tables still give theirs.
    for (auto& table : _adsItemRewards) {
        const BuildItemProbabilityData* drawn = table.GetRandom();
        if (!drawn || !drawn->_buildItem || !drawn->_buildItem->Prefab()) continue;
        // A loose item of the world, so that it is saved where it lies.
        PlacedObjectStorage::Spawn(*drawn->_buildItem,
                                   RandomSpawnPos(_itemSpawnParent->Position(), _radiusSpawnH, _radiusSpawnV));
    }
    // The draw leaves out its upper bound, hence the + 1: the default 4 and 8 give 4 to 8 pickups,
    // at 10000 Lp each 40000 to 80000 Lp in all.
    const int low = static_cast<int>(_randomFloatingMoneySpawn.x), high = static_cast<int>(_randomFloatingMoneySpawn.y);
    const int pickups = Random::Int(low, high + 1);
    for (int i = 0; i < pickups; ++i) {
        const auto money =
            FloatingMoney::Drop(floatingMoneyPrefab, RandomSpawnPos(_moneySpawnParent->Position(), _radiusSpawnH, 0));
        if (money) money->Initialize(_floatingMoneyAmount);
    }
    // Until the next day start clears it, this mark stops CheckCurrentDaySetActive from showing
    // the present again.
    OfflineDataManager::Instance()->genericSavedStringList.push_back(std::string(ADS_PRESENT_ID));
}

void AdsLootboxScript::Describe(Type<AdsLootboxScript>& type) {
    type.Field("_lootbox", &AdsLootboxScript::_lootbox).Required();
    type.Operation("ShowAds", &AdsLootboxScript::ShowAds);
    type.Operation("OpenLootbox", &AdsLootboxScript::OpenLootbox);
}

void AdsLootboxScript::ShowAds() {
    VelmarindoAdsManager::Instance()->ShowRewarded({this, &AdsLootboxScript::OnAdvertWatched}, {this, [] {}});
}

// The opening goes to the case that the shop's controller holds when the advert ends, which is the
// one SelectCase last gave it.
void AdsLootboxScript::OnAdvertWatched() {
    // Free: the opening takes no money, however much the player has.
    _lootbox->Controller()->TrySpin(1);
}

void AdsLootboxScript::OpenLootbox() {
    // No store is passed, so the shop keeps its last one, yet OpenShop still goes back to the
    // first tab and case.
    GenericShopLootboxScript::Open();
}

}  // namespace pundo
