#include <cmath>
#include <set>

#include "BossArena.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "game/combat/bosses/BossPremanMelee.h"
#include "game/combat/bosses/BossPremanRanged.h"
#include "game/combat/buffs/BuffManager.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/skills/SkillAreas.h"
#include "game/player/tools/ToolTypeEnum.h"
#include "game/player/tools/baton/Pentungan.h"
#include "game/ui/hud/GameHud.h"
#include "support/HeardSounds.h"

namespace pundo {
namespace {

using Phase = BossPremanPopcorn::BossState;

using SkillBosses = BossArena;

// The circle follows the player until the last second of the wind-up; the boss leaps and lands where it stood.
TEST_F(SkillBosses, TheJumpSmashLandsWhereTheCircleStoodAndHitsOnlyWhoIsInside) {
    StartGame();
    StandInTheStreet();
    const auto boss =
        Fight<BossPremanCategoryA>("Lompat", R"(BossPremanCategoryA: {skillTimerRange: [2, 2], useBuffInterval: 60,
        skills: [{type: JumpSmash, needChargeToCast: true, castingDuration: 2, skillRadius: 2, skillDamage: 20}]})",
                                   {4, 0, 0});
    const auto circle = fight->FindChild("Smash Circle")->Get<AOETargetVisual>();
    WaitFor(boss, Phase::ChargingAbility, 5);
    const int before = Player();
    StepSeconds(0.5f);
    EXPECT_LT(FlatDistance(circle->Position(), Hub().Body()->Position()), 0.1f) << "it follows the player";
    StepSeconds(0.6f);  // into the last second
    const Vec3 marked = circle->Position();
    Stand(Hub().Body()->Position() + Vec3(0, 0, 1), 90);
    ASSERT_TRUE(WaitUntil([&] { return boss->Position().y > 5; }, 2)) << "he leaps";
    EXPECT_LT(FlatDistance(circle->Position(), marked), 0.01f) << "in the last second the circle stays put";
    WaitFor(boss, Phase::Targeting, 3);
    EXPECT_LT(FlatDistance(boss->Position(), marked), 0.05f) << "he lands where the circle stood";
    EXPECT_LT(boss->Position().y, 0.5f);
    EXPECT_EQ(Player(), before - 20) << "a player a metre off the middle of a circle of 2 is hit once";

    WaitFor(boss, Phase::ChargingAbility, 12);
    const int away = Player();
    StepSeconds(1.1f);
    Stand(Hub().Body()->Position() + Vec3(0, 0, 2.5f), 90);
    ASSERT_TRUE(WaitUntil([&] { return boss->Position().y > 5; }, 4));
    WaitFor(boss, Phase::Targeting, 3);
    EXPECT_EQ(Player(), away) << "who stepped out of the circle is not hit";

    WaitFor(boss, Phase::ChargingAbility, 12);
    StepSeconds(0.8f);
    Picture("boss-lompat-wind-up", boss->Object(), 3.5f);
    ASSERT_TRUE(WaitUntil([&] { return boss->Position().y > 3; }, 3));
    ASSERT_TRUE(WaitUntil([&] { return boss->Position().y < 0.3f; }, 3));
    Picture("boss-lompat-landing", boss->Object(), 4);
}

// He comes down on the circle at its own height, wherever the circle stands. Here it is raised above the street, and
// he has no walker that would put him back on the walkable ground at once.
TEST_F(SkillBosses, TheJumpSmashLandsAtTheCirclesHeight) {
    StartGame();
    StandInTheStreet();
    const auto boss =
        Fight<BossPremanCategoryA>("Lompat", R"(BossPremanCategoryA: {skillTimerRange: [1, 1], useBuffInterval: 60,
        skills: [{type: JumpSmash, needChargeToCast: true, castingDuration: 1.5, skillRadius: 2, skillDamage: 1}]})",
                                   {4, 0, 0});
    const auto circle = fight->FindChild("Smash Circle");
    WaitFor(boss, Phase::ChargingAbility, 5);
    const float ground = boss->Position().y;
    Destroy(boss->Agent());
    circle->SetPosition(circle->Position() + Vec3(0, 0.4f, 0));
    ASSERT_TRUE(WaitUntil([&] { return boss->Position().y > 5; }, 3)) << "he leaps";
    float lowest = boss->Position().y;
    ASSERT_TRUE(WaitUntil(
        [&] {
            lowest = std::min(lowest, boss->Position().y);
            return lowest < circle->Position().y + 0.01f;
        },
        2));
    EXPECT_NEAR(boss->Position().y, circle->Position().y, 0.01f) << "on the raised circle";
    EXPECT_GT(boss->Position().y, ground + 0.3f) << "not at the height he left";
}

TEST_F(SkillBosses, TheChargeHitsWhoStandsAtItsEndAndEndsAlsoShortOfAPinOutOfReach) {
    StartGame();
    StandInTheStreet();
    const auto boss = Fight<BossPremanCategoryC>("Seruduk", R"(BossPremanCategoryC: {skillTimerRange: [2, 2],
        useBuffInterval: 60, distanceToTarget: 0.5,
        skills: [{type: Charge, needChargeToCast: true, castingDuration: 1.2, skillDamage: 22}]})",
                                                 {6, 0, 0});
    const float walk = boss->Agent()->speed;
    WaitFor(boss, Phase::ChargingAbility, 5);
    const int before = Player();
    HeardSounds heard;
    WaitFor(boss, Phase::Charging, 3);
    EXPECT_GT(boss->Agent()->speed, walk) << "he dashes";
    Step(2);
    EXPECT_EQ(heard.Count("Dash"), 1) << "the dash sounds once, though it is entered twice";
    EXPECT_LT(FlatDistance(boss->ChargePin()->Position(), Hub().Body()->Position()), 0.05f)
        << "to where the player stood";
    WaitFor(boss, Phase::Targeting, 3);
    EXPECT_EQ(Player(), before - 22);
    EXPECT_FLOAT_EQ(boss->Agent()->speed, walk) << "and walks again at his pace";

    Heal();
    Stand(Hub().Body()->Position() + Vec3(0, 0, -4), 0);
    WaitFor(boss, Phase::Charging, 12);
    Stand(Hub().Body()->Position() + Vec3(3, 0, 0), 0);
    WaitFor(boss, Phase::Targeting, 3);
    EXPECT_EQ(Player(), 100) << "who sidestepped takes nothing";

    // Also what used to go wrong: a pin that the agent could not reach left him dashing, and immune, for good.
    // A point off the walkable ground a little way across the street, inside a wall or a stall.
    std::optional<Vec3> offGround;
    for (float side = 1; side < 15 && !offGround; side += 0.25f) {
        for (const float sign : {1.f, -1.f}) {
            const Vec3 probe = boss->Position() + Vec3(0, 0, sign * side);
            const auto near = Navigation::NearestPoint(probe, 6);
            if (near && FlatDistance(*near, probe) > 1) offGround = probe;
        }
    }
    ASSERT_TRUE(offGround);
    WaitFor(boss, Phase::Charging, 12);
    boss->ChargePin()->SetPosition(*offGround);
    WaitFor(boss, Phase::Targeting, 4);
    const int health = boss->Health();
    boss->TakeDamage(2);
    EXPECT_EQ(boss->Health(), health - 2);

    WaitFor(boss, Phase::Charging, 12);
    Picture("boss-seruduk-charge", boss->Object(), 6);
}

// Also what used to go wrong: a landing after death brought the boss back, and a second death ended the fight again.
TEST_F(SkillBosses, APotionThatWearsOffInTheWindUpWaitsForTheLandingAndDeathInItClearsTheCircle) {
    StartGame();
    StandInTheStreet();
    // The potion comes first and wears off in the wind-up of the skill that follows it.
    const auto boss =
        Fight<BossPremanCategoryA>("Lompat", R"(BossPremanCategoryA: {skillTimerRange: [1, 1], useBuffInterval: 0.5,
        skills: [{type: JumpSmash, needChargeToCast: true, castingDuration: 2.5, skillRadius: 2, skillDamage: 5}]},
        BuffManager: {buffList: [{type: Invincibility, duration: 1.2}]})",
                                   {4, 0, 0});
    WaitFor(boss, Phase::ApplyBuff, 2);
    WaitFor(boss, Phase::ChargingAbility, 5);
    ASSERT_TRUE(boss->isInvincible());
    ASSERT_TRUE(WaitUntil([&] { return !boss->isInvincible(); }, 3));
    EXPECT_EQ(boss->State(), Phase::ChargingAbility) << "the wind-up goes on";
    EXPECT_TRUE(boss->HoldsBackAPotionEnd());
    WaitFor(boss, Phase::Stunned, 4);
    EXPECT_LT(boss->Position().y, 0.5f) << "stunned once he has landed";
    EXPECT_FALSE(boss->HoldsBackAPotionEnd());
    WaitFor(boss, Phase::Targeting, 5);

    int deaths = 0;
    boss->onDead.Add(Unowned([&] { ++deaths; }));
    const auto circle = fight->FindChild("Smash Circle")->Get<AOETargetVisual>();
    WaitFor(boss, Phase::ChargingAbility, 15);
    EXPECT_TRUE(circle->IsActive());
    boss->TakeDamage(boss->Health());
    EXPECT_EQ(boss->State(), Phase::Dead);
    EXPECT_FALSE(circle->IsActive()) << "the circle goes with him";
    boss->OnSkillAnimationDone();
    boss->TakeDamage(3);
    boss->Punched(false);
    StepSeconds(3);
    EXPECT_EQ(boss->State(), Phase::Dead);
    EXPECT_EQ(deaths, 1);
}

// Every throw is taken from the fight's pool and put back when it lands or misses; the pool grows only when all are
// in the air. Also what used to go wrong: a spent pot never went back, so each skill made a new one.
TEST_F(SkillBosses, ThrowsComeFromThePoolAndGoBackAndThePotBurnsWhereThePlayerStood) {
    StartGame();
    StandInTheStreet();
    const auto boss =
        Fight<BossPremanCategoryB>("Lempar", "BossPremanCategoryB: {useBuffInterval: 60, skills: []}", {5, 0, 0});
    const auto stones = fight->FindChild("Pool/Stones");
    const auto flying = fight->FindChild("Pool/Flying");
    const auto pots = fight->FindChild("Pool/Pots");
    const auto patch = fight->FindChild("Burning Patch")->Get<AOETargetVisual>();
    EXPECT_EQ(stones->ChildCount(), 3);

    WaitFor(boss, Phase::ShotProjectile, 6);
    const int whole = Player();
    ASSERT_TRUE(WaitUntil([&] { return flying->ChildCount() == 1; }, 2));
    EXPECT_EQ(stones->ChildCount(), 2);
    ASSERT_TRUE(WaitUntil([&] { return flying->ChildCount() == 0; }, 3));
    EXPECT_EQ(stones->ChildCount(), 3);
    EXPECT_EQ(Player(), whole - boss->Damage()) << "a throw deals his plain damage";

    // Four throws in the air at once: the three of the pool and a new one, which then stays in the pool.
    for (int throw_ = 0; throw_ < 4; ++throw_) boss->OnAttackAnimStart();
    EXPECT_EQ(flying->ChildCount(), 4);
    EXPECT_EQ(stones->ChildCount(), 0);
    std::set<SceneObject*> different;
    for (const auto& each : flying->Children()) different.insert(each.Get());
    EXPECT_EQ(different.size(), 4u);
    ASSERT_TRUE(WaitUntil([&] { return flying->ChildCount() == 0; }, 4));
    EXPECT_EQ(stones->ChildCount(), 4);

    boss->skills = {{.type = SkillType::ProjectileDOT, .skillRadius = 1.5f, .skillDuration = 2.5f, .dotDamage = 4}};
    boss->skillTimerRange = {0.5f, 0.5f};
    boss->ResetSkillTimer();
    WaitFor(boss, Phase::ShotSkillProjectile, 6);
    const Vec3 stood = Hub().Body()->Position();
    ASSERT_TRUE(WaitUntil([&] { return flying->ChildCount() == 1; }, 2)) << "the pot leaves his hand";
    EXPECT_EQ(pots->ChildCount(), 0);
    boss->skillTimerRange = {60, 60};
    Stand(stood + Vec3(0, 0, 2.5f), 90);
    ASSERT_TRUE(WaitUntil([&] { return patch->IsActive(); }, 3));
    EXPECT_LT(FlatDistance(patch->Position(), stood), 0.01f) << "it burns where the player stood";
    EXPECT_EQ(pots->ChildCount(), 1) << "the spent pot is back in its pool";
    int burns = 0;
    patch->onTargetInsideAOE.Add(Unowned([&] { ++burns; }));
    Picture("boss-lempar-burning-patch", patch->Object(), 6, 14);
    EXPECT_EQ(burns, 0) << "who stepped away at the throw";
    Stand(stood, 90);
    StepSeconds(1.2f);
    EXPECT_EQ(burns, 1) << "once a second inside the patch";
}

// Taking up the pot pauses his potion's countdown, and the throw's end does not set it going again: his next flinch
// does.
TEST_F(SkillBosses, ThePotLeavesThePotionCountdownPausedUntilHeFlinches) {
    StartGame();
    StandInTheStreet();
    const auto boss = Fight<BossPremanCategoryB>("Lempar", R"(BossPremanCategoryB: {useBuffInterval: 30,
        skillTimerRange: [1, 1], skills: [{type: ProjectileDOT, skillRadius: 1, skillDuration: 1, dotDamage: 1}]})",
                                                 {5, 0, 0});
    WaitFor(boss, Phase::ShotSkillProjectile, 8);
    WaitFor(boss, Phase::Targeting, 4);
    boss->skillTimerRange = {60, 60};
    boss->ResetSkillTimer();
    const float paused = boss->BuffCooldownLeft();
    ASSERT_GT(paused, 0);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(boss->BuffCooldownLeft(), paused) << "still paused after the throw";

    WaitFor(boss, Phase::ShotProjectile, 8);
    ASSERT_TRUE(WaitUntil([&] { return fight->FindChild("Pool/Flying")->ChildCount() > 0; }, 2));
    boss->TakeDamage(1);
    ASSERT_EQ(boss->State(), Phase::Flinched);
    ASSERT_TRUE(WaitUntil([&] { return boss->State() != Phase::Flinched; }, 4));
    StepSeconds(1);
    EXPECT_LT(boss->BuffCooldownLeft(), paused) << "running again once the flinch is over";
}

TEST_F(SkillBosses, AParriedThrowComesBackAtHimAndMakesHimFlinch) {
    StartGame();
    StandInTheStreet();
    TakeTool(ToolTypeEnum::Pentungan);
    const auto bat = Held().Held<Pentungan>();
    ASSERT_TRUE(bat);
    bat->isParry = true;
    bat->returnDamagePercentage = 50;
    const auto boss =
        Fight<BossPremanCategoryB>("Lempar", "BossPremanCategoryB: {useBuffInterval: 60, skills: []}", {5, 0, 0});
    const int full = boss->Health();
    ASSERT_TRUE(WaitUntil([&] { return boss->Health() < full; }, 8)) << "the throw flies back";
    EXPECT_EQ(boss->Health(), full - static_cast<int>(std::nearbyint(0.5f * static_cast<float>(bat->batDamage()))));
    EXPECT_EQ(boss->State(), Phase::Flinched);
    EXPECT_EQ(Player(), 100);
}

// The aura starts as the cast ends, goes with him and hurts the player near him every second; after his death it
// still goes with the body until its time is up, and hurts nobody.
TEST_F(SkillBosses, TheAuraTravelsWithHimAndHurtsOnlyWhileHeLives) {
    StartGame();
    StandInTheStreet();
    const auto boss = Fight<BossPremanCategoryD>("Racun", R"(BossPremanCategoryD: {useBuffInterval: 60,
        skillTimerRange: [1, 1], skills: [{type: AreaDOT, skillRadius: 3, skillDuration: 4, dotDamage: 5}]})",
                                                 {5, 0, 0});
    WaitFor(boss, Phase::CastingSkill, 6);
    const auto bottle = boss->Object()->FindDescendant("Bottle");
    ASSERT_TRUE(WaitUntil([&] { return bottle->IsActiveSelf(); }, 1)) << "the cast shows the bottle";
    Picture("boss-racun-cast", boss->Object(), 5);
    WaitFor(boss, Phase::Targeting, 3);
    EXPECT_TRUE(boss->AuraActive());
    EXPECT_FALSE(bottle->IsActiveSelf());
    Picture("boss-racun-aura", boss->Object(), 6, 12);
    const auto aura = fight->FindChild("Aura")->Get<AOETargetVisual>();
    Stand(boss->Position() + Vec3(-2, 0, 0), 90);
    const int before = Player();
    StepSeconds(1.05f);
    EXPECT_LE(Player(), before - 5);
    boss->Object()->SetPosition(boss->Position() + Vec3(0, 0, 1));
    Step(1);
    EXPECT_LT(FlatDistance(aura->Position(), boss->Position()), 0.01f) << "it goes with him";

    boss->TakeDamage(boss->Health());
    const int dead = Player();
    boss->Object()->SetPosition(boss->Position() + Vec3(0, 0, 0.5f));
    Step(1);
    EXPECT_LT(FlatDistance(aura->Position(), boss->Position()), 0.01f) << "and with his body";
    StepSeconds(2);
    EXPECT_EQ(Player(), dead);
    ASSERT_TRUE(WaitUntil([&] { return !boss->AuraActive(); }, 3));
}

// What the story switches on for a fight: the boss's panel, with the orders and the tracked quests out of the way.
TEST_F(SkillBosses, TheFightsHudGroupShowsTheBossPanelAndMakesRoomForIt) {
    StartGame();
    StandInTheStreet();
    const auto hud = GameHud::Instance();
    const auto panel = hud->bossHealthHUD;
    const auto tickets = Find("Tickets Region");
    hud->objectsDuringBossFight.ActivateDeactivateObjects(true);
    const auto boss = Fight<BossPremanCategoryA>("Lompat", "BossPremanCategoryA: {skills: []}", {4, 0, 0});
    Step(20);
    EXPECT_TRUE(boss->IsCombating());
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(tickets->IsActive());
    EXPECT_FALSE(Find("Tracked Region")->IsActive());
    EXPECT_TRUE(WaitUntil([&] { return Driver(*this).SeesText("Lompat the Smasher"); }, 2));
    hud->objectsDuringBossFight.ActivateDeactivateObjects(false);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(tickets->IsActive());
}

}  // namespace
}  // namespace pundo
