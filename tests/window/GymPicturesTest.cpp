/*
 * Plays one paid training session from the trainer's offer to the gain in health and takes
 * pictures at three stages in each language. inEveryLanguage waits for the picture and hands a
 * suffixed name to shoot, which saves the screenshot and then checks that no text is cut off. The
 * stages must keep their order, because the lift begins after the payment and the gain shows after
 * the lift.
 */
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Language.h"
#include "game/minigames/gym/Gym.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using GymPictures = GameTest;

// The trainer's offer, a lift at his bench by taps, and the gain in health, in each language.
TEST_F(GymPictures, TheTrainerTheLiftAndTheGainInEveryLanguage) {
    StartGame({.money = 20000});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto shoot = [&](const std::string& name) {
        driver.Screenshot("gym-" + name);
        driver.ExpectNoTextCutOff(name);
    };
    const auto inEveryLanguage = [&](const std::string& name) {
        InEveryLanguage([&](Language, const std::string& suffix) {
            WaitForPicture(driver);
            shoot(name + "-" + suffix);
        });
    };
    driver.WalkTo("Trainer", 1.6f);
    driver.LookAt("Trainer/Talk");
    driver.Press("Interact");
    WaitForPicture(driver);
    inEveryLanguage("offer");
    player.Listen(0);
    // The session costs 5000: 20000 at the start less 15000 now.
    EXPECT_EQ(Money(), 15000) << "paid by saying yes";
    const auto game = Find<GymMiniGame>("Gym Screen");
    driver.WaitUntil("the lift begins", [&] { return game->miniGameState == BaseMiniGame::MiniGameState::GAME; });
    // Eight taps put the lift under way, so its pictures show it before it is finished.
    for (int tap = 0; tap < 8; ++tap) {
        driver.Tap("Gym Screen/Tap Area");
        driver.Wait(0.05f);
    }
    inEveryLanguage("lift");
    while (!game->Finished()) {
        driver.Tap("Gym Screen/Tap Area");
        driver.Wait(0.05f);
    }
    driver.WaitUntil("the gain shows", [&] { return Find("Gym Screen/Health")->IsActive(); });
    driver.WaitForText("102");  // the new maximum has counted up
    inEveryLanguage("gain");
}

}  // namespace
}  // namespace pundo
