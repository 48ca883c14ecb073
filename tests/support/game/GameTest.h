#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/events/core/GameEventManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/Language.h"
#include "game/progression/rank/BusinessTierObjTypeEnum.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffSaveData.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/TestApp.h"

namespace pundo {

class OpenClosePopUp;

// The game that a test begins with. Every fixture starts through StartGame with one of these, whose fields are named
// and left out where the default will do; a fixture may add what all its tests need.
struct GameStart {
    bool tutorial = false;  // otherwise it has been finished
    float money = 0;        // Lp
    int day = 1;            // the business day
    int rank = 1;
    std::vector<std::string> claimed;  // quest steps already done and claimed
    std::vector<std::string> lessons;  // lessons already done to their end, by their chain: "tutor-skill"
    // In a DiningTest: the stall set up for diners, with the first stool and the others in a row beside it. Diners
    // come only when the test sends for them, unless it starts the shift. None leaves the stall as a morning finds it.
    int seats = 0;
    bool open = true;                            // with seats: the stall is open, with the clock standing
    std::optional<int> stock;                    // units of each of the cart's ingredients
    std::optional<int> gas;                      // bowls' worth in the cart's tank
    std::vector<StaffSaveData> staff;            // hired from the start
    std::vector<OneTimePopUpTypeEnum> tipsRead;  // one-time tips already read, which open no more
    // Fills in the saved game before the scene takes it over.
    std::function<void(OfflineDataManager&)> prepare;
    std::string scene = "Town";
};

class Driver;

// Switches to each language in turn and calls `shoot` with the pictures' suffix for it ("english", "indonesian",
// "malay"); English again afterwards.
void InEveryLanguage(const std::function<void(Language language, const std::string& suffix)>& shoot);
// A picture of what is on screen in each language, as name-english, name-indonesian and name-malay; English again
// afterwards.
void ScreenshotInEveryLanguage(Driver& driver, const std::string& name);

// The real game on its real data, without a window. A text id that is asked for and missing fails the test.
//
//     StartGame({.money = 5000, .day = 3, .prepare = [](OfflineDataManager& save) { save.currTime = 17; }});

class GameTest : public AppTest {
protected:
    // Goes straight into the scene, past the splash, the menu and the loading screen. It returns when the managers
    // hold the saved game, those who waited for that have run, the player stands at the morning point, and the
    // fixture has arranged what the start asks for.
    void StartGame(GameStart start = {});
    // Quits without saving, and goes into the same scene with what was last stored.
    void RestartGame();
    // The same after a save, which must not be refused.
    void SaveAndRestart();
    // Through the night to the next morning, without the fades and without saving.
    void PassNight();
    // Sets the clock at eight in the evening, and returns when the stall has shut for the night.
    void CloseForTheNight();
    // Starts as the real program does, and returns when the main menu is ready for the player.
    void LaunchToMenu();
    // Steps until the loading screen has come and gone.
    void FinishLoading();
    // Sets the town's random event of that kind going at once, as if its time had come, with no delay before its NPC
    // comes.
    template <class Event>
    static Event& StartEvent() {
        Event& event = *GameEventManager::Existing()->GetEvent<Event>();
        event.spawnDelay = 0;
        event.ExecuteEvent();
        return event;
    }
    // The same, and returns the NPC that the event's accessor gives once it has come:
    //
    //     const Ref<NPCBowlThief> thief = StartEvent(&EventBowlThief::CurrentThief);
    template <class Event, class Npc>
    Ref<Npc> StartEvent(Ref<Npc> (Event::*npc)() const) {
        const Event& event = StartEvent<Event>();
        if (!WaitUntil([&] { return static_cast<bool>((event.*npc)()); }, 3))
            throw std::runtime_error("the event was set going, and its NPC did not come");
        return (event.*npc)();
    }

    // Walks onto a one-time tip by `stepOn`, reads its pages through, walks back, and does it all again after a save
    // and a restart: the tip must open the first time only.
    void ExpectTipOncePerSave(OneTimePopUpTypeEnum tip, const std::function<void(Driver&)>& stepOn, int pages = 1);

    static OfflineDataManager& Save() { return *OfflineDataManager::Instance(); }
    static GameManager& Game() { return *GameManager::Existing(); }
    static float Money(MoneyType type = MoneyType::Lp) { return Game().GetCurrency(type); }
    // Opens the next rank's challenges, whose progress the second then reads.
    static void FillRankBar();
    static float RankChallengeProgress(BusinessTierObjTypeEnum goal);

    // What the fixture adds to every start, before the saved game is filled in.
    virtual void Complete(GameStart& start) {}
    // What the fixture sets up once the scene has taken the saved game over.
    virtual void Arrange(const GameStart& start);
    // A plain panel that stands in for the screen of that id, or for one that the town does not have yet, and opens as
    // its ScreenOpening says: StandInScreen("{id: lootboxScreen, pauses: true}").
    Ref<OpenClosePopUp> StandInScreen(const std::string& opening);

    void TearDown() override;

    // The text ids that the top banner has accepted since the scene started, in order.
    std::vector<std::string> notices;

private:
    void LoadSave();
    void EnterScene();
    void ExpectNoMissingTexts();

    std::string scene;
};

}  // namespace pundo
