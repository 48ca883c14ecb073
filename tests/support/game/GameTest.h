#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/GameManager.h"
#include "game/progression/rank/BusinessTierObjTypeEnum.h"
#include "game/save/OfflineDataManager.h"
#include "support/TestApp.h"

namespace pundo {

// The game that a test begins with.
struct GameStart {
    bool tutorial = false;  // otherwise it has been finished
    float money = 0;        // Lp
    int day = 1;            // the business day
    int rank = 1;
    std::vector<std::string> claimed;  // quest steps already done and claimed
    // Fills in the saved game before the scene takes it over.
    std::function<void(OfflineDataManager&)> prepare;
    std::string scene = "Town";
};

// The real game on its real data, without a window. A text id that is asked for and missing fails the test.
//
//     StartGame({.money = 5000, .day = 3, .prepare = [](OfflineDataManager& save) { save.currTime = 17; }});
class GameTest : public AppTest {
protected:
    // Goes straight into the scene, past the splash, the menu and the loading screen. It returns when the managers
    // hold the saved game, those who waited for that have run, and the player stands at the morning point.
    void StartGame(GameStart start = {});
    // Quits without saving, and goes into the same scene with what was last stored.
    void RestartGame();
    // The same after a save, which must not be refused.
    void SaveAndRestart();
    // Starts as the real program does, and returns when the main menu is ready for the player.
    void LaunchToMenu();
    // Steps until the loading screen has come and gone.
    void FinishLoading();

    static OfflineDataManager& Save() { return *OfflineDataManager::Instance(); }
    static GameManager& Game() { return *GameManager::Existing(); }
    static float Money(MoneyType type = MoneyType::Lp) { return Game().GetCurrency(type); }
    // Opens the next rank's challenges, whose progress the second then reads.
    static void FillRankBar();
    static float RankChallengeProgress(BusinessTierObjTypeEnum goal);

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
