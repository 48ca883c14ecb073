#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/save/records/GlobalRecord.h"
#include "game/save/records/SlotRecord.h"
#include "game/ui/PopUpWindowContent.h"

namespace pundo {

class CloudSaveSync;

// What the save-slot screen shows of a stored game. All zero or empty for a slot without one.
struct SlotSummary {
    int day = 0;          // a day number
    int levelXP = 0;      // XP
    int rankTierIdx = 0;  // index of the business rank
    float money = 0;      // Lp
    std::string timeStamp;
    std::string playerName;
    float moneyMaterial = 0;  // BuildingMaterial
};

// How a save is made; each option is named at the call, as in `SaveAllData({.toCloud = true})`.
struct SaveOptions {
    bool gather = true;          // first asks every manager of a running game for its state
    bool toCloud = false;        // also sends it to the cloud
    bool withIcon = false;       // shows the autosave icon while the game runs
    bool evenWhileOpen = false;  // saves while the business is open too
};

// What refuses a save, each given once by a static initialiser beside the feature that knows, as
//
//     const bool refusesSaves = SaveRefusals::Add([](bool evenWhileOpen) { return !evenWhileOpen && IsOpenNow(); });
//
// and asked with the save's `evenWhileOpen`.
namespace SaveRefusals {

bool Add(bool (*refuses)(bool evenWhileOpen));

}  // namespace SaveRefusals

// The only owner of the saved game. Its fields are the two records themselves: the device's settings and the game of
// the slot in use. Other managers read them when a scene starts, and give their state back through their saved sections
// (SavedSection.h).
class OfflineDataManager : public Singleton<OfflineDataManager>,
                           public PlayerData_Storage_Global,
                           public PlayerData_Storage_Per_Slot {
public:
    static constexpr int SAVE_DATA_SLOT_AMOUNT = 3;  // slots

    static void Describe(Type<OfflineDataManager>& type);

    // Silently refused during the tutorial and, unless forced, while the business is open. True when it was written.
    bool SaveAllData(SaveOptions options = {});
    void MarkSaveIsRequired() { isSaveRequired = true; }
    void AutoSave();
    void ManualSave();
    void SaveAtSavePoint();
    // For the scene loader, as any load starts. It saves a game scene, or leaves it unsaved if that is refused.
    void BeforeSceneChange(bool toMainMenu);
    // Keeps the fields one whole game: the present one for another game scene, the checkpoint for the main menu.
    void LeaveSceneUnsaved(bool toMainMenu);
    // Writes the fields as they stand, whatever the state of the game.
    bool SaveData(bool saveToCloud);

    void ResetAllData(bool includeResetEmail, bool includeSave, bool resetGlobal);
    void SwitchSaveSlot(int slot);
    void LoadPlayerPrefsDataOffline(bool setFinishedLoad);
    // Loads nothing from an empty text, or from one that does not parse.
    void LoadOfflineJsonDataSlot(std::string_view theJson);
    void TakeSlotRecord(PlayerData_Storage_Per_Slot record);
    SlotSummary GetPlayerData(int slot) const;
    // The game that a cloud or another account put this slot's one aside for, newest first, if any.
    std::optional<SlotSummary> GetReplacedGame(int slot) const;
    // Swaps the slot's game with the one it replaced, so that neither is lost, and loads it when it is the slot in use.
    bool RestoreReplacedGame(int slot);
    // Clears only the record of the earlier layout: the player stays signed in.
    void LogOut();
    Ref<CloudSaveSync> Cloud() const { return cloud; }

    // These store the value and raise its event.
    void SetBGMVol(float volume);
    void SetSFXVol(float volume);
    void SetLanguageUsed(Language language);

    // Stores in which world objects keep their state under a key.
    void SaveGenericFloatWithId(const std::string& id, float value);
    float LoadGenericFloatWithId(std::string_view id) const;  // -1 when there is none
    void SavePaintableSurfaceData(std::vector<PaintableSurfaceSaveData> surfaces);
    void SaveDemolishObject(const std::string& id, int currHit);
    int LoadDemolishObject(std::string_view id) const;
    void SaveGenericThrowableSystem(const std::string& id, std::vector<int> itemThrown);
    std::optional<std::vector<int>> LoadGenericThrowableSystem(std::string_view id) const;
    bool IsRedeemCodeRewardIdExists(std::string_view rewardID) const;

    // Random events are deliberately not kept: every scene starts without any, and with fresh timers.
    void SaveSceneActiveEvents(std::string_view, const std::vector<std::string>&) {}
    void SaveEventTimer(const std::vector<EventGroupTimerData>&) {}
    std::optional<std::vector<std::string>> LoadSceneActiveEvents(std::string_view) const { return std::nullopt; }

    // Blocks until the test has ended. A failure is shown as a left pop-up text (1), a notice window (2), or not.
    bool CheckForInternet(int popUpTypeOnFail, const std::string& noInternetPopUpTextStringID,
                          Callback<> onSuccess = {}, Callback<> onNoInternet = {});

    Event<float> onBGMValueChanged;
    Event<float> OnSFXValueChanged;
    Event<Language> onLanguagedChanged;

    bool localSaveOnly = false;
    bool hasFinishedLoadSaveFile = false;
    bool isSaveRequired = false;
    std::string playerMarkerTutorialSceneNameLocation;  // never stored
    std::string internetCheckUrl;
    float internetCheckTimeout = 5;  // real seconds

private:
    void InitializeAwake() override;
    void OnFirstFrame() override;

    void LoadGlobalData();
    void ResetGlobalData();
    void ResetSlotData();
    void SaveGeneral();
    void OnSceneUnloaded();

    void TakeSlotText(std::string_view theJson, PlayerData_Storage_Per_Slot record);

    Ref<CloudSaveSync> cloud;
    // What the last load of the slot mended, until the player has been told.
    std::optional<PopUpWindowContent> untoldRepairs;
    // The game at the last write or at Play: what the main menu goes back to after a refused save.
    PlayerData_Storage_Per_Slot checkpoint;
    bool returnToCheckpoint = false;
};

}  // namespace pundo
