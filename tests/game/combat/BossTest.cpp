/*
 * Runs the boss's cycle of potion, stun and attack, his death, the choice of skills, and the areas
 * and projectiles that skills use. Bosses are built a few metres ahead of the player and driven by
 * waiting for a phase, while the areas and projectiles are built alone and fired directly. Hits
 * are counted by handlers that refer to local variables.
 */
#include "engine/core/Time.h"
#include "game/combat/bosses/BossPremanPopcorn.h"
#include "game/combat/buffs/BuffManager.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/skills/SkillAreas.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/tools/ToolTypeEnum.h"
#include "game/player/tools/baton/Pentungan.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"

namespace pundo {
namespace {

using Phase = BossPremanPopcorn::BossState;

class Bosses : public PlayerTest {
protected:
    // A baton that parries every blow, dealing nothing back: the boss flinches and nobody is hurt.
    void RaiseParryingBaton() {
        TakeTool(ToolTypeEnum::Pentungan);
        const auto bat = Held().Held<Pentungan>();
        // A failed assertion leaves just this helper, not the test that called it; the same goes
        // for WaitFor.
        ASSERT_TRUE(bat);
        bat->isParry = true;
        bat->returnDamagePercentage = 0;
    }

    void WaitFor(const Ref<BossPremanPopcorn>& boss, Phase phase, float limit = 15) {
        ASSERT_TRUE(WaitUntil([&] { return boss->State() == phase; }, limit)) << static_cast<int>(boss->State());
    }

    int Player() const { return static_cast<int>(Hub().playerHealth->healthPoint()); }
};

// Also what used to go wrong: a potion that wore off during a flinch was held back for good, and the cycle stopped.
TEST_F(Bosses, ThePotionMakesHimInvincibleThenStunnedAlsoWhenItWearsOffDuringAFlinch) {
    StartGame();
    StandInTheStreet();
    RaiseParryingBaton();
    // Short times keep the cycle quick: a potion every 3 seconds that works for 2, then 1 second
    // of stun.
    const auto boss = BuildAhead(R"(template: Combat/Bosses/Popcorn,
        BossPremanPopcorn: {useBuffInterval: 3, debuffStunnDuration: 1},
        BuffManager: {buffList: [{type: Invincibility, duration: 2}]})",
                                 3)
                          ->Get<BossPremanPopcorn>();
    const auto buffs = boss->Get<BuffManager>();
    WaitFor(boss, Phase::ApplyBuff);
    const int full = boss->Health();
    boss->TakeDamage(5);
    // He is not invincible by the buff yet, but drinking already turns the blow away.
    EXPECT_EQ(boss->Health(), full) << "while he drinks";
    ASSERT_TRUE(WaitUntil([&] { return boss->isInvincible(); }, 5));
    boss->TakeDamage(5);
    EXPECT_EQ(boss->Health(), full) << "while the potion works";
    Driver(*this).Screenshot("boss-popcorn-potion");
    WaitFor(boss, Phase::Stunned, 4);
    boss->TakeDamage(3);
    // Neither of the two blows of 5 has counted, so the 3 are taken from full health.
    EXPECT_EQ(boss->Health(), full - 3);
    EXPECT_EQ(boss->State(), Phase::Stunned) << "a stunned boss does not flinch";
    WaitFor(boss, Phase::Targeting, 3);
    // Close to the whole interval of 3, so the time spent drinking, protected and stunned is not
    // counted towards the next potion.
    EXPECT_GT(boss->BuffCooldownLeft(), 2.5f) << "the countdown to the next potion starts over";

    WaitFor(boss, Phase::ApplyBuff, 6);
    ASSERT_TRUE(WaitUntil([&] { return boss->isInvincible(); }, 5));
    WaitFor(boss, Phase::Flinched, 10);                      // a parried blow
    // Called with no step after the flinch was seen, so the buff surely ends in the middle of it.
    // The end has to be held back and lead to the stun once the flinch is over.
    buffs->RemoveBuffEffect(BuffType::Invincibility, true);  // as the buff's running out does
    EXPECT_TRUE(boss->HoldsBackAPotionEnd());
    WaitFor(boss, Phase::Stunned, 2);
    // He has been striking all along, but the parried blows cost the player nothing.
    EXPECT_EQ(Player(), 100);
}

// Also what used to go wrong: a blow to the body raised its death again, and a late swing's end brought it back.
TEST_F(Bosses, ADeadBossStaysDeadAndTellsItOnce) {
    StartGame();
    StandInTheStreet();
    for (const char* kind : {"Popcorn", "Minuman"}) {
        const auto boss = BuildAhead(fmt::format("template: Combat/Bosses/{}", kind), 3)->Get<BossPremanPopcorn>();
        int deaths = 0;
        boss->onDead.Add(Unowned([&] { ++deaths; }));
        Step(5);
        boss->TakeDamage(boss->Health());
        EXPECT_EQ(boss->State(), Phase::Dead) << kind;
        // These are the calls that can still arrive after a death: another blow, a punch, the ends
        // of animations already running, and a stun. None of them may change the phase, lower the
        // health below 0 or raise onDead again.
        boss->TakeDamage(4);
        boss->Punched(false);
        boss->OnAttackAnimDone();
        boss->OnApplyBuffAnimDone();
        boss->Stunned(2);
        Step(30);
        EXPECT_EQ(boss->State(), Phase::Dead) << kind;
        EXPECT_EQ(boss->Health(), 0) << kind;
        EXPECT_EQ(deaths, 1) << kind;
        // Removed before the next kind is built in the same place, and before the counter its
        // handler refers to goes out of scope.
        Destroy(boss->Object());
        Step(2);
    }
}

// Also what used to go wrong: a sequence read past its end.
TEST_F(Bosses, SkillsComeInTheirOrderAgainAndAgainOrAtRandom) {
    StartGame();
    const auto boss = Build<BossBaseClass>(R"({name: Boss, BossBaseClass: {useSequencialSkillCast: true,
        skillCastSequence: {sequences: [AreaDOT, ConeDOT, AreaDOT]},
        skills: [{type: AreaDOT, needChargeToCast: true}, {type: ConeDOT}]}})");
    std::vector<SkillType> chosen;
    // Seven turns go twice through the sequence of three and one step into the third round. The
    // two AreaDOT side by side are the seam where the last entry meets the first.
    for (int turn = 0; turn < 7; ++turn) chosen.push_back(boss->ChooseASkill());
    using S = SkillType;
    EXPECT_EQ(chosen,
              (std::vector{S::AreaDOT, S::ConeDOT, S::AreaDOT, S::AreaDOT, S::ConeDOT, S::AreaDOT, S::AreaDOT}));
    EXPECT_TRUE(boss->IsChargableSkill(S::AreaDOT));
    EXPECT_FALSE(boss->IsChargableSkill(S::ConeDOT));
    EXPECT_FALSE(boss->GetSkillConfig(S::Charge));
    boss->useSequencialSkillCast = false;
    for (int turn = 0; turn < 20; ++turn) EXPECT_NE(boss->ChooseASkill(), S::Undefined);
    // With no skills left the roll has nothing to choose and returns Undefined, and CastSkill must
    // accept that value without harm.
    boss->skills.clear();
    EXPECT_EQ(boss->RollSkill(), S::Undefined);
    boss->CastSkill(S::Undefined);

    boss->skillTimerRange = {4, 4};
    EXPECT_FLOAT_EQ(boss->GetSkillTimer(), 4);
}

TEST_F(Bosses, TheCircleTheGasAndTheConeHitThePlayerInsideThemOnTheirTicks) {
    StartGame();
    StandInTheStreet();
    // Multiplying by (1, 0, 1) drops the height, which puts the circle on the ground.
    const Vec3 feet = Hub().Body()->Position() * Vec3(1, 0, 1);
    const auto circle = Build<AOETargetVisual>(
        fmt::format("{{name: Circle, at: [{}, 0, {}], AOETargetVisual: {{AOEVisual: ./Ring, chargingVisual: ./Disc}}, "
                    "children: [{{name: Ring}}, {{name: Disc}}]}}",
                    feet.x + 1, feet.z));
    int circleHits = 0, disabled = 0;
    // The circle's centre is 1 m from the player, so a radius of 2 holds them and the later radius
    // of 1 has them exactly on the edge.
    circle->InitializeAOETarget(2);
    circle->SetTarget(Hub().Body());
    circle->onTargetInsideAOE.Add(Unowned([&] { ++circleHits; }));
    circle->ExecuteAOE(3, false, 0, true, Unowned([&] { ++disabled; }));
    StepSeconds(3.5f);
    EXPECT_EQ(circleHits, 3);
    EXPECT_EQ(disabled, 1);

    circle->InitializeAOETarget(1);  // the player stands on its edge: outside
    circle->onTargetInsideAOE.Add(Unowned([&] { ++circleHits; }));
    circle->ExecuteAOE(1, true, 0.5f, false);
    StepSeconds(0.6f);
    EXPECT_NEAR(circle->Object()->FindChild("Disc")->LocalScale().x, 0.5f, 0.01f) << "filled to half";
    StepSeconds(1);
    EXPECT_EQ(circleHits, 3);

    const auto gas = Build<AreaDOTSkill>("{name: Gas, AreaDOTSkill: {}}");
    int gasHits = 0, gasDone = 0;
    gas->onPlayerInsideGas.Add(Unowned([&] { ++gasHits; }));
    gas->Activate(Hub().Body()->Position(), 2, 5, Unowned([&] { ++gasDone; }));
    StepSeconds(4.5f);
    // The first tick comes at once: 0, 1, 2, 3 and 4 seconds make five hits by 4.5. The end is
    // reported at 5 seconds, so it has not come yet.
    EXPECT_EQ(gasHits, 5);
    EXPECT_EQ(gasDone, 0);
    StepSeconds(1);
    EXPECT_EQ(gasDone, 1);

    const Vec3 body = Hub().Body()->Position();
    // The cone stands 5 m away, and a turn of 90 faces the player. 20 degrees off the axis still
    // hits and 25 does not, so the half angle lies between them. The end must be reported in both
    // cases.
    for (const auto& [offAxis, hits] : {std::pair{20.f, true}, {25.f, false}}) {
        const auto cone = Build<ConeAreaTarget>(
            fmt::format("{{name: Cone, at: [{}, {}, {}], rotate: {}, ConeAreaTarget: {{origin: .}}}}", body.x - 5,
                        body.y, body.z, 90 + offAxis));
        int coneHits = 0, coneDone = 0;
        cone->onTargetInsideArea.Add(Unowned([&] { ++coneHits; }));
        cone->ExecuteConeArea(1, Unowned([&] { ++coneDone; }));
        StepSeconds(1.2f);
        EXPECT_EQ(coneHits > 0, hits) << offAxis;
        EXPECT_EQ(coneDone, 1);
        Destroy(cone->Object());
    }
}

// Also what used to go wrong: on a long frame an area projectile stepped past its impact point and flew on.
TEST_F(Bosses, ProjectilesHitWhoWalksIntoThemMissWhoStepsAsideAndLandWhereTheTargetStood) {
    StartGame();
    StandInTheStreet();
    const auto pool = Build<ProjectileManager>(R"({name: Pool, ProjectileManager: {activeRoot: ./Active,
        projectileRoot: ./Plain, aoeProjectileRoot: ./Area}, children: [{name: Active},
        {name: Plain, children: [{name: Stone, Projectile: {visual: ./Look}, children: [{name: Look}]}]},
        {name: Area, children: [{name: Pot, AOEProjectile: {visual: ./Look}, children: [{name: Look}]}]},
        {name: Circle, AOETargetVisual: {AOEVisual: ./Ring}, children: [{name: Ring}]}]})");
    const Vec3 body = Hub().Body()->Position();
    const auto shooter = Build(fmt::format("{{name: Shooter, at: [{}, {}, {}]}}", body.x - 6, body.y, body.z));
    const auto stoneObject = pool->GetProjectile();
    ASSERT_TRUE(stoneObject);
    // The pool holds a single stone, and it is already out.
    EXPECT_FALSE(pool->GetProjectile()) << "the pool never grows by itself";
    const auto stone = stoneObject->Get<Projectile>();
    int hits = 0, misses = 0;
    stone->ShotProjectile(Unowned([&] { ++hits; }), Unowned([&] { ++misses; }), shooter, Hub().Body(), 10, 5, 0);
    ASSERT_TRUE(WaitUntil([&] { return !stone->IsShooted(); }, 4));
    EXPECT_EQ(hits, 1);

    const auto decoy = Build(fmt::format("{{name: Decoy, at: [{}, {}, {}]}}", body.x, body.y, body.z + 3));
    stone->ShotProjectile(Unowned([&] { ++hits; }), Unowned([&] { ++misses; }), shooter, decoy, 10, 5, 0);
    // Moved after the shot, so a stone that followed its target would hit. It flies to where the
    // decoy stood and counts as a miss.
    decoy->SetPosition(decoy->Position() + Vec3(0, 0, 3));  // it steps aside
    ASSERT_TRUE(WaitUntil([&] { return !stone->IsShooted(); }, 4));
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(hits, 1);
    pool->ReturnProjectileToPool(stoneObject);
    // Once returned, the same single stone can be handed out again.
    EXPECT_TRUE(pool->GetProjectile());

    const auto pot = pool->GetAOEProjectile()->Get<AOEProjectile>();
    const auto circle = Find<AOETargetVisual>("Pool/Circle");
    const Vec3 stood = Hub().Body()->Position();
    int burns = 0;
    pot->ShotAOEProjectile(nullptr, Unowned([&] { ++burns; }), 1.5f, 2, Hub().Body(), shooter, circle, 40);
    // Makes each frame cover eight times the game time, so that one step could carry the pot
    // beyond its target. The scale is global and has to go back to 1 before the burn is timed.
    Time::SetScale(8);  // long frames
    Step(3);
    Time::SetScale(1);
    EXPECT_FALSE(pot->IsShooted());
    EXPECT_LT(FlatDistance(circle->Position(), stood), 0.01f) << "where the target stood at the throw";
    EXPECT_LT(FlatDistance(pot->Position(), stood), 0.3f) << "it stopped there";
    StepSeconds(0.5f);
    EXPECT_GE(burns, 1);
}

}  // namespace
}  // namespace pundo
