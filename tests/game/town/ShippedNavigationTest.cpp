#include "engine/navigation/BakedTiles.h"
#include "engine/navigation/Navigation.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "support/game/GameTest.h"

namespace pundo {

using ShippedNavigation = GameTest;

// The build bakes the town as it is authored and ships its tiles beside the game, so that a new game on a machine
// that has never run the game bakes none of them, not even as the town settles in its first seconds.
TEST_F(ShippedNavigation, ANewGameOnAFreshMachineFindsTheTownBakedByTheBuild) {
    ASSERT_FALSE(std::filesystem::exists(DataFolder() / kBakedTilesFile));
    LaunchToMenu();
    SceneLoadManager::Instance()->MainMenuPlayBtn();
    FinishLoading();
    ASSERT_EQ(Scenes::ActiveName(), "Town");
    StepSeconds(5);
    EXPECT_GT(Navigation::Tiles().found, 300);
    EXPECT_EQ(Navigation::Tiles().baked, 0);
}

TEST_F(ShippedNavigation, TheHospitalToo) {
    StartGame({.scene = "Hospital"});
    StepSeconds(5);
    // Nobody walks there until asked to.
    EXPECT_TRUE(Navigation::NearestPoint(FindPlayerBody()->Position(), 5));
    EXPECT_GT(Navigation::Tiles().found, 0);
    EXPECT_EQ(Navigation::Tiles().baked, 0);
}

}  // namespace pundo
