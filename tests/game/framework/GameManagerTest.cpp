/*
 * Checks money, autosave, startup, area music and cooldowns in the game scene. Most tests set
 * their starting save through StartGame, act on the game manager, and compare the money, the
 * notices or the sounds heard. Where saving matters the game is restarted and the values are read
 * from the new run, so managers are looked up again instead of being held across it.
 */
#include <gmock/gmock.h>

#include "game/framework/CooldownManager.h"
#include "game/framework/audio/AudioManager.h"
#include "support/HeardSounds.h"
#include "support/game/GameTest.h"

namespace pundo {

using testing::ElementsAre;
using GameScene = GameTest;

TEST_F(GameScene, SpendingMoreThanIsHeldIsRefusedWithANoticeAndASound) {
    StartGame({.money = 299});
    const HeardSounds heard;
    EXPECT_FALSE(Game().ReduceCurrency(MoneyType::Lp, 300));
    EXPECT_EQ(Money(), 299);
    EXPECT_THAT(notices, ElementsAre("popup-no-money"));
    EXPECT_EQ(heard.Count("Duck Fail"), 1);

    // A negative amount can't be added: the money stays and no sound is made. ReduceCurrency
    // ignores the sign, so -299 takes 299. The last call, with both flags set, may go below zero:
    // 0 - 50 = -50.
    Game().AddCurrency(MoneyType::Lp, -500);
    EXPECT_EQ(Money(), 299);
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_TRUE(Game().ReduceCurrency(MoneyType::Lp, -299));
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Game().ReduceCurrency(MoneyType::Lp, 50, true, true));
    EXPECT_EQ(Money(), -50);
}

TEST_F(GameScene, FormatsAmountsWithTheirPrefixes) {
    StartGame({.money = 1234567});
    EXPECT_EQ(Game().GetFormattedCurrency(MoneyType::Lp), "Lp1.234.567");
    EXPECT_EQ(Game().GetFormattedCurrency(MoneyType::Crystal, 2500), R"(<sprite="Crystal" index=0>  2.500)");
    EXPECT_EQ(Game().GetFormattedCurrency(MoneyType::Crystal, 2500, false), "2.500");
    EXPECT_EQ(Game().GetFormattedCurrency(MoneyType::CustBoost, 3), "3");
}

TEST_F(GameScene, AChangeOfMoneyIsAutosavedAndADebtIsForgivenOnLoading) {
    StartGame({.money = -40, .prepare = [](OfflineDataManager& save) { save.moneyMp = -3; }});
    // The Lp debt of 40 is raised to 0, while the crystals stay at -3.
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Money(MoneyType::Crystal), -3);

    std::vector<float> announced;
    Game().OnTicketChange.Add(Unowned([&](float amount) { announced.push_back(amount); }));
    Game().AddCurrency(MoneyType::Ticket, 7);
    EXPECT_THAT(announced, ElementsAre(7));
    // Longer frames cover the 61 seconds in about 244 steps. The test asks for no save, so the 7
    // tickets must come from an autosave.
    frameSeconds = 0.25f;
    StepSeconds(61);
    RestartGame();
    EXPECT_EQ(Money(MoneyType::Ticket), 7);
    EXPECT_NEAR(Save().timePlayed, 60, 2);
}

TEST_F(GameScene, WaitersRunOnceTheSaveHasBeenTakenOver) {
    Build("GameManager: {}");
    int calls = 0;
    // Called before the save is ready, so it has to wait; the second call, made afterwards, runs
    // at once with no step between.
    GameManager::WaitUntilInitialize(Unowned([&] { ++calls; }));
    Step(5);
    EXPECT_EQ(calls, 0) << "a fresh install is still looking for a cloud copy";
    ASSERT_TRUE(WaitUntil([&] { return calls == 1; }));
    EXPECT_FALSE(Save().isSaveRequired);
    GameManager::WaitUntilInitialize(Unowned([&] { ++calls; }));
    EXPECT_EQ(calls, 2);
}

TEST_F(GameScene, OnlyLeavingTheCurrentAreaBringsTheDefaultMusicBack) {
    StartGame();
    const HeardSounds heard;
    for (const BGMAreaEnum area : {BGMAreaEnum::Rumah, BGMAreaEnum::KotaWarnetLama}) {
        Game().EnterBGMArea(area);
        StepSeconds(1.2f);
    }
    // The player is in the second area by now, so leaving the first must not start the default
    // music.
    Game().ExitBGMArea(BGMAreaEnum::Rumah);
    EXPECT_EQ(heard.Count("Day Theme"), 0);
    Game().ExitBGMArea(BGMAreaEnum::KotaWarnetLama);
    EXPECT_THAT(heard.names, testing::IsSupersetOf({"Home Day", "Old Town Day", "Day Theme"}));
}

TEST_F(GameScene, ACooldownStandsWhilePausedAndSurvivesARestart) {
    Define("Managers/CooldownManager", "CooldownManager: {cooldowns: [{cooldownID: fishing, cooldownDur: 10}]}");
    StartGame();
    const auto cooldowns = [] { return CooldownManager::Existing(); };
    EXPECT_TRUE(cooldowns()->IsCooldownDone("fishing"));
    EXPECT_FALSE(cooldowns()->IsCooldownDone("unknown"));

    cooldowns()->StartCooldown("fishing");
    StepSeconds(4);
    // 4 of the 10 seconds have run, which leaves 6. Had the 7 paused seconds counted, the cooldown
    // would be over.
    Time::SetScale(0);
    StepSeconds(7);
    SaveAndRestart();
    EXPECT_NEAR(cooldowns()->GetRemainingCooldown("fishing"), 6, 1);
    EXPECT_FALSE(cooldowns()->IsCooldownDone("fishing"));
    StepSeconds(7);
    EXPECT_TRUE(cooldowns()->IsCooldownDone("fishing"));
}

}  // namespace pundo
