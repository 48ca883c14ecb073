#include "game/player/health/PlayerHealthSystem.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"

namespace pundo {
namespace {

using PlayerPictures = PlayerTest;

TEST_F(PlayerPictures, HandsToolsAndTheirScreens) {
    StartGame({.money = 125000});
    Driver driver(*this);
    const auto useAndShoot = [&](const std::string& name, float seconds) {
        driver.Press("Main Interact Held Pickable");
        driver.Wait(seconds);
        driver.Screenshot(name);
        driver.Wait(1);
    };
    Stand({12, 0, 3.6f}, 0, 20);
    driver.Screenshot("player-bare-hand");
    useAndShoot("player-punch", 0.14f);
    driver.Press("Tool Wheel");
    driver.Wait(0.4f);
    driver.Screenshot("player-tool-wheel");
    driver.Press("Tool Wheel");
    driver.Wait(0.4f);

    for (const ToolsContainerClass& tool : ToolsManager::Instance()->toolsList) {
        TakeTool(tool.typeEnum);
        driver.Wait(0.2f);
        driver.Screenshot("player-tool-" + EnumName(tool.typeEnum));
    }
    TakeTool(ToolTypeEnum::Pentungan);
    useAndShoot("player-swing", 0.24f);
    TakeTool(ToolTypeEnum::Brush);
    useAndShoot("player-sweep", 0.34f);
    TakeTool(ToolTypeEnum::Teleporter);
    driver.Press("Main Interact Held Pickable");
    driver.TapText("Pond");
    driver.Screenshot("player-teleporter");
    driver.Tap("Teleporter Screen/Window/Body/Go");
    driver.Wait(1.5f);
    driver.Screenshot("player-teleported");

    driver.Press("Item 1 Select");
    Stand(Find("Toilet")->PointToWorld({1, 0, 3}));
    driver.LookAt("Toilet");
    driver.Wait(0.3f);
    driver.Screenshot("player-prompt");
    Stand({0.8f, 0, 16}, -90);
    driver.Use("Wash Basin");
    driver.Wait(1);
    driver.Screenshot("player-washing");
    driver.Wait(3);
    Give("FullTrashBag");
    driver.Screenshot("player-carrying");

    StandInTheStreet();
    Hub().playerHealth->ReduceHealth(999);
    driver.WaitForText("Wake up");
    driver.Wait(0.5f);
    driver.Screenshot("player-knocked-out");
}

}  // namespace
}  // namespace pundo
