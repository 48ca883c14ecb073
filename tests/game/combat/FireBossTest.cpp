/*
 * Plays short fights against Nafuton, Keriting and Vrendel and judges them by their states and by
 * the health each side loses. Apart from the last test, which checks the arc formula alone, each
 * one starts the game, stands the player in the street and has Fight build a boss with settings of
 * its own. It then waits for a state, reads a health, lets time pass and compares. The gas and the
 * spots are looked up through the shared fight, so Fight has to run first. One test also takes
 * four Preman bosses through the reset.
 */
#include <cmath>
#include <functional>

#include "BossArena.h"
#include "engine/physics/Physics.h"
#include "game/combat/bosses/BossNafuton.h"
#include "game/combat/bosses/BossPremanMelee.h"
#include "game/combat/bosses/BossPremanRanged.h"
#include "game/combat/bosses/BossVrendel.h"
#include "game/combat/buffs/BuffManager.h"
#include "game/combat/skills/SkillAreas.h"
#include "support/HeardSounds.h"

namespace pundo {
namespace {

using Fire = BossNafuton::BossState;
using Hidden = BossVrendel::BossState;

using FireBosses = BossArena;

// The kick deals the heavy damage and the punch the plain one; while he winds up and while the cone burns he takes
// nothing, and every cone deals the same per check.
TEST_F(FireBosses, NafutonKicksPunchesAndBreathesTheSameFireEachTime) {
    StartGame();
    StandInTheStreet();
    const auto boss = Fight<BossNafuton>("Nafuton", "BossNafuton: {heavyAttackChance: 100, skills: []}", {3, 0, 0});
    WaitFor(boss, Fire::Kicking, 6);
    // Read as the kick begins and compared once he is back at Targeting, so the difference holds
    // all that one attack dealt; a kick that struck twice would show.
    const int before = Player();
    WaitFor(boss, Fire::Targeting, 3);
    EXPECT_EQ(before - Player(), boss->HeavyDamage());
    boss->heavyAttackChance = 0;
    WaitFor(boss, Fire::Kicking, 6);  // the kick already chosen comes first
    WaitFor(boss, Fire::Punching, 6);
    const int punched = Player();
    WaitFor(boss, Fire::Targeting, 3);
    EXPECT_EQ(punched - Player(), boss->Damage());

    Hub().playerHealth->AddHealth(1000);
    boss->skills = {{.type = SkillType::ConeDOT,
                     .needChargeToCast = true,
                     .castingDuration = 1,
                     .skillDuration = 1,
                     .dotDamage = 3}};
    // Equal ends leave no spread in the wait between skills. The reset comes last, so that the
    // timer starts with the new range.
    boss->skillTimerRange = {2, 2};
    boss->ResetSkillTimer();
    const auto cone = boss->Object()->FindChild("Cone")->Get<ConeAreaTarget>();
    std::vector<int> perCone;
    int checks = 0;
    cone->onTargetInsideArea.Add(Unowned([&] { ++checks; }));
    for (int round = 0; round < 3; ++round) {
        WaitFor(boss, Fire::CastingAbility, 6);
        const int health = boss->Health();
        boss->TakeDamage(3);
        EXPECT_EQ(boss->Health(), health) << "not while he winds up";
        WaitFor(boss, Fire::FireBurstJutsu, 2);
        boss->TakeDamage(3);
        EXPECT_EQ(boss->Health(), health) << "nor while the fire burns";
        // The count is cleared as the health is read, so both cover the same stretch of fire. Four
        // checks that cost 12 health give 12 / 4 = 3, the dotDamage, however many checks a cone
        // gets.
        checks = 0;
        const int burnt = Player();
        if (round == 0) Picture("boss-nafuton-fire", boss->Object(), 4);
        WaitFor(boss, Fire::Targeting, 2);
        // A cone without a check would make the next line divide by zero, so the test stops here
        // instead.
        ASSERT_GT(checks, 0) << round;
        perCone.push_back((burnt - Player()) / checks);
        Hub().playerHealth->AddHealth(1000);
    }
    EXPECT_EQ(perCone, (std::vector{3, 3, 3})) << "the third cone deals what the first did";
}

// Hits before his first blow land but do not flinch him; after it one does, for the length of his own flinch clip.
TEST_F(FireBosses, NafutonFlinchesOnlyOnceHisBlowHasLanded) {
    StartGame();
    StandInTheStreet();
    const auto boss = Fight<BossNafuton>("Nafuton", "BossNafuton: {heavyAttackChance: 0, skills: []}", {3, 0, 0});
    const int full = boss->Health();
    boss->TakeDamage(1);
    EXPECT_EQ(boss->Health(), full - 1);
    EXPECT_NE(boss->State(), Fire::Flinched);
    WaitFor(boss, Fire::Punching, 6);
    const int before = Player();
    // Punching begins before the blow lands, so the wait is for the player's health to fall and
    // not for the state.
    ASSERT_TRUE(WaitUntil([&] { return Player() < before; }, 2)) << "his punch lands";
    boss->TakeDamage(1);
    EXPECT_EQ(boss->State(), Fire::Flinched);
    boss->TakeDamage(1);
    EXPECT_EQ(boss->Health(), full - 3) << "a flinching boss is still hurt";
    StepSeconds(0.5f);
    EXPECT_EQ(boss->State(), Fire::Flinched) << "the flinch lasts its clip's 0.6 s";
    // 0.5 + 0.2 = 0.7 s since the flinch began, which is past the end of the clip.
    StepSeconds(0.2f);
    EXPECT_NE(boss->State(), Fire::Flinched);
}

// Also what used to go wrong: damage to a dead boss raised his death again, so that one of two bosses could end their
// fight alone.
TEST_F(FireBosses, TwoFireBossesDieApartAndEachOnlyOnce) {
    StartGame();
    StandInTheStreet();
    const auto first = Fight<BossNafuton>("Nafuton", "BossNafuton: {skills: []}", {4, 0, -1.5f});
    const auto second = Fight<BossNafuton>("Nafuton", "BossNafuton: {skills: []}", {4, 0, 1.5f});
    int deaths = 0;
    first->onDead.Add(Unowned([&] { ++deaths; }));
    second->onDead.Add(Unowned([&] { ++deaths; }));
    Step(5);
    // Exactly the health he has left is enough to kill him. The four calls after it are what may
    // still reach a dead boss: damage, a punch and the ends of his animations. None may bring him
    // out of Dead, and the second that follows gives a late change time to show.
    first->TakeDamage(first->Health());
    first->TakeDamage(5);
    first->Punched(false);
    first->OnAttackAnimDone();
    first->OnSkillAnimationDone();
    StepSeconds(1);
    EXPECT_EQ(first->State(), Fire::Dead);
    // Both bosses add to one counter, so 1 means that the first died once and the second not at
    // all.
    EXPECT_EQ(deaths, 1);
    EXPECT_NE(second->State(), Fire::Dead);
    second->TakeDamage(second->Health());
    // No step runs in between, so onDead has to be raised within TakeDamage itself.
    EXPECT_EQ(deaths, 2);
}

// The player stands 2.5 m away in gas of radius 3, so damage that reached only the middle would
// fail here. The same hit of 4 takes nothing while the gas is active and its full 4 afterwards.
TEST_F(FireBosses, KeritingsGasHurtsAnywhereInItAndShieldsHim) {
    StartGame();
    StandInTheStreet();
    const auto boss =
        Fight<BossKeriting>("Keriting", R"(BossKeriting: {skillTimerRange: [0.5, 0.5], distanceToTarget: 0.3,
        skills: [{type: AreaDOT, skillRadius: 3, skillDuration: 2.5, dotDamage: 4}]})",
                            {2.5f, 0, 0});
    // The gas hangs under the fight, whereas Nafuton's cone is a child of the boss.
    const auto gas = fight->FindChild("Gas")->Get<AreaDOTSkill>();
    const HeardSounds heard;
    WaitFor(boss, Fire::GasArea, 4);
    EXPECT_TRUE(gas->IsActive());
    EXPECT_EQ(heard.Count("Spray"), 1);
    const int health = boss->Health();
    boss->TakeDamage(4);
    EXPECT_EQ(boss->Health(), health) << "not in his gas";
    const int before = Player();
    // At one check a second, 1.1 s leaves room for one check and not two, so the loss is 4 and not
    // 8.
    StepSeconds(1.1f);
    EXPECT_EQ(before - Player(), 4) << "once a second, at 2.5 m of 3";
    Picture("boss-keriting-gas", boss->Object(), 6, 12);
    WaitFor(boss, Fire::Targeting, 3);
    EXPECT_FALSE(gas->IsActive());
    boss->TakeDamage(4);
    EXPECT_EQ(boss->Health(), health - 4);
}

// Two or three throws a spot, never on the spot he stands on; a lob hurts once, and one that lands after his death
// hurts nobody.
TEST_F(FireBosses, VrendelThrowsFromOneSpotThenAnotherAndHisLobsHurtOnce) {
    StartGame();
    StandInTheStreet();
    const auto boss = Fight<BossVrendel>(
        "Vrendel", "BossVrendel: {delayBetweenProjectileRand: [0.6, 0.7], projectileDamage: 2}", {0, 0, 0});
    const HeardSounds heard;
    // Starts with the spot he is on, so six visits give seven entries and the first move is
    // compared too.
    std::vector<int> spots{boss->Spot()};
    std::vector<int> shots;
    for (int visit = 0; visit < 6; ++visit) {
        WaitFor(boss, Hidden::Targeting, 4);
        shots.push_back(boss->ShotsHere());
        // Without this wait the next one would find him still Targeting, and the old spot would be
        // entered twice.
        WaitFor(boss, Hidden::Idle, 4);
        WaitFor(boss, Hidden::Targeting, 4);
        spots.push_back(boss->Spot());
    }
    for (const int count : shots) EXPECT_TRUE(count == 2 || count == 3) << count;
    // Neighbours alone are compared: going 0, 2, 0 is allowed, 0, 0 is not.
    for (size_t i = 1; i < spots.size(); ++i) EXPECT_NE(spots[i], spots[i - 1]);
    EXPECT_EQ(heard.Count("Teleport"), 6) << "each vanishing is heard";
    const auto spot = fight->FindChild(fmt::format("Spots/Spot{}", boss->Spot()));
    EXPECT_LT(Distance(boss->Position(), spot->Position()), 0.01f) << "he stands on his spot";
    EXPECT_LT(Player(), 100) << "his lobs reach the player";

    // The lob hurts on its first touch only.
    Hub().playerHealth->AddHealth(1000);
    const int health = Player();
    // In fmt a doubled brace prints a single one, so only the three {} take numbers. The lob
    // starts 4 m straight above the player's body.
    const auto lob = Build<BossVrendelProjectile>(
        fmt::format("{{template: Combat/Bosses/VrendelLob, at: [{}, {}, {}]}}", Hub().Body()->Position().x,
                    Hub().Body()->Position().y + 4, Hub().Body()->Position().z));
    lob->Init(8, 4, boss, {0, 0, 0});
    // The reference turns empty when the lob is destroyed. The health is read after that, when it
    // can touch nobody again; two hits would cost 16.
    ASSERT_TRUE(WaitUntil([&] { return !lob; }, 3));
    EXPECT_EQ(Player(), health - 8) << "once, though it falls through the whole body";

    WaitFor(boss, Hidden::Targeting, 4);
    Hub().TeleportPlayer(fight->Position(), {0, 90, 0}, true, true);
    Step(1);
    Driver driver(*this);
    driver.LookAt(boss->Object()->FindChild("Eyes"));
    StepSeconds(0.5f);
    driver.Screenshot("boss-vrendel-throw");
    boss->TakeDamage(boss->Health());
    EXPECT_EQ(boss->State(), Hidden::Dead);
    // The same lob with the same damage of 8, but the boss it is given is now dead.
    const auto late = Build<BossVrendelProjectile>(
        fmt::format("{{template: Combat/Bosses/VrendelLob, at: [{}, {}, {}]}}", Hub().Body()->Position().x,
                    Hub().Body()->Position().y + 4, Hub().Body()->Position().z));
    late->Init(8, 4, boss, {0, 0, 0});
    const int dead = Player();
    StepSeconds(2);
    EXPECT_EQ(Player(), dead) << "after his death";
}

// Also what used to go wrong: a player standing higher than the arc's apex was thrown at with no number at all.
TEST_F(FireBosses, VrendelReachesAPlayerStandingHighAboveHim) {
    StartGame();
    StandInTheStreet();
    const Vec3 feet = Hub().Body()->Position();
    // Teleporting is put off for 30 s, so he keeps to one spot while the player is moved up. An
    // arc rising just 1 m could not reach the roof.
    const auto boss = Fight<BossVrendel>(
        "Vrendel", "BossVrendel: {projectileHeight: 1, projectileDamage: 6, delayBeforeTeleportRand: [30, 30]}",
        {0, 0, 0});
    // The box is 5 high with its centre 2.5 up, so its top is 5 m above the player's old place.
    // Put in at 6.5 m, he drops 1.5 m on to it.
    Build(fmt::format("{{name: Roof, at: [{}, {}, {}], BoxCollider: {{size: [2, 5, 2], center: [0, 2.5, 0]}}}}", feet.x,
                      feet.y, feet.z));
    Step(2);
    Hub().TeleportPlayer(feet + Vec3(0, 6.5f, 0), {0, 90, 0}, true, false);
    Step(60);
    ASSERT_GT(Hub().Body()->Position().y - boss->Position().y, 4) << "the player stands on the roof";
    const int before = Player();
    ASSERT_TRUE(WaitUntil([&] { return Player() < before; }, 6)) << "a lob reaches him";
    // More than one lob may have landed by now, so a loss of 12 is as good as 6.
    EXPECT_EQ((before - Player()) % 6, 0);
}

// After a knock-out the story puts each boss back: at full health, at rest and out of reach of punches, until his
// fight is switched on again.
TEST_F(FireBosses, EveryBossIsPutBackToRestAtFullHealth) {
    StartGame();
    StandInTheStreet();
    // The fight is a function so that each boss is built when his turn comes, not all seven
    // together. The state is read from the concrete component, since Idle belongs to a different
    // BossState in each family.
    struct Case {
        const char* kind;
        std::function<Ref<BossBaseClass>()> fight;
        std::function<bool(const Ref<BossBaseClass>&)> resting;
    };
    const auto thug = [](const Ref<BossBaseClass>& boss) {
        return boss->Object()->Get<BossPremanPopcorn>()->State() == BossPremanPopcorn::BossState::Idle;
    };
    // Serves Keriting as well, who is found as a BossNafuton.
    const auto fire = [](const Ref<BossBaseClass>& boss) {
        return boss->Object()->Get<BossNafuton>()->State() == Fire::Idle;
    };
    const Case cases[] = {
        {"Lompat",
         [&] {
             return Ref<BossBaseClass>(Fight<BossPremanCategoryA>("Lompat", "", {4, 0, 0}));
         },
         thug},
        {"Seruduk",
         [&] {
             return Ref<BossBaseClass>(Fight<BossPremanCategoryC>("Seruduk", "", {4, 0, 0}));
         },
         thug},
        {"Lempar",
         [&] {
             return Ref<BossBaseClass>(Fight<BossPremanCategoryB>("Lempar", "", {4, 0, 0}));
         },
         thug},
        {"Racun",
         [&] {
             return Ref<BossBaseClass>(Fight<BossPremanCategoryD>("Racun", "", {4, 0, 0}));
         },
         thug},
        {"Nafuton",
         [&] {
             return Ref<BossBaseClass>(Fight<BossNafuton>("Nafuton", "", {4, 0, 0}));
         },
         fire},
        {"Keriting",
         [&] {
             return Ref<BossBaseClass>(Fight<BossKeriting>("Keriting", "", {4, 0, 0}));
         },
         fire},
        {"Vrendel",
         [&] {
             return Ref<BossBaseClass>(Fight<BossVrendel>("Vrendel", "", {0, 0, 0}));
         },
         [](const Ref<BossBaseClass>& boss) { return boss->Object()->Get<BossVrendel>()->State() == Hidden::Idle; }},
    };
    for (const Case& each : cases) {
        const Ref<BossBaseClass> boss = each.fight();
        StepSeconds(1);
        boss->TakeDamage(3);
        // Without a loss first, the check for full health would also pass after a reset that does
        // nothing.
        ASSERT_LT(boss->Health(), boss->MaxHealth()) << each.kind;
        const auto buffs = boss->Object()->Get<BuffManager>();
        // A boss without a BuffManager has no potion to lose and goes straight to the reset.
        if (buffs) {
            buffs->ActivateBuff(BuffType::Invincibility, nullptr, nullptr);
            ASSERT_TRUE(boss->isInvincible()) << each.kind;
        }
        // The checks follow without a step, so the reset has to be complete when this call
        // returns.
        boss->InitializeEnemy(true);
        EXPECT_FALSE(boss->isInvincible()) << each.kind << ": the last potion is gone";
        EXPECT_EQ(boss->Health(), boss->MaxHealth()) << each.kind;
        EXPECT_TRUE(each.resting(boss)) << each.kind;
        EXPECT_FALSE(boss->IsPunchable()) << each.kind;
        fight->SetActive(false);
        // The old fight goes before the next one is built, and the player's health is refilled so
        // that losses do not add up over seven bosses.
        Destroy(fight);
        Hub().playerHealth->AddHealth(1000);
        Step(2);
    }
}

// Also what used to go wrong: a player standing higher than the arc's apex gave no number at all.
TEST_F(FireBosses, AnArcReachesItsTargetAlsoAboveItsApex) {
    StartGame();
    const float g = Physics::Gravity().y;
    const Vec3 start{0, 1, 0};
    // One target lies below the start, one level with it and one above. From 1 with a height of
    // 2.5 the apex is 3.5, which clears the first two; for the target at 6 the arc has to rise
    // further.
    for (const Vec3 target : {Vec3(6, 0, 2), Vec3(4, 1, -3), Vec3(3, 6, 0)}) {
        const Vec3 v = BossVrendel::CalculateParabolicVelocity(start, target, 2.5f);
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << target.y;
        // Where the arc is when it has come as far across as the target, falling or at its apex.
        const float across = Length(Flat(target - start)) / Length(Flat(v));
        // Here across is a time, the flat distance divided by the flat speed. Gravity is negative,
        // so the last term pulls the height down.
        const float height = start.y + v.y * across + 0.5f * g * across * across;
        EXPECT_NEAR(height, target.y, 0.05f) << target.y;
        // The rise is v.y squared over -2g: with g at -9.8, a v.y of 7 gives 49 / 19.6 = 2.5. The
        // apex must come to 3.5 for the first two targets and 6 for the third, less a little for
        // rounding.
        EXPECT_GE(v.y * v.y / (-2 * g) + start.y + 0.01f, std::max(target.y, start.y + 2.5f) - 0.01f);
    }
}

}  // namespace
}  // namespace pundo
