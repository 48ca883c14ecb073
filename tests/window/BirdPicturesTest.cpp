/*
 * Writes a save with two birds in it, then puts the player before the poles and photographs them
 * and their windows. One driver runs through the whole test, so each picture builds on the state
 * left by the one before. A window is opened, waited for by its name, photographed in every
 * language and closed again before the next pole is used. At the end the empty pole is given a
 * bird, and its window is opened once more for the naming panel.
 */
#include "game/minigames/MinigameSaveData.h"
#include "game/minigames/birds/BirdInfoUI.h"
#include "game/minigames/birds/BirdPole.h"
#include "game/minigames/birds/BirdPoleManager.h"
#include "game/player/PlayerScript.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/ProgressionSaveData.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class BirdPictures : public GameTest {};

// Three poles: a dove at home, a canary whose nest is full, and an empty one; then the windows of a pole.
TEST_F(BirdPictures, ThePolesAndTheirWindows) {
    StartGame(
        {.money = 1000000, .rank = 5, .prepare = [](OfflineDataManager& save) {
             save.Part<ProgressionSaved>().businessFeatureUnlockedList.push_back(
                 {static_cast<int>(BusinessFeatureIDEnum::Pole), 2});
             // Poles 0 and 1 have a record here and pole 2 has none, which leaves it empty for the
             // store pictures.
             save.Part<MinigamesSaved>().birdPoleData = {
                 {.poleID = "bird-pole-0", .birdID = "perkutut", .birdName = "Budi"},
                 {.poleID = "bird-pole-1", .birdID = "kenari", .birdName = "Kiki", .currentMaterialAmount = 52000}};
         }});
    Driver driver(*this);
    const auto& poles = BirdPoleManager::Existing()->Poles();
    const Vec3 middle = poles.at(1)->Object()->Position();
    // Both views are measured from the middle pole: 5.5 back along z for the row, 1.6 back for the
    // near one.
    PlayerScript::Existing()->TeleportPlayer(middle + Vec3(0.5f, 0, -5.5f), {}, false, true);
    driver.LookAt(Vec3(middle + Vec3(0, 1.6f, 0)));
    WaitForPicture(driver);
    driver.Screenshot("birds-poles");

    PlayerScript::Existing()->TeleportPlayer(middle + Vec3(0.3f, 0, -1.6f), {}, false, true);
    driver.LookAt(Vec3(middle + Vec3(0.2f, 2, 0)));
    WaitForPicture(driver);
    driver.Screenshot("birds-pole-near");

    poles.at(2)->ShowBirdInfo();
    WaitForPicture(driver, "Bird Window 2");
    ScreenshotInEveryLanguage(driver, "birds-store");
    Find<BirdInfoUI>("Bird Window 2")->CloseWindow();
    WaitForPicture(driver);

    poles.at(0)->ShowBirdInfo();
    WaitForPicture(driver, "Bird Window 0");
    ScreenshotInEveryLanguage(driver, "birds-info");
    // The release is shown and hidden again but not confirmed, so the same window can be closed
    // below.
    Find<BirdInfoUI>("Bird Window 0")->ShowLepaskanConfirmationPanel();
    WaitForPicture(driver, "Bird Window 0");
    ScreenshotInEveryLanguage(driver, "birds-release");
    Find<BirdInfoUI>("Bird Window 0")->HideLepaskanConfirmationPanel();
    Find<BirdInfoUI>("Bird Window 0")->CloseWindow();
    WaitForPicture(driver);

    poles.at(2)->TestAddBird();
    Find<BirdInfoUI>("Bird Window 2")->ShowUI(nullptr);
    Find<BirdInfoUI>("Bird Window 2")->ShowBerinamaPanel();
    WaitForPicture(driver, "Bird Window 2");
    ScreenshotInEveryLanguage(driver, "birds-naming");
}

}  // namespace
}  // namespace pundo
