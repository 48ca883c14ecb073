#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/business_day/BusinessShiftStateEnum.h"
#include "game/framework/Singleton.h"

namespace pundo {

class AchievementData;
class BuildItem;
class BusinessBillsSystem;
class BusinessLoanSystem;
class EventChanceSpawnStains;
class EventChanceSpawnTrash;
enum class TokoBukuTeknikTypeEnum;

// Runs the business day: opening, the shift, closing at night, and the way into the next morning. It also holds what
// the player's business skills are worth, for those who apply them.
class BusinessManager : public SceneInstance<BusinessManager> {
public:
    static void Describe(Type<BusinessManager>& type);

    // Both are false in a scene without the business.
    static bool IsOpenNow();
    static bool IsShiftRunning();

    // The first two setters raise their event even when nothing changes.
    bool IsBusinessOpen() const { return isBusinessOpen; }
    void SetIsBusinessOpen(bool open);
    BusinessShiftStateEnum ShiftState() const { return shiftState; }
    void SetShiftState(BusinessShiftStateEnum state);
    bool IsCustBoostOn() const { return isCustBoostOn; }
    void SetIsCustBoostOn(bool on);
    void ToggleBusinessOpen() { SetIsBusinessOpen(!isBusinessOpen); }

    // Refused silently while open, and between closing time and midnight.
    void StartShift();
    // The same as the player does it, with the notice and the sound.
    void StartShiftWithNotice();
    // Asks whether to close early.
    void InteractManualEndShift();
    void ManualEndShift();
    // Closes for the night.
    void EndShiftResetLaundry();

    // Refused silently unless the business is closed and it is night. Day 1 ends through the first-night cutscene.
    void GoToNextDay();
    // For the cutscene's end signal and its skip button; only the first call counts.
    void TimelineFirstNightFinished();
    // The two halves of the change of day: behind the black screen, and once it has cleared.
    void NextDayFadeInDone();
    void NextDayFadeOutDone();
    // The second half without the day's lessons and without the save.
    void FadeOutDoneDay2();
    void EndShiftRemoveBasketFromInventory();

    Ref<SceneObject> GetPlayerMorningSpawnPos() const { return playerMorningTeleportPos; }

    // A customer in one of the rooms may leave a stain or trash there, by chance.
    void SpawnStain(Ref<SceneObject> customer);
    void SpawnTrash(Ref<SceneObject> customer);
    // How dirty the floors are, from 0 to 1.
    float GetPercentageKotorFromMaxPoint() const;

    Event<bool> OnBusinessOpenStatusChanged;
    Event<BusinessShiftStateEnum> OnShiftStateChanged;

    Ref<BusinessBillsSystem> billSystem;
    Ref<BusinessLoanSystem> loanSystem;
    Ref<EventChanceSpawnStains> spawnStainManager;
    Ref<EventChanceSpawnTrash> spawnTrashManager;

    // From skills; 0 without any.
    int decreaseDeliveryTime = 0;                    // days
    float custSpawnDelayReduction = 0;               // seconds
    float staffPayReduction = 0;                     // percent, as are the rest
    float businessXpIncrease = 0;                    // percent
    float custMoveSpeedIncrease = 0;                 // percent
    float billReduction = 0;                         // percent
    float reduceChanceObtacle = 0;                   // percent
    float buyPriceDecorReductionSkillBuff = 0;       // percent
    float buyPriceBahanPundoReductionSkillBuff = 0;  // percent

private:
    static constexpr std::string_view kControlLock = "laundry-shift";
    static constexpr int kAchievementDay = 100;  // a day number

    void OnFirstFrame() override;
    void Initialize();
    void RecalculateSkillBuff();
    void ClosingTimeUpgradedListener(TokoBukuTeknikTypeEnum type, float currLevel, float currVal);
    void CatchUpOnDay100();
    void JumpToClosingTime();
    void LockControls();
    void ReleaseControls();

    void StartFirstNight();
    void ShowFirstNight(bool playing);
    void ClearAwayYesterday();
    void TurnTheDay();
    void ResetDailySystems();

    bool isBusinessOpen = false;
    BusinessShiftStateEnum shiftState = BusinessShiftStateEnum::NotStarted;
    bool isCustBoostOn = false;

    Ref<SceneObject> playerShiftEndTeleportPos;  // used in the tutorial only
    Ref<SceneObject> playerMorningTeleportPos;
    std::vector<Ref<BuildItem>> endShiftClearBuildItemList;  // what does not keep overnight
    Ref<SceneObject> timelineFirstNight;
    bool isTimelineFirstNightDone = true;
    Ref<AchievementData> day100Achievement;
};

}  // namespace pundo
