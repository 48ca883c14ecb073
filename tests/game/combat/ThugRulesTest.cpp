#include "engine/physics/Collider.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/combat/buffs/BuffManager.h"
#include "game/combat/buffs/SlowMotionManager.h"
#include "game/combat/thugs/EnemyPreman.h"
#include "game/combat/thugs/EnemySpawner.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/player/PlayerScript.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Phase = EnemyBaseClass::EnemyState;

class ThugRules : public DayTest {
protected:
    // A spot beside the stall, whose guard area is off so that the player can walk up unsighted.
    Ref<EnemyPreman> QuietThug() {
        spot = Build<SpawnerPreman>("{name: Test Spot, template: Combat/ThugSpot, at: [-7, 0, 2.5], exit: [-6, 0, 0]}");
        driver.WaitUntil("a thug stands at the spot", [&] { return static_cast<bool>(spot->SpawnedEnemy()); });
        spot->GuardingArea()->SetEnabled(false);
        return spot->SpawnedEnemy();
    }

    void Punch(const Ref<EnemyPreman>& thug) {
        driver.LookAt(thug->Object()->FindChild("Eyes"));
        driver.Press("Main Interact Held Pickable");
        player.AwaitStroke();
    }

    Ref<SpawnerPreman> spot;
    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

// Also what used to go wrong: a cutscene while the body lay sent it walking home, where it stood for good.
TEST_F(ThugRules, APunchedThugTurnsWildAndHisBodyLiesThroughACutsceneAndGoesOnTime) {
    StartGame();
    const Ref<EnemyPreman> thug = QuietThug();
    const auto bar = thug->Object()->FindChild("Health")->Get<EnemyHealthDisplay>();
    EXPECT_TRUE(bar->isHealthBarActive()) << "his bar is up from the moment he stands at his spot";
    driver.WalkTo(thug->Object(), 1.1f);
    Punch(thug);
    EXPECT_TRUE(thug->IsWild());
    EXPECT_TRUE(Game().isPremanWild);
    EXPECT_EQ(thug->Health(), thug->MaxHealth() - 1) << "the same punch hurts";
    spot->OnPlayerSighted();  // as his guard area does: from now on he listens for cutscenes

    driver.Use("Mailbox Spot");
    driver.WaitForText("You can't do that right now!");
    driver.WaitUntil("he has chased the player", [&] { return thug->TargetInRange(); });

    for (int punch = 0; punch < 40 && !thug->IsDead(); ++punch) Punch(thug);
    ASSERT_TRUE(thug->IsDead());
    EXPECT_FALSE(Game().isPremanWild);
    GameInputManager::Instance()->OnStartDialogueCutscene.Raise();
    thug->TakeDamage(5);
    thug->Punched(false);
    driver.Wait(2);  // in which the body may not rise
    EXPECT_EQ(thug->State(), Phase::Dead) << "the body walks nowhere";
    driver.Wait(thug->despawnDelay - 2 + 0.5f);  // the rest of the body's time on the ground
    EXPECT_FALSE(thug->IsWaitingForDespawn());
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !thug; })) << "the blows on the body did not hold it back";
    EXPECT_EQ(spot->SpawnState(), 0);

    PassNight();
    driver.WaitUntil("the spot refills in the morning", [&] { return static_cast<bool>(spot->SpawnedEnemy()); });
}

TEST_F(ThugRules, AThugSentHomeByACutsceneStaysWildHealsAtHomeAndIgnoresHitsFarFromIt) {
    StartGame();
    const Ref<EnemyPreman> thug = QuietThug();
    driver.WalkTo(thug->Object(), 1.1f);
    Punch(thug);
    Punch(thug);
    const int hurt = thug->Health();
    ASSERT_LT(hurt, thug->MaxHealth());
    spot->OnPlayerSighted();  // he listens for cutscenes from his sighting on
    GameInputManager::Instance()->OnStartDialogueCutscene.Raise();
    EXPECT_EQ(thug->State(), Phase::WalkToSpawn);
    EXPECT_TRUE(thug->IsWild()) << "until he is punched again";
    driver.WaitUntil(
        "he is home and heals", [&] { return thug->State() == Phase::Idle; }, 20);
    EXPECT_EQ(thug->Health(), thug->MaxHealth());

    // Walking home beyond half his chase, he is out of reach of blows.
    thug->Object()->SetPosition(thug->Home()->Position() + Vec3(0, 0, -(thug->maxChaseDistance * 0.5f + 1)));
    spot->OnPlayerSighted();
    GameInputManager::Instance()->OnStartDialogueCutscene.Raise();
    thug->TakeDamage(3);
    EXPECT_EQ(thug->Health(), thug->MaxHealth());
    EXPECT_EQ(thug->State(), Phase::WalkToSpawn);
}

TEST_F(ThugRules, ABuffEndsOnTimeWithItsNewestRemovalAndRemovingAllRunsNone) {
    StartGame();
    const auto buffs = Build<BuffManager>(R"({name: Buffed, EnemyBaseClass: {},
        BuffManager: {buffedTarget: ., buffList: [{type: Invincibility, duration: 5}]}})");
    const auto enemy = buffs->Get<EnemyBaseClass>();
    int applied = 0, first = 0, second = 0;
    buffs->ActivateBuff(BuffType::Invincibility, Unowned([&] { ++applied; }), Unowned([&] { ++first; }));
    EXPECT_TRUE(enemy->isInvincible()) << "activating a buff applies it";
    EXPECT_EQ(applied, 1);
    buffs->ApplyBuffEffect(BuffType::Invincibility);
    EXPECT_EQ(applied, 1) << "its apply action runs once";
    driver.Wait(3);  // the buffs' own times are measured
    buffs->ActivateBuff(BuffType::Invincibility, nullptr, Unowned([&] { ++second; }));
    driver.Wait(4.8f);
    EXPECT_TRUE(enemy->isInvincible()) << "the second drink runs to 8 s";
    driver.Wait(0.4f);
    EXPECT_FALSE(enemy->isInvincible());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    buffs->ActivateBuff(BuffType::Invincibility, nullptr, Unowned([&] { ++second; }));
    EXPECT_TRUE(enemy->isInvincible());
    buffs->RemoveAllBuff();
    EXPECT_FALSE(enemy->isInvincible());
    driver.Wait(6);  // past the buff's end, which may not be told
    EXPECT_EQ(second, 1);
}

// Also what used to go wrong: the recovery raised the time scale behind a pause panel, so the game ran on behind it.
TEST_F(ThugRules, SlowMotionComesBackInRealTimeAndLeavesAPausedGameStill) {
    StartGame();
    const auto slow = Build<SlowMotionManager>("{name: Slow, SlowMotionManager: {}}");
    slow->SlowDownTime(0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
    const float start = Time::RealNow();
    ASSERT_TRUE(WaitUntil([&] { return !slow->IsSlowingDown(); }, 5));
    EXPECT_NEAR(Time::RealNow() - start, 0.95f, 0.05f);
    EXPECT_EQ(Time::Scale(), 1);

    slow->SlowDownTime(2);
    Step(5);
    Time::SetScale(0);  // as a pausing screen does
    Step(120);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(slow->IsSlowingDown());
    Time::SetScale(1);
}

// The stand-in of a scripted thug scene talks first; then a fighting thug takes his place and goes for the player.
TEST_F(ThugRules, AStandInGivesWayToAThugWhoFightsAtOnce) {
    StartGame();
    const auto standIn = Build<EnemyPremanSementara>(R"(
- name: Stand-in
  at: [-7, 0, 2.5]
  EnemyPremanSementara: {dialoguePreman: ./Talker, enemyPreman: ./Fighter, dialouge: ./Talker}
  children:
    - {name: Talker, QuestDialogScript: {}}
    - {name: Fighter, template: Combat/Thug, active: false})");
    const Ref<SceneObject> fighter = standIn->Object()->FindChild("Fighter");
    Step();
    standIn->InitEnemyPreman();
    Step(2);
    EXPECT_FALSE(standIn->Object()->FindChild("Talker")->IsActiveSelf());
    ASSERT_TRUE(fighter->IsActiveSelf());
    const Ref<EnemyPreman> thug = fighter->Get<EnemyPreman>();
    EXPECT_TRUE(thug->IsCombating());
    EXPECT_EQ(thug->Target(), PlayerScript::Instance()->Body());
    driver.WaitUntil("he comes for the player", [&] { return thug->TargetInRange(); });
}

}  // namespace
}  // namespace pundo
