/*
 * Pictures the player's hands in one long sitting: bare, with each tool, in the middle of a
 * stroke, washing and carrying, and at the end the screen after a knock-out. Every part takes over
 * the place, tool and view that the part before it left, and waits until the hands are free or the
 * picture is still before it goes on.
 */
#include "engine/render/effects/ParticleEmitter.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using PlayerPictures = PlayerTest;

TEST_F(PlayerPictures, HandsToolsAndTheirScreens) {
    StartGame({.money = 125000});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // Taken that many seconds into the stroke.
    const auto useAndShoot = [&](const std::string& name, float seconds) {
        // The press starts the stroke and the wait picks the moment in it, such as 0.14 s for a
        // punch and 0.34 s for a sweep. Waiting for the hands afterwards keeps the next press from
        // falling into a stroke that is still running.
        driver.Press("Main Interact Held Pickable");
        driver.Wait(seconds);
        driver.Screenshot(name);
        player.AwaitHands();
    };
    Stand({12, 0, 3.6f}, 0, 20);
    driver.Screenshot("player-bare-hand");
    useAndShoot("player-punch", 0.14f);
    driver.Press("Tool Wheel");
    WaitForPicture(driver);
    driver.Screenshot("player-tool-wheel");
    // Made while the wheel is still open, before the press that closes it.
    const auto closed = ScreenClosed();
    driver.Press("Tool Wheel");
    driver.WaitUntil("the wheel has closed", closed);

    // Goes by the manager's own list, so a tool added there is pictured too, under its enum name.
    for (const ToolsContainerClass& tool : ToolsManager::Instance()->toolsList) {
        TakeTool(tool.typeEnum);
        WaitForPicture(driver);
        driver.Screenshot("player-tool-" + EnumName(tool.typeEnum));
    }
    TakeTool(ToolTypeEnum::Pentungan);
    useAndShoot("player-swing", 0.24f);
    TakeTool(ToolTypeEnum::Brush);
    useAndShoot("player-sweep", 0.34f);
    TakeTool(ToolTypeEnum::Teleporter);
    driver.Press("Main Interact Held Pickable");
    driver.TapText("Jetty");
    driver.Screenshot("player-teleporter");
    driver.Tap("Teleporter Screen/Window/Body/Go");
    // The hands can be back while sparks still fly, and the wait for the picture does not look at
    // particles.
    driver.WaitUntil("the player has gone there and the sparks have gone out",
                     [&] { return HasTheHandsBack() && !Find<ParticleEmitter>("Teleport Sparks")->IsAlive(); });
    WaitForPicture(driver);
    driver.Screenshot("player-teleported");

    driver.Press("Item 1 Select");
    // A point in the toilet's own space, so the view of it stays the same if the toilet is moved
    // or turned.
    Stand(Find("Toilet")->PointToWorld({1, 0, 3}));
    driver.LookAt("Toilet");
    WaitForPicture(driver);
    driver.Screenshot("player-prompt");
    Stand({0.8f, 0, 16}, -90);
    driver.Use("Wash Basin");
    driver.Wait(1);  // a moment into the washing
    driver.Screenshot("player-washing");
    driver.WaitUntil("the washing is over", HasTheHandsBack);
    Give("FullTrashBag");
    driver.Screenshot("player-carrying");

    StandInTheStreet();
    // Comes last, since it takes the player out of play.
    Hub().playerHealth->ReduceHealth(999);
    driver.WaitForText("Wake up");
    WaitForPicture(driver);
    driver.Screenshot("player-knocked-out");
}

}  // namespace
}  // namespace pundo
