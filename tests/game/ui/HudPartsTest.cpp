#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Rect.h"
#include "game/ui/hud/HudParts.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using HudPartsInTown = GameTest;

// What the world's signs, a member's words and the pointer keep clear of is one list: each plate of the left column,
// whether shown or not, rather than the column, whose foot stands empty; a plate counts while it is shown.
TEST_F(HudPartsInTown, NameEachPlateOfTheLeftColumnAndCountItWhileShown) {
    StartGame();
    const Ref<HudParts> hud = Find("HUD Parts")->Get<HudParts>();
    ASSERT_TRUE(hud);
    std::set<std::string> names;
    for (const Ref<Rect>& part : hud->Parts()) names.insert(part->Object()->Name());
    for (const char* plate : {"Money Region", "Clock Region", "Rank Region", "Tracked Tutorial", "Tracked Quest",
                              "Rank Challenges", "Daily Challenges", "Top Banner", "Tool Region", "Boss Region"}) {
        EXPECT_TRUE(names.contains(plate)) << plate;
    }
    EXPECT_FALSE(names.contains("Left Column") || names.contains("Tracked Region"));

    const Ref<SceneObject> challenges = Find("Rank Challenges");
    challenges->SetActive(false);
    const size_t taken = hud->Taken().size();
    challenges->SetActive(true);
    EXPECT_EQ(hud->Taken().size(), taken + 1) << "the challenges' plate, once shown";
}

}  // namespace
}  // namespace pundo
