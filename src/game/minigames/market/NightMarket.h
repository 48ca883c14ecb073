#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/Singleton.h"
#include "game/framework/utility/ProbabilityCalculator.h"
#include "game/minigames/MinigameSaveData.h"
#include "game/rewards/RewardData.h"

namespace pundo {

class LanguageText;
class PasarMalamMainMenu;
class UiGroup;

// The night market's own random stream, seeded with the game's seed: what a stall draws never shifts what the rest
// of the game draws.
struct MarketDice {
    static int Int(int low, int high);         // high is excluded; an empty range gives low
    static float Real(float low, float high);  // high is included
};

// Plays a stall's sound; an empty or blank name is none.
void PlayMarketSound(std::string_view id);

enum class PrizeGroupName { A, B, C, D, E, F };

// One prize tier of a stall: the final score that earns it.
struct PrizeContainer {
    static void Describe(Type<PrizeContainer>& type);

    RewardData prizeItem;
    int scoreNeeded = 0;  // points
};

// The tiers of one day's prizes, in the designer's order.
struct PrizeGroup {
    static void Describe(Type<PrizeGroup>& type);

    PrizeGroupName prizeGroupName = PrizeGroupName::A;
    std::vector<PrizeContainer> prizeContainers;
};

// One rarity of the wheel of fortune, drawn by its percentage, with the prizes of that rarity.
struct WheelFortuneData : ProbabilityCalculatorBaseData {
    enum class WheelFortuneRarity { Mythic, Legendary, Epic, SuperRare, Rare, Uncommon, Common };

    static void Describe(Type<WheelFortuneData>& type);

    WheelFortuneRarity rarity = WheelFortuneRarity::Common;
    std::vector<RewardData> prizeItems;
};

// The market's shared prizes: the groups that the stalls step through, one a day, and the wheel's table.
class PasarMalamHadiahSystem : public Component {
public:
    static void Describe(Type<PasarMalamHadiahSystem>& type);

    // Null when the percentages leave the draw out.
    WheelFortuneData* GetRandomItem();

    Ref<SceneObject> spawnPosition;  // where prizes that are things appear
    std::vector<PrizeGroup> prizeGroup;
    ProbabilityCalculatorWrapper<WheelFortuneData> itemProbabilities;
};

// The frame of every stall game: a countdown, a fixed play time, the counters, the day's prizes and the rule that
// turns a final score into one.
class PasarMalamMinigameBase : public Component {
public:
    enum class PasarMalamMinigameState { NONE, START, GAME, END };

    static void Describe(Type<PasarMalamMinigameBase>& type);

    virtual void StartMinigame();
    virtual void AfterCountDownEnd();
    virtual void EndMinigame();

    // The best tier of the day's group that the score reaches; none below every tier.
    const RewardData* GetPrize(float score);
    // A thing lies down at the prize point; anything else is given at once.
    void ClaimedReward(const RewardData& reward);
    void InitializeMinigame(Ref<PasarMalamHadiahSystem> hadiah);
    void UpdatePrizeGroup();
    PasarMalamSaveData Save() const;
    void Load(const PasarMalamSaveData* record);

    float CurrentCountDown() const { return minigameCountDown; }
    const PrizeGroup* CurrentPrizeGroup() const;
    int CurrentPrizeGroupIndex() const { return currentPrizeGroupIndex; }
    PasarMalamMinigameState State() const { return currentState; }
    bool IsActive() const { return isActive; }
    bool HasLoadedSaveData() const { return hasLoadedSaveData; }
    float Score() const { return currentScore; }
    float Misses() const { return missCount; }
    float Successes() const { return succesCount; }
    float TimeLeft() const { return currentDuration; }
    Ref<PasarMalamMainMenu> MainMenu() const { return mainMenu; }
    Ref<SceneObject> PrizeSpawnPosition() const { return prizeSpawnPosition; }

    Event<> onMinigameStart;
    Event<> onMinigameEnd;
    Event<> onCountDownEnd;
    Event<> onSuccesScorePoint;
    Event<> onFailedScoredPoint;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void MinigameDurationCount();
    // The score rounded as the result panel shows it.
    int FinalScore() const;

    std::string achievementID;
    float minigameDuration = 300;  // seconds
    float minigameCountDown = 3;   // seconds
    Ref<UiGroup> timerGroup;
    Ref<LanguageText> timerText;
    Ref<PasarMalamMainMenu> mainMenu;
    PrizeGroupName prizeGroupName = PrizeGroupName::A;
    std::string sfxPrizeNormal = "Cheering1";
    std::string sfxPrizeHighest = "Cheering3";
    std::string sfxCountDownTick = "Click EDC";

    PasarMalamMinigameState currentState = PasarMalamMinigameState::NONE;
    bool isActive = false;
    bool isCountDown = false;
    float currentDuration = 0;   // seconds left of the game, as is the count-down
    float currentCountDown = 0;  // seconds
    float currentScore = 0;      // points
    float missCount = 0;         // misses
    float succesCount = 0;       // hits
    bool pressBuffer = false;
    int comboCounter = 0;  // hits in a row
    Ref<PasarMalamHadiahSystem> hadiahSystem;
    int currentPrizeGroupIndex = 0;  // index of the prize group
    Ref<SceneObject> prizeSpawnPosition;
    int lastCountDownTick = -1;  // seconds left at the last tick, -1 before any
    bool hasLoadedSaveData = false;

private:
    void ListenToTheClock();
};

// Opens and closes the market's gate by the hour, hands every stall the shared prizes, records which games the player
// has played, and keeps each stall's prize group and price in the save.
class PasarMalamManager : public SceneInstance<PasarMalamManager> {
public:
    static void Describe(Type<PasarMalamManager>& type);

    std::vector<PasarMalamSaveData> Save() const;
    void Load(const std::vector<PasarMalamSaveData>& records);
    void SetHasPlayedMinigame(const std::string& id);
    void CheckAchievementAllPlayed();
    void CheckHour(int hour);
    void OpenGatePasarMalam();
    void CloseGatePasarMalam();

    Ref<PasarMalamHadiahSystem> Hadiah() const { return pasrMalamHadiah; }
    const std::vector<Ref<PasarMalamMinigameBase>>& Stalls() const { return pasarMalamBases; }
    bool IsOpen() const { return isOpen; }

    Event<> onPasarMalamOpen;
    Event<> onPasarMalamClose;

private:
    void OnFirstFrame() override;
    void OnGameInitialized();

    std::vector<Ref<PasarMalamMinigameBase>> pasarMalamBases;
    Ref<PasarMalamHadiahSystem> pasrMalamHadiah;
    Ref<SceneObject> penghalangPasarMalam;
    int OpenHour = 18;  // hour
    std::vector<std::string> allMinigameAchievement;
    bool isOpen = false;
};

}  // namespace pundo
