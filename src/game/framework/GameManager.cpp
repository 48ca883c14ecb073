/*
 * Keeps the player's balances, chooses the scene's music, and times auto-saves and hours played.
 * Changes made by AddCurrency() and both forms of ReduceCurrency() end in SetCurrency(), which
 * stores the amount, raises that currency's event and marks the save. isFinishLoading gates much
 * of this: until it is set, play time is not counted, balance changes do not ask for a save, and
 * callers of WaitUntilInitialize() are held back. The music follows currBGMAreaEnum, which the
 * area methods set before PlaySceneBGM() picks a track.
 */
#include "game/framework/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/framework/ItemPrice.h"
#include "game/framework/TheClock.h"
#include "game/framework/TheProgress.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void AreaBGM::Describe(Type<AreaBGM>& type) {
    type.Field("areaEnum", &AreaBGM::areaEnum).Required();
    type.Field("bgmDayAudioID", &AreaBGM::bgmDayAudioID).Names("sound");
    type.Field("bgmNightAudioID", &AreaBGM::bgmNightAudioID).Names("sound");
}

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("moneyLpSprite", &GameManager::_moneyLpSprite);
    type.Field("moneyCrystalSprite", &GameManager::_moneyCrystalSprite);
    type.Field("moneyTicketSprite", &GameManager::_moneyTicketSprite);
    type.Field("moneyMaterialSprite", &GameManager::_moneyMaterialSprite);
    type.Field("moneyCustBoostSprite", &GameManager::_moneyCustBoostSprite);
    type.Field("moneyLpColor", &GameManager::_moneyLpColor);
    type.Field("moneyCrystalColor", &GameManager::_moneyCrystalColor);
    type.Field("moneyTicketColor", &GameManager::_moneyTicketColor);
    type.Field("moneyMaterialColor", &GameManager::_moneyMaterialColor);
    type.Field("OnLpChange", &GameManager::OnLpChange);
    type.Field("OnCrystalChange", &GameManager::OnCrystalChange);
    type.Field("OnTicketChange", &GameManager::OnTicketChange);
    type.Field("OnMaterialChange", &GameManager::OnMaterialChange);
    type.Field("areaBGMList", &GameManager::areaBGMList);
    type.Field("thisSceneDefaultBGMArea", &GameManager::thisSceneDefaultBGMArea);
    type.Field("pickableOutlineColor", &GameManager::pickableOutlineColor);
    type.Field("pickableOutlineWidth", &GameManager::pickableOutlineWidth);
    type.Field("interactionOutlineColor", &GameManager::interactionOutlineColor);
    type.Field("interactionOutlineWidth", &GameManager::interactionOutlineWidth);
    type.Field("postProcessVolume", &GameManager::postProcessVolume);
    type.Field("lights", &GameManager::lights);
    type.Field("cameras", &GameManager::cameras);
    type.Field("autoSaveDelay", &GameManager::autoSaveDelay);
    type.Field("onScreenIndicatorMarkerMainQuestColor", &GameManager::onScreenIndicatorMarkerMainQuestColor);
    type.Field("onScreenIndicatorMarkerSideQuestColor", &GameManager::onScreenIndicatorMarkerSideQuestColor);
    type.Field("onScreenIndicatorMarkerChallengeColor", &GameManager::onScreenIndicatorMarkerChallengeColor);
    type.Field("onScreenIndicatorMarkerTutorialColor", &GameManager::onScreenIndicatorMarkerTutorialColor);
    type.Field("bgm3D", &GameManager::bgm3D);
    type.Field("OnPlayerSleep", &GameManager::OnPlayerSleep);
    type.Operation("EnterBGMArea", &GameManager::EnterBGMArea);
    type.Operation("ExitBGMArea", &GameManager::ExitBGMArea);
    type.Operation("PlaySceneBGM", &GameManager::PlaySceneBGM);
    type.Operation("SetRadioAudio", &GameManager::SetRadioAudio);
}

void GameManager::WaitUntilInitialize(Callback<> callback) {
    const Ref<GameManager> game = Instance();
    // When loading is already finished the callback runs inside this call, before it returns.
    // Otherwise it runs later from a routine, so a caller must be ready for both.
    if (game->isFinishLoading) {
        callback();
    } else {
        game->StartRoutine(game->CallWhenInitialized(std::move(callback)));
    }
}

void GameManager::WaitUntilFinishLoadingScene(Callback<> callback) {
    const Ref<GameManager> game = Instance();
    // The routine belongs to the game manager, not to the caller, so whatever the callback
    // captures has to live until the loading screen is down.
    game->StartRoutine(game->CallWhenSceneLoaded(std::move(callback)));
}

// Taking the callback by value keeps it in the routine's own frame over the wait; a reference
// could dangle by then.
Routine GameManager::CallWhenInitialized(Callback<> callback) {
    co_await Until([&] { return isFinishLoading; });
    callback();
}

Routine GameManager::CallWhenSceneLoaded(Callback<> callback) {
    co_await Until([] { return !SceneLoadManager::IsLoadingScreenUp(); });
    callback();
}

void GameManager::OnFrame() {
    autoSaveTimer += Time::Delta();
    if (autoSaveTimer > autoSaveDelay) {
        // Reset to 0 before saving, so the next save is a full autoSaveDelay away and any
        // overshoot is dropped.
        autoSaveTimer = 0;
        ofdmInstance->AutoSave();
    }
    if (isFinishLoading) CountPlayTime();
}

// After a few days of play the saved float is too coarse to take a single frame, so the remainder is carried.
void GameManager::CountPlayTime() {
    float& timePlayed = ofdmInstance->timePlayed;
    // At 262144 seconds, about three days, neighbouring floats lie 0.03125 apart, so adding a
    // frame of 0.01 changes nothing. The 0.01 is carried, and with the next frame 0.02 rounds up
    // to 0.03125, leaving -0.01125 to carry on.
    const double exact = timePlayed + uncountedPlayTime + Time::Delta();
    timePlayed = static_cast<float>(exact);
    uncountedPlayTime = exact - timePlayed;
}

float GameManager::GetCurrency(MoneyType type) const {
    switch (type) {
        case MoneyType::Lp: return _moneyLp;
        case MoneyType::Crystal: return _moneyCrystal;
        case MoneyType::Ticket: return _moneyTicket;
        // A type without a case of its own reads the building material balance.
        default: return _moneyMaterial;
    }
}

void GameManager::SetCurrency(MoneyType type, float amount) {
    switch (type) {
        // The assignment is done before Raise() is entered, so a listener that calls GetCurrency()
        // sees the new balance too.
        case MoneyType::Lp: OnLpChange.Raise(_moneyLp = amount); break;
        case MoneyType::Crystal: OnCrystalChange.Raise(_moneyCrystal = amount); break;
        case MoneyType::Ticket: OnTicketChange.Raise(_moneyTicket = amount); break;
        case MoneyType::BuildingMaterial: OnMaterialChange.Raise(_moneyMaterial = amount); break;
        // A type with no balance leaves here, without an event and without marking the save.
        default: return;
    }
    // Amounts set during loading are not a reason to save.
    if (isFinishLoading) ofdmInstance->MarkSaveIsRequired();
}

void GameManager::AddCurrency(MoneyType type, float val, bool usePopup) {
    if (val < 0) {
        // A negative amount becomes a payment with the no-money popup off: -50 takes 50, as
        // ReduceCurrency() drops the sign.
        ReduceCurrency(type, val, false);
        return;
    }
    // CustBoost has no balance to add to.
    if (type == MoneyType::CustBoost) return;
    SetCurrency(type, GetCurrency(type) + val);
    // Adding 0 still raises the change event but shows no notice.
    if (val > 0 && usePopup) NotifyObtained(GetSpriteCurrency(type));
}

bool GameManager::ReduceCurrency(MoneyType type, float val, bool usePopupIfNotEnoughMoney, bool canGoNegative) {
    const float price = std::abs(val);
    // A price equal to the balance is accepted. With 80 held and a price of 100 the payment is
    // refused and nothing changes, unless canGoNegative is set, which leaves -20.
    if (!canGoNegative && price > GetCurrency(type)) {
        if (usePopupIfNotEnoughMoney) Refuse("popup-no-money", {.bypassStopNotify = true});
        return false;
    }
    SetCurrency(type, GetCurrency(type) - price);
    return true;
}

bool GameManager::ReduceCurrency(const ItemPrice& itemPrice, bool usePopupLevelNotEnough,
                                 bool usePopupIfNotEnoughMoney) {
    const auto refuse = [&](const char* textID) {
        // This one switch governs both the level and the rank popup; the money popup has its own.
        if (usePopupLevelNotEnough) Refuse(textID, {.bypassStopNotify = true});
        return false;
    };
    const int level = itemPrice.levelRequiredToBuy;
    const int rank = itemPrice.businessRankReqToBuy;
    // Level is tested before rank, and rank before money, so a player who lacks several things is
    // told of the first alone. A requirement of 0 or less is not tested. Nothing is taken until
    // the earlier tests have passed.
    if (level > 0 && !TheProgress::IsLevelMet(level)) return refuse("popup-level-not-enough");
    if (rank > 0 && TheProgress::Rank() < rank) return refuse("popup-business-rank-not-enough");
    return ReduceCurrency(itemPrice.moneyType, itemPrice.BuyPrice(), usePopupIfNotEnoughMoney);
}

std::string GameManager::GetFormattedCurrency(MoneyType type, float money, bool includeCurrencyName) const {
    // kHeldAmount is a marker that asks for the player's own balance, so it cannot be formatted as
    // an amount in its own right.
    const std::string digits = TextFormat::CurrencyDigit(money == kHeldAmount ? GetCurrency(type) : money);
    if (!includeCurrencyName || type == MoneyType::CustBoost) return digits;
    // Crystal alone gets a space between its prefix and the digits.
    return TextFormat::GetPrefix(type) + (type == MoneyType::Crystal ? " " : "") + digits;
}

std::string GameManager::GetFormattedCurrencyBuyPrice(const ItemPrice& itemPrice, bool includeCurrencyName) const {
    return GetFormattedCurrency(itemPrice.moneyType, itemPrice.BuyPrice(), includeCurrencyName);
}

Sprite GameManager::GetSpriteCurrency(MoneyType type) const {
    switch (type) {
        case MoneyType::Lp: return _moneyLpSprite;
        case MoneyType::Crystal: return _moneyCrystalSprite;
        case MoneyType::Ticket: return _moneyTicketSprite;
        // CustBoost has its own sprite, although GetCurrencyColor() gives it the material's
        // colour.
        case MoneyType::CustBoost: return _moneyCustBoostSprite;
        default: return _moneyMaterialSprite;
    }
}

Color GameManager::GetCurrencyColor(MoneyType type) const {
    switch (type) {
        case MoneyType::Lp: return _moneyLpColor;
        case MoneyType::Crystal: return _moneyCrystalColor;
        case MoneyType::Ticket: return _moneyTicketColor;
        default: return _moneyMaterialColor;
    }
}

void GameManager::EnterBGMArea(BGMAreaEnum areaEnum) {
    // Recorded even while overrideBGM holds the music, so a later PlaySceneBGM() starts from the
    // right area.
    currBGMAreaEnum = areaEnum;
    PlaySceneBGM();
}

void GameManager::ExitBGMArea(BGMAreaEnum areaEnum) {
    // Where areas overlap, the player may enter the second before leaving the first. The late exit
    // from the first no longer matches and is ignored, so the second area's music goes on.
    if (areaEnum == currBGMAreaEnum) EnterBGMArea(BGMAreaEnum::Default);
}

void GameManager::PlaySceneBGM() {
    // While the override is set, the music is neither changed nor stopped from here.
    if (overrideBGM) return;
    if (currBGMAreaEnum == BGMAreaEnum::NoBGM) {
        AudioManager::Instance()->StopBGM(1);
    } else if (const AreaBGM* area = FindBy(areaBGMList, &AreaBGM::areaEnum, currBGMAreaEnum)) {
        // Day or night is read at the time of the call, so a change of hour is heard only when
        // something calls this again.
        AudioManager::Instance()->PlayBGM(TheClock::IsNight() ? area->bgmNightAudioID : area->bgmDayAudioID, 1, false,
                                          0);
    }
}

void GameManager::SetRadioAudio(bool active) {
    // The 3D music object is optional; a scene without one ignores the request.
    if (bgm3D) bgm3D->SetActive(active);
}

}  // namespace pundo
