#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/framework/MoneyType.h"
#include "game/framework/Singleton.h"

namespace pundo {

class AudioSource;
class Camera;
struct ItemPrice;
class Light;
class OfflineDataManager;

enum class BGMAreaEnum { NoBGM, Default, Rumah, KotaWarnetLamaCh2Sad, KotaWarnetLama };

// The music of one area, by day and by night.
struct AreaBGM {
    static void Describe(Type<AreaBGM>& type);

    BGMAreaEnum areaEnum = BGMAreaEnum::NoBGM;
    std::string bgmDayAudioID;
    std::string bgmNightAudioID;
};

// The centre of a game scene: it hands the saved game to the other managers, holds the player's money, and runs the
// autosave and the area music.
class GameManager : public SceneInstance<GameManager> {
public:
    // As an amount to format: whatever the player holds.
    static constexpr float kHeldAmount = -1;  // the amount that stands for all that is held

    static void Describe(Type<GameManager>& type);

    // Calls back once the managers hold the saved game; at once if they already do.
    static void WaitUntilInitialize(Callback<> callback);
    // Calls back once the loading screen is on its way out.
    static void WaitUntilFinishLoadingScene(Callback<> callback);

    float GetCurrency(MoneyType type = MoneyType::Lp) const;
    // Every change of an amount goes through here: it raises that currency's event and asks for a save.
    void SetCurrency(MoneyType type, float amount);
    // A negative amount is taken away silently, if the player has it.
    void AddCurrency(MoneyType type, float val, bool usePopup = false);
    // False, with nothing changed, when the player cannot pay. The amount's sign is ignored.
    bool ReduceCurrency(MoneyType type, float val, bool usePopupIfNotEnoughMoney = true, bool canGoNegative = false);
    bool ReduceCurrency(const ItemPrice& itemPrice, bool usePopupLevelNotEnough = true,
                        bool usePopupIfNotEnoughMoney = true);

    std::string GetFormattedCurrency(MoneyType type, float money = kHeldAmount, bool includeCurrencyName = true) const;
    std::string GetFormattedCurrencyBuyPrice(const ItemPrice& itemPrice, bool includeCurrencyName = true) const;
    Sprite GetSpriteCurrency(MoneyType type) const;
    Color GetCurrencyColor(MoneyType type) const;

    void ResetAutoSaveTimer() { autoSaveTimer = 0; }

    void EnterBGMArea(BGMAreaEnum areaEnum);
    void ExitBGMArea(BGMAreaEnum areaEnum);
    void PlaySceneBGM();
    void SetRadioAudio(bool active);

    // Each is raised with the new amount.
    Event<float> OnLpChange;
    Event<float> OnCrystalChange;
    Event<float> OnTicketChange;
    Event<float> OnMaterialChange;
    Event<> OnPlayerSleep;
    Event<const std::string&> onUnlockPurchased;

    bool isFinishLoading = false;
    bool overrideBGM = false;   // a story scene is playing music of its own
    bool isPremanWild = false;  // a street thug has turned hostile
    int boostCustToken = 0;     // boost tokens
    BGMAreaEnum currBGMAreaEnum = BGMAreaEnum::NoBGM;
    Ref<AudioSource> bgm3D;             // the radio
    bool isRadioPlayingBefore = false;  // it was playing when the music was paused

    Color pickableOutlineColor = kWhite;
    float pickableOutlineWidth = 2;  // pixels on a screen 720 high, as is the interaction one
    Color interactionOutlineColor = kWhite;
    float interactionOutlineWidth = 2;  // pixels on a screen 720 high
    Color onScreenIndicatorMarkerMainQuestColor;
    Color onScreenIndicatorMarkerSideQuestColor;
    Color onScreenIndicatorMarkerChallengeColor;
    Color onScreenIndicatorMarkerTutorialColor;

    // What the graphics settings switch and adjust.
    Ref<SceneObject> postProcessVolume;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<Camera>> cameras;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Initialize();
    void LoadCurrencies();
    static const bool startupSteps;
    void StartSceneMusic();
    Routine CallWhenInitialized(Callback<> callback);
    Routine CallWhenSceneLoaded(Callback<> callback);
    void CountPlayTime();

    float _moneyLp = 0;        // Lp; the others are counts of crystals, tickets and materials
    float _moneyCrystal = 0;   // crystals
    float _moneyTicket = 0;    // tickets
    float _moneyMaterial = 0;  // materials
    Sprite _moneyLpSprite;
    Sprite _moneyCrystalSprite;
    Sprite _moneyTicketSprite;
    Sprite _moneyMaterialSprite;
    Sprite _moneyCustBoostSprite;
    Color _moneyLpColor;
    Color _moneyCrystalColor;
    Color _moneyTicketColor;
    Color _moneyMaterialColor;

    std::vector<AreaBGM> areaBGMList;
    BGMAreaEnum thisSceneDefaultBGMArea = BGMAreaEnum::Default;
    float autoSaveDelay = 60;      // seconds
    float autoSaveTimer = 0;       // seconds since the last autosave
    double uncountedPlayTime = 0;  // seconds
    Ref<OfflineDataManager> ofdmInstance;
};

}  // namespace pundo
