#include <set>

#include "engine/scene/SceneLoader.h"
#include "game/ui/ScreenOpening.h"
#include "support/TestApp.h"

namespace pundo {

using Screens = AppTest;

// The screen manager and the rest of the game find a screen by its id alone, so a screen without one, or two of an
// id, would open the wrong screen or none.
TEST_F(Screens, EveryScreenOfTheTownHasItsOwnIdAndIsAScreen) {
    std::set<std::string> ids;
    for (const auto& tree : BuildScene("Town")) {
        for (const auto& opening : tree->GetAllInChildren<ScreenOpening>(Search::WithInactive)) {
            EXPECT_FALSE(opening->id.empty()) << opening->Path();
            EXPECT_TRUE(ids.insert(opening->id).second) << opening->Path() << ": a second '" << opening->id << "'";
            EXPECT_TRUE(opening->Screen()) << opening->Path() << " has no screen component";
        }
    }
    for (const char* id :
         {"pausePanel",        "inventoryScreen",          "settingsScreen",   "questLogScreen",
          "controlSetupMenu",  "tutorialCollectionScreen", "toolsWheelScreen", "newspaperScreen",
          "dailyReportScreen", "milestoneBoardScreen",     "boostCustScreen",  "permanentPopupPanelScreen",
          "calendarScreen",    "teleporterToolScreen",     "pundoMenuScreen",  "atmScreen",
          "uiAchievement",     "claimRewardScreen",        "pcOpScreen",       "protectionScreen",
          "uiCustomize"}) {
        EXPECT_TRUE(ids.contains(id)) << "no screen '" << id << "' in the town";
    }
}

}  // namespace pundo
