/*
 * Plays one round of fishing, from the first step onto the jetty to the catch, and checks each
 * picture taken on the way for cut-off text. The driver acts as a player would, and the fishing
 * system's state tells when to go on: FISHING once the line is out, FISHON at a bite, PULLINGFISH
 * while reeling.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Language.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/quests/map/MapMarkerPathAgentScript.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using FishingPictures = GameTest;

// The tip on the first step onto the jetty, a cast off it, a bite and the reel bar, and the catch, in each language.
TEST_F(FishingPictures, TheJettyTheBiteTheReelBarAndTheCatchInEveryLanguage) {
    StartGame();
    Driver driver(*this);
    const auto shoot = [&](const std::string& name) {
        driver.Screenshot("fishing-" + name);
        driver.ExpectNoTextCutOff(name);
    };
    // Waits anew after each change of language, so that the picture shows the new texts. "tip-1"
    // becomes "fishing-tip-1-" and the language's suffix.
    const auto inEveryLanguage = [&](const std::string& name) {
        InEveryLanguage([&](Language, const std::string& suffix) {
            WaitForPicture(driver);
            shoot(name + "-" + suffix);
        });
    };
    const auto system = Find<FishingSystem>("Fishing System");
    driver.WalkTo(Find("Jetty Tip")->Position() - Vec3(0, 0, 2.5f), 0.5f);
    driver.LookAt("Jetty Fishing");
    driver.Walk({0, 1}, 1.5f);
    driver.WaitUntil("the tip on the jetty", [] { return Scenes::FindObject("Paged Window/Window")->IsActive(); });
    WaitForStillPicture(driver, "Paged Window/Window");
    inEveryLanguage("tip-1");
    driver.Tap("Paged Window/Window/Arrows/Next");
    WaitForStillPicture(driver, "Paged Window/Window");
    inEveryLanguage("tip-2");
    driver.Tap("Paged Window/Window/Buttons/Yes");
    // The window being gone is not enough: the walk that follows needs a player who can move
    // again.
    driver.WaitUntil("the tip has closed",
                     [] { return !Scenes::FindObject("Paged Window/Window") && HasTheHandsBack(); });
    driver.WalkTo("Jetty Fishing", 1);
    driver.LookAt("Jetty Fishing");
    WaitForPicture(driver);
    shoot("spot");
    // A tracked step's trail of stars leads off the jetty, but the view of the player fishing leaves it out.
    const auto guide = Find<MapMarkerPathAgentScript>("Quest Path");
    guide->StartShowingDirection(Find("PC"), false);
    driver.Press("Interact");
    driver.WaitUntil("the line is out", [&] { return system->State() == FishingSystem::fishingState::FISHING; });
    driver.Wait(2);  // a moment into the wait for a bite
    shoot("waiting");
    // These three belong together: the trail is on, the fishing camera is in use, and that camera
    // leaves out the trail's layer. Without the first, the last would hold with no trail to leave
    // out.
    EXPECT_TRUE(guide->IsTrailShown());
    EXPECT_TRUE(Find("Dialogue Camera")->IsActive());
    EXPECT_FALSE(Find<Camera>("Dialogue Camera")->Sees(Find("Quest Path/Trail")->Layer()));
    guide->StopShowingDirection();
    driver.WaitUntil("a bite", [&] { return system->State() == FishingSystem::fishingState::FISHON; });
    WaitForPicture(driver, "Fishing Screen/Pull");
    inEveryLanguage("bite");
    driver.Tap("Fishing Screen/Pull");
    WaitForPicture(driver);
    inEveryLanguage("reel");
    const auto bar = system->Bar();
    // Sets the pointer to the middle of the green zone right before each pull instead of timing
    // the taps. The zone is read anew each round, and the loop runs for as many pulls as the game
    // asks for.
    while (system->State() == FishingSystem::fishingState::PULLINGFISH) {
        bar->SetPointerX(bar->Green().center);
        driver.Tap("Fishing Screen/Pull");
        driver.Wait(0.1f);
    }
    driver.WaitUntil("the catch", [&] { return Find("Fishing Screen/Catch")->IsActive(); });
    WaitForStillPicture(driver, "Fishing Screen/Catch");
    inEveryLanguage("catch");
}

}  // namespace
}  // namespace pundo
