/*
 * Takes pictures of the three farm plots and of the tap, to be looked at: the one test holds no
 * expectation of its own. The plants are written into the save before the game starts, and View
 * then moves the player from spot to spot. The stages are pictured first, as the fertilizer given
 * afterwards changes plots 0 and 2 for the rest of the run.
 */
#include "game/items/DataManager.h"
#include "game/minigames/farming/Land.h"
#include "game/minigames/farming/LandManager.h"
#include "game/minigames/farming/PlantSystem.h"
#include "game/player/PlayerScript.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/ProgressionSaveData.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class FarmPictures : public GameTest {
protected:
    // In each language, as build/screenshots/<name>-english.png and so on: the plots' panels are text.
    void View(Driver& driver, std::string_view name, Vec3 from, const Target& target) {
        // The player is moved before the driver looks, as the direction to the target depends on
        // where the eye is.
        PlayerScript::Existing()->TeleportPlayer(from, {}, false, true);
        driver.LookAt(target);
        WaitForPicture(driver);
        ScreenshotInEveryLanguage(driver, std::string(name));
    }
};

// The three plots, planted on three days apart and watered but for the last, then each stage from near by.
TEST_F(FarmPictures, EveryStageOfThePlotsAndTheTap) {
    StartGame({.rank = 5, .prepare = [](OfflineDataManager& save) {
                   save.Part<ProgressionSaved>().businessFeatureUnlockedList.push_back(
                       {static_cast<int>(BusinessFeatureIDEnum::Land), 2});
                   save.landPlantList = {{"farm-plot-0", 3, 0, "seed-kubis", 0, true},
                                         {"farm-plot-1", 2, 100, "seed-tomat", 1, true},
                                         {"farm-plot-2", 1, 0, "seed-bunga", 7, false}};
               }});
    Driver driver(*this);
    const auto& lands = LandManager::Existing()->Lands();
    const Vec3 middle = lands.at(1)->Object()->Position();
    View(driver, "farm-plots", middle + Vec3(1.5f, 0, -7.5f), Vec3(middle + Vec3(0, 0.3f, 0.5f)));

    for (int i = 0; i < 3; ++i) {
        const Vec3 bed = lands.at(i)->Object()->Position();
        // Switched on before the picture so that the plot's panel is in it; the ripe loop further
        // down does not call this again.
        lands.at(i)->SetActivePlantInfo(true);
        View(driver, fmt::format("farm-stage-{}", i + 1), bed + Vec3(0.4f, 0, -3.2f), Vec3(bed + Vec3(0, 0.2f, 0)));
    }

    // Ripe: the produce hangs on the plants, and the panel says so.
    lands.at(0)->FertilizePlant(DataManager::Instance()->GetBuildItemData("pupuk"));
    lands.at(0)->FertilizePlant(DataManager::Instance()->GetBuildItemData("pupuk"));
    lands.at(0)->FertilizePlant(DataManager::Instance()->GetBuildItemData("pupuk"));
    lands.at(2)->FertilizePlant(DataManager::Instance()->GetBuildItemData("pupuk"));
    // Plot 1 got no fertilizer and is left out. These names use the plot's index while the stages
    // count from 1: plot 2 is in farm-stage-3 and in farm-ripe-2.
    for (const int i : {0, 2}) {
        const Vec3 bed = lands.at(i)->Object()->Position();
        View(driver, fmt::format("farm-ripe-{}", i), bed + Vec3(0.4f, 0, -3.2f), Vec3(bed + Vec3(0, 0.2f, 0)));
    }
    const auto tap = Find("Farm/Tap");
    View(driver, "farm-tap", tap->Position() + Vec3(2.2f, 0, -1.2f), Vec3(tap->Position() + Vec3(0, 0.6f, 0)));
}

}  // namespace
}  // namespace pundo
