#include "engine/services/Services.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

class Saving : public GameTest {
protected:
    static GameUIScreensManager& Screens() { return *GameUIScreensManager::Existing(); }

    void Pause() {
        driver.Wait(0.4f);
        driver.Press("Menu");
        driver.Wait(0.4f);
        ASSERT_EQ(Screens().CurrOpenScreen(), Screens().pausePanel);
    }

    Driver driver{*this};
};

// The disk fills up while the player plays: the pause panel's Save says so, the player frees some space and saves
// again, and the next start has the game.
TEST_F(Saving, AFullDiskIsNamedAndTheNextSaveAfterFreeingSpaceKeepsTheGame) {
    StartGame({.money = 100});
    Game().AddCurrency(MoneyType::Lp, 400);
    ExpectError("The game was not saved");
    Services::EncryptedPreferences().File().FailAt(DurableFile::Step::WriteContent, ENOSPC);
    Pause();
    driver.Tap("Save Game");
    driver.WaitForText("the disk is full", 3);
    driver.Wait(0.5f);
    driver.Screenshot("saving-disk-full");
    driver.TapText("OK");
    driver.Wait(2.2f);
    EXPECT_FALSE(UIUtilityManager::Instance()->IsPopUpWindowOpen());

    Services::EncryptedPreferences().File().FailAt(std::nullopt);
    if (Screens().CurrOpenScreen() != Screens().pausePanel) Pause();
    driver.Tap("Save Game");
    driver.Wait(2.2f);
    EXPECT_FALSE(driver.SeesText("the disk is full"));
    driver.Tap("Resume");

    RestartGame();
    EXPECT_EQ(Money(), 500);
}

}  // namespace
}  // namespace pundo
