#include "engine/render/Graphics.h"
#include "game/player/PlayerScript.h"
#include "support/driver/Driver.h"
#include "support/game/ErrandsTest.h"

namespace pundo {
namespace {

using QuestPictures = ErrandsTest;

TEST_F(QuestPictures, TheMinimapDrawsTheTownOnlyOnce) {
    StartGame();
    Driver driver(*this);
    Book().StartQuest("errand-1");
    Book().AddQuestProgress("errand-1", 3);
    Book().StartQuest("lesson-1");
    PlayerScript::Instance()->TeleportPlayer({2, 0.9f, 0}, {0, 80, 0});
    driver.Wait(3);
    driver.Screenshot("quests-guidance");

    const auto triangles = [&] {
        Step();
        World<Graphics>().Screenshot();
        return World<Graphics>().LastStatistics().triangles;
    };
    const int withMinimap = triangles();
    Find("Minimap")->SetActive(false);
    EXPECT_LT(withMinimap - triangles(), 5000);

    Find("Minimap")->SetActive(true);
    PlayerScript::Instance()->TeleportPlayer({56, 0.9f, 0}, {0, 50, 0});
    driver.Wait(1);
    driver.Screenshot("quests-town-edge");
}

}  // namespace
}  // namespace pundo
