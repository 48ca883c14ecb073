#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/player/PlayerScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class CourtPictures : public GameTest {};

// The court with its stand, then a game from the throw line with the timer and the score.
TEST_F(CourtPictures, TheCourtAndAGame) {
    StartGame({.tipsRead = {OneTimePopUpTypeEnum::BasketMinigame}});
    Driver driver(*this);
    const Vec3 stand = Find("Court Start")->Position();
    PlayerScript::Existing()->TeleportPlayer(stand + Vec3(1.5f, 0, -4), {}, false, true);
    driver.LookAt(Vec3(stand + Vec3(-2, 1.5f, 6)));
    WaitForPicture(driver);
    driver.Screenshot("court");

    PlayerScript::Existing()->TeleportPlayer(stand + Vec3(0.3f, 0, -2.6f), {}, false, true);
    driver.LookAt(Find("Court Start"));
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "court-prizes");

    MinigameBasketSystem::Existing()->StartGame();
    ASSERT_TRUE(WaitUntil([] { return MinigameBasketSystem::Existing()->IsPlaying(); }, 5));
    driver.Wait(3.6f);  // a moment into the game
    MinigameBasketSystem::Existing()->AddScore();
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "court-game");
}

}  // namespace
}  // namespace pundo
