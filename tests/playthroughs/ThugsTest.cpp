/*
 * Plays the meetings with the street thug at one spot through to their end: one thug is paid, the
 * next morning's is refused and beaten, and in the second test a player short of money is knocked
 * out and wakes in hospital. HearTheTalk hangs a callback on the stallkeeper, so it has to come
 * before TalkToThug, whose talk then fills `heard`. The tests judge each meeting by those lines,
 * by the money left and by what the spot holds afterwards.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/UiQueries.h"
#include "game/combat/thugs/EnemyPreman.h"
#include "game/combat/thugs/EnemySpawner.h"
#include "game/framework/GameManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// The same meetings by keys and mouse, and by the gamepad alone.
class Thugs : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    Ref<SpawnerPreman> Spot() const { return Find<SpawnerPreman>("Thug Spot West"); }

    // The spot has no enemy until it has spawned one, so the handle is fetched only after the wait
    // has seen it. The tests keep that handle, because it turns empty once the thug is gone.
    Ref<EnemyPreman> WaitForThug() {
        driver.WaitUntil("a thug stands at the spot", [&] { return static_cast<bool>(Spot()->SpawnedEnemy()); });
        return Spot()->SpawnedEnemy();
    }

    // Every line of the talk as it was shown, and a picture of the answers when they are up.
    void HearTheTalk(std::string picture) {
        // Each talk starts from nothing, so lines of an earlier talk cannot satisfy a later check.
        heard.clear();
        // The callback outlives this call, so it holds its own copy of the picture name. Clearing
        // that copy after the first shot, hence `mutable`, limits a talk to one set of pictures;
        // an empty name takes none.
        player.onSight = [this, picture](std::string_view what) mutable {
            if (what != "line") return;
            for (const VisibleText& text : Ui::VisibleTexts()) heard += text.text + "\n";
            if (!picture.empty() && Scenes::FindObject("Dialogue Box/Window/Answers")) {
                ScreenshotInEveryLanguage(driver, fmt::format("{}-{}", picture, testing::PrintToString(GetParam())));
                picture.clear();
            }
        };
    }

    // Declared before `driver`, which is a reference into it: members are initialised in the order
    // of their declaration.
    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
    std::string heard;
};

TEST_P(Thugs, APaidThugLeavesForTheDayAndARefusedOneIsBeatenAndGoes) {
    StartGame({.money = 10000});
    const Ref<EnemyPreman> thug = WaitForThug();
    // Read while the thug still stands, since the money is checked against it after he may have
    // gone.
    const float demand = thug->RequestedPayAmount();
    // Standing guard, with his bar over his head, seen from outside his guard area.
    const Vec3 guard = thug->Object()->Position();
    PlayerScript::Instance()->TeleportPlayer(guard + Vec3(6.5f, 0, 1.5f), {}, false, true);
    driver.LookAt(guard + Vec3(0, 1.6f, 0));
    WaitForPicture(driver);
    driver.Screenshot(fmt::format("thug-at-his-spot-{}", testing::PrintToString(GetParam())));
    HearTheTalk("thug-demand");
    player.TalkToThug(Spot(), true);
    EXPECT_THAT(heard, testing::HasSubstr("This is my street"));
    EXPECT_THAT(heard, testing::HasSubstr("Fine, take it."));
    EXPECT_THAT(heard, testing::HasSubstr("Mind how you go"));
    EXPECT_EQ(Money(), 10000 - demand);
    driver.WaitUntil(
        "he walks off", [&] { return !thug; }, 30);
    EXPECT_EQ(Spot()->SpawnState(), 0);
    driver.Wait(3);  // nobody may come meanwhile
    EXPECT_FALSE(Spot()->SpawnedUnit()) << "the spot stays empty until the next morning";

    // The night brings a new thug to the spot, so the second meeting needs its own handle.
    PassNight();
    const Ref<EnemyPreman> next = WaitForThug();
    HearTheTalk("");
    player.TalkToThug(Spot(), false);
    EXPECT_THAT(heard, testing::HasSubstr("Not a rupiah."));
    EXPECT_THAT(heard, testing::HasSubstr("Wrong answer"));
    driver.WaitUntil("he fights", [&] { return next->State() == EnemyBaseClass::EnemyState::Targeting; });
    player.BeatThug(next);
    // A step back, and down at him on the ground rather than over him.
    driver.Walk({0, -1}, 0.5f);
    WaitForThePlayerToLand(driver);
    driver.LookAt(Vec3(next->Object()->Position() + Vec3(0, 0.3f, 0)));
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, fmt::format("thug-down-{}", testing::PrintToString(GetParam())));
    EXPECT_EQ(Money(), 10000 - demand) << "a beaten thug takes nothing";
    // Stops one second short of the delay to find the body still there; the wait after it then
    // allows 4 seconds, three past the delay as counted from here.
    driver.Wait(next->despawnDelay - 1);  // the body's time on the ground, nearly
    EXPECT_TRUE(next) << "the body lies for a while";
    driver.WaitUntil(
        "the body goes", [&] { return !next; }, 4);
    EXPECT_EQ(Spot()->SpawnState(), 0);
}

TEST_P(Thugs, APlayerWhoCannotPayIsFoughtAndWakesInTheHospitalFined) {
    StartGame({.money = 1000});
    const Ref<EnemyPreman> thug = WaitForThug();
    const int demand = static_cast<int>(thug->RequestedPayAmount());
    // With 1000 in hand, a smaller demand could simply be paid and no fight would follow.
    ASSERT_GE(demand, 1000);
    HearTheTalk("");
    // The same offer to pay as in the first test, but the thug answers it with a fight because the
    // money is short.
    player.TalkToThug(Spot(), true);
    // The demand is a plain number in the talk.
    EXPECT_THAT(heard, testing::HasSubstr(fmt::format("costs Lp{} to cross", demand)));
    EXPECT_THAT(heard, testing::HasSubstr("Bring it on."));
    EXPECT_THAT(heard, testing::HasSubstr("Hold still"));
    driver.WaitUntil("he fights", [&] { return thug->State() != EnemyBaseClass::EnemyState::Idle; });
    const auto health = PlayerScript::Instance()->playerHealth;
    driver.WaitUntil(
        "the player is knocked out", [&] { return health->isDead(); }, 60);
    driver.Wait(0.6f);  // into the fall, before the screen that follows it
    driver.Screenshot(fmt::format("thug-knock-out-{}", testing::PrintToString(GetParam())));
    driver.WaitUntil("the screen after the fall has come to rest",
                     [] { return IsSettled(Scenes::FindObject("Dead Screen")); });
    ScreenshotInEveryLanguage(driver, fmt::format("thug-dead-screen-{}", testing::PrintToString(GetParam())));
    driver.Tap("Dead Screen/Window/Buttons/Yes");
    FinishLoading();
    EXPECT_LT(FlatDistance(PlayerScript::Instance()->Body()->Position(), Find("Ward Bed Spot")->Position()), 0.5f);
    // The ward must show full health again, not only the player beside the bed.
    driver.WaitForText("100/100");
    ScreenshotInEveryLanguage(driver, fmt::format("thug-hospital-{}", testing::PrintToString(GetParam())));
    // Only that something was taken is checked, not how much.
    EXPECT_LT(Money(), 1000);
}

INSTANTIATE_TEST_SUITE_P(, Thugs, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
