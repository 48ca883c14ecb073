#include <fmt/format.h>

#include "game/combat/thugs/EnemyPreman.h"
#include "game/combat/thugs/EnemySpawner.h"
#include "game/framework/GameManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

// The same meetings by keys and mouse, and by the gamepad alone.
class Thugs : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    Ref<SpawnerPreman> Spot() const { return Find<SpawnerPreman>("Thug Spot West"); }

    Ref<EnemyPreman> WaitForThug() {
        driver.WaitUntil("a thug stands at the spot", [&] { return static_cast<bool>(Spot()->SpawnedEnemy()); });
        return Spot()->SpawnedEnemy();
    }

    // Into the guard area, and through the demand to its answers.
    void MeetThug(std::string_view firstLine) {
        driver.sprint = true;
        driver.WalkTo(Spot()->Object(), 3);
        driver.sprint = false;
        driver.WaitForText(firstLine, 20);
        driver.Press("Interact");
        driver.Wait(0.5f);
        driver.Press("Interact");
    }

    // Past the spoken answer and the thug's last word, to the end of the talk.
    void Answer(std::string_view reply) {
        driver.Wait(0.5f);
        driver.Press("Interact");
        driver.WaitForText(reply);
        driver.Press("Interact");
        driver.Wait(0.5f);
        driver.Press("Interact");
        driver.Wait(3);
    }

    void PunchUntilDown(const Ref<EnemyPreman>& thug) {
        for (int punch = 0; punch < 60 && thug && !thug->IsDead(); ++punch) {
            driver.LookAt(thug->Object()->FindChild("Eyes"));
            driver.Press("Main Interact Held Pickable");
            driver.Wait(0.5f);
        }
        ASSERT_TRUE(thug && thug->IsDead());
    }

    Driver driver{*this, GetParam()};
};

TEST_P(Thugs, APaidThugLeavesForTheDayAndARefusedOneIsBeatenAndGoes) {
    StartGame({.money = 10000});
    const Ref<EnemyPreman> thug = WaitForThug();
    const float demand = thug->RequestedPayAmount();
    MeetThug("This is my street");
    driver.WaitForText("Fine, take it.");
    ScreenshotInEveryLanguage(driver, fmt::format("thug-demand-{}", testing::PrintToString(GetParam())));
    driver.TapText("Fine, take it.");
    Answer("Mind how you go");
    EXPECT_EQ(Money(), 10000 - demand);
    driver.WaitUntil(
        "he walks off", [&] { return !thug; }, 30);
    EXPECT_EQ(Spot()->SpawnState(), 0);
    driver.Wait(3);
    EXPECT_FALSE(Spot()->SpawnedUnit()) << "the spot stays empty until the next morning";

    PassNight();
    const Ref<EnemyPreman> next = WaitForThug();
    driver.Wait(2);
    MeetThug("This is my street");
    driver.WaitForText("Not a rupiah.");
    driver.TapText("Not a rupiah.");
    Answer("Wrong answer");
    driver.WaitUntil("he fights", [&] { return next->State() == EnemyBaseClass::EnemyState::Targeting; });
    PunchUntilDown(next);
    driver.Screenshot(fmt::format("thug-down-{}", testing::PrintToString(GetParam())));
    driver.Wait(next->despawnDelay - 1);
    EXPECT_TRUE(next) << "the body lies for a while";
    driver.WaitUntil(
        "the body goes", [&] { return !next; }, 4);
    EXPECT_EQ(Spot()->SpawnState(), 0);
}

TEST_P(Thugs, APlayerWhoCannotPayIsFoughtAndWakesInTheHospitalFined) {
    StartGame({.money = 1000});
    const Ref<EnemyPreman> thug = WaitForThug();
    MeetThug("costs Lp");
    driver.WaitForText("Bring it on.");
    driver.TapText("Bring it on.");
    Answer("Hold still");
    driver.WaitUntil("he fights", [&] { return thug->State() != EnemyBaseClass::EnemyState::Idle; });
    const auto health = PlayerScript::Instance()->playerHealth;
    driver.WaitUntil(
        "the player is knocked out", [&] { return health->isDead(); }, 60);
    driver.Screenshot(fmt::format("thug-knock-out-{}", testing::PrintToString(GetParam())));
    driver.Wait(2);
    driver.Screenshot(fmt::format("thug-dead-screen-{}", testing::PrintToString(GetParam())));
    driver.Tap("Dead Screen/Window/Buttons/Yes");
    FinishLoading();
    EXPECT_LT(FlatDistance(PlayerScript::Instance()->Body()->Position(), Find("Ward Bed Spot")->Position()), 0.5f);
    driver.WaitForText("100/100");
    driver.Screenshot(fmt::format("thug-hospital-{}", testing::PrintToString(GetParam())));
    EXPECT_LT(Money(), 1000);
}

INSTANTIATE_TEST_SUITE_P(, Thugs, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
