/*
 * Runs the whole game through its player and checks health, buffs, movement, the knock-out, the
 * hands and the camera's bars. A typical test prepares a save, starts the game, steps frames or
 * lets a Driver press controls, and then reads the live components through Hub(). Tests of lasting
 * effects call SaveAndRestart and look again, so they cover both the running value and the stored
 * one. References taken from Hub() before a restart belong to the old scene and have to be fetched
 * anew.
 */
#include "engine/animation/Animator.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Model.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/hands/PlayerPunchScript.h"
#include "game/player/hands/skins/HandModels.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/progression/skills/SkillManager.h"
#include "game/quests/core/QuestManager.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class PlayerBody : public PlayerTest {
protected:
    static PlayerHealthSystem& Health() { return *Hub().playerHealth; }

    // Measures by really walking, so each call moves the player and lets game time pass. At the
    // usual walk speed of 4, 0.3 s would cover about 1.2, so the 0.2 limit leaves room for a slow
    // start while still telling a walk from a body that is held in place.
    bool CanWalk() {
        const Vec3 before = Hub().Body()->Position();
        Driver(*this).Walk({0, -1}, 0.3f);
        return FlatDistance(before, Hub().Body()->Position()) > 0.2f;
    }
};

// The second maximum increase is the edge case: 195 + 10 may pass 200 and gives 205, but a further
// 10 brings the maximum to 200 instead of 215. Filling up with 999 shows that limit, and the
// reload shows it again.
TEST_F(PlayerBody, HealthIsLoadedKeptWithinItsLimitsAndSaved) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.currHealth = 37;
        save.currMaxHealth = 195;
    }});
    Step(5);
    EXPECT_EQ(Health().healthPoint(), 37);
    Health().AddMaxHealt(10);
    EXPECT_EQ(Health().maxHealthPoint(), 205);
    Health().AddMaxHealt(10);
    Health().AddHealth(999);
    EXPECT_EQ(Health().healthPoint(), 200);

    // With true as the second argument the blow leaves one point, so 200 - 500 ends at 1 and
    // nobody is knocked out. The knock-out tests below leave the argument out and reach 0.
    Health().ReduceHealth(500, true);
    EXPECT_FALSE(Health().isDead());
    SaveAndRestart();
    Step(5);
    EXPECT_EQ(Health().healthPoint(), 1);
    EXPECT_EQ(Health().maxHealthPoint(), 200);
}

// The base is what is saved; quests and skills raise the maximum above it.
TEST_F(PlayerBody, QuestsAndTonicsRaiseTheMaximumHealthButNotTheSavedBase) {
    Define("Quests/Strength", R"(
      asset: QuestNPCHolder
      questChainStringID: Story0-desc
      questNPCs:
        - {QuestID: strength-1, markableType: NotMarkable, statBuffOnComplete: [
           {type: MaxHP, value: 20}, {type: MaxHP, valueType: Percentage, value: 10}]})");
    // The figures fit a maximum of base * (1 + percentages) + flat gifts, with 20% from each
    // health skill. The first skill makes 150 * 1.2 = 180, while the current health stays at the
    // saved 90.
    StartGame({.money = 1'000'000, .rank = 3, .prepare = [](OfflineDataManager& save) {
                   save.unlockedSkillList = {"BuffPlayerHealth1"};
                   save.currHealth = 90;
                   save.currMaxHealth = 150;
               }});
    Step(5);
    EXPECT_EQ(Health().maxHealthPoint(), 180);
    EXPECT_EQ(Health().healthPoint(), 90);

    // The quest adds 10% and a flat 20: 150 * 1.3 + 20 = 215. Percentages are summed and taken of
    // the base, not multiplied one after another.
    QuestManager::Instance()->ClaimCompletedQuest("strength-1");
    EXPECT_EQ(Health().maxHealthPoint(), 215);
    EXPECT_EQ(Health().healthPoint(), 90) << "a quest's gift leaves the health as it is";
    // The second skill makes it 150 * 1.5 + 20 = 245. Unlike the quest, it also raises the current
    // health by the 30 points that the maximum gained, from 90 to 120.
    ASSERT_TRUE(SkillManager::Instance()->BuySkill(SkillIDEnum::BuffPlayerHealth2));
    EXPECT_EQ(Health().GetCurrentHealthPoint(), std::pair(120.f, 245.f)) << "a tonic gives what it adds";
    // Ten points on the base count for 15 in the total, since the percentages apply to them too:
    // 160 * 1.5 + 20 = 260.
    Health().AddMaxHealt(10);
    EXPECT_EQ(Health().maxHealthPoint(), 260);

    SaveAndRestart();
    Step(5);
    // The save must hold the bare 160. Storing 260 instead would apply the bonuses a second time
    // at the next load.
    EXPECT_EQ(Save().currMaxHealth, 160);
    EXPECT_EQ(Health().maxHealthPoint(), 260);
    EXPECT_EQ(Health().healthPoint(), 120);
}

TEST_F(PlayerBody, SkillsQuickenTheWalkAndRaiseTheJumpForGood) {
    StartGame({.money = 1'000'000, .rank = 2});
    StandInTheStreet();
    Driver driver(*this);
    // Follows the body for 90 frames and keeps the highest point, so the result does not depend on
    // when the jump peaks. The ground is read afresh at each call.
    const auto jumpHeight = [&] {
        const float ground = Hub().Body()->Position().y;
        float top = ground;
        driver.Press("Jump");
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            top = std::max(top, Hub().Body()->Position().y);
        }
        return top - ground;
    };
    // A reference to the live controller, so the purchases below show through it without another
    // lookup. It must not be used after the restart, which is why the last check goes through
    // Hub() again.
    const PlayerMovement& body = *Hub().playerMovementScript->controller;
    const float walk = body.walkSpeed;
    const float jump = jumpHeight();

    ASSERT_TRUE(SkillManager::Instance()->BuySkill(SkillIDEnum::MovementSpeed1));
    ASSERT_TRUE(SkillManager::Instance()->BuySkill(SkillIDEnum::BuffPlayerJump));
    EXPECT_FLOAT_EQ(body.walkSpeed, walk * 1.08f);
    EXPECT_GT(jumpHeight(), jump * 1.2f);
    SaveAndRestart();
    // Equal to one factor of 1.08 on the first speed: loading must neither lose the bonus nor
    // apply it on top of itself.
    EXPECT_FLOAT_EQ(Hub().playerMovementScript->controller->walkSpeed, walk * 1.08f);
}

TEST_F(PlayerBody, AKnockOutWhileThePhoneComesOutPutsItAwayOnceItIsOut) {
    StartGame();
    Driver driver(*this);
    StandInTheStreet();
    driver.Press("Tablet");
    ASSERT_TRUE(Hub().IsPhoneOpen());
    // Makes sure that the blow lands during the animation. If the phone were already at rest, the
    // test would pass without touching the case it is about.
    ASSERT_FALSE(IsStill(Stallkeeper::PhonePart("Put Away"))) << "the phone is still coming out";
    Health().ReduceHealth(500);
    EXPECT_TRUE(driver.WaitAtMost(2, [&] { return !Hub().IsPhoneOpen(); })) << "the phone stays out";
    // Closing the phone normally hands control back to the player, which must not happen here
    // because the knock-out still holds the body.
    EXPECT_FALSE(CanWalk()) << "putting the phone away gave the body back";
}

TEST_F(PlayerBody, AKnockedOutPlayerIsFinedOnceAndWakesInTheHospital) {
    // 1005 is chosen because a tenth of it is not whole: 100.5 becomes a fine of 101, which leaves
    // 904.
    StartGame({.money = 1005});
    Driver driver(*this);
    StandInTheStreet();
    TakeTool(ToolTypeEnum::Pentungan);
    driver.Press("Tablet");
    driver.WaitUntil(
        "the phone is up", [] { return IsStill(Stallkeeper::PhonePart("Put Away")); }, 2);
    ASSERT_TRUE(Hub().IsPhoneOpen());
    Health().ReduceHealth(500);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !Hub().IsPhoneOpen(); })) << "the phone stays out";
    // Eating and a second blow while down must neither revive the player nor start another
    // knock-out. A second fine would show in the money checks, both here and after waking.
    Health().AddHealth(50);  // a meal eaten while down
    Health().ReduceHealth(500);
    EXPECT_EQ(Health().healthPoint(), 0);
    EXPECT_FALSE(CanWalk());
    driver.WaitForText("101");
    EXPECT_EQ(Money(), 904);

    driver.Wait(0.5f);
    driver.TapText("Wake up");
    FinishLoading();
    EXPECT_EQ(Scenes::ActiveName(), "Hospital");
    EXPECT_EQ(Health().healthPoint(), 100);
    EXPECT_EQ(Money(), 904);
    driver.Wait(2);
    EXPECT_TRUE(World<Input>().IsCursorLocked());
    EXPECT_EQ(Camera::Main(), Hub().playerCamera);
    EXPECT_TRUE(CanWalk());
    // Taking another tool proves that the hands work again after the baton and the phone were
    // interrupted by the knock-out.
    TakeTool(ToolTypeEnum::Brush);
    EXPECT_EQ(Held().GetCurrHeldItemData(), Item("Brush1"));
}

TEST_F(PlayerBody, WashingGivesOneHitPunchesAndTheToiletSpeedForAWhile) {
    StartGame();
    Driver driver(*this);
    Stand({1, 0, 16}, -90);
    TakeTool(ToolTypeEnum::Brush);
    driver.Use("Wash Basin");
    EXPECT_EQ(notices, std::vector<std::string>{"wastafel-cant-interact-holding-object"});
    // The basin has just refused a player who holds a brush, so the hands have to be free before
    // the next try.
    driver.Press("Item 1 Select");
    WaitForHands();
    driver.Press("Interact");
    EXPECT_FALSE(CanWalk());
    // The buff comes with the end of the washing, not with the key press. The countdown at 00:59
    // is the sign that it has begun.
    EXPECT_FALSE(Hub().playerPunchScript->is1HitPunch);
    driver.WaitForText("00:59");
    EXPECT_TRUE(Hub().playerPunchScript->is1HitPunch);

    const PlayerMovement& movement = *Hub().playerMovementScript->controller;
    Stand(Find("Toilet")->PointToWorld({0, 0, 1.8f}));
    driver.Use("Toilet");
    driver.WaitForText("01:28");
    EXPECT_EQ(movement.walkSpeed, 5);
    // Longer frames let the 90 seconds pass in about 900 steps. That outlasts both buffs, as the
    // longer one showed 01:28 before, so speed and punch must be back to normal.
    frameSeconds = 0.1f;
    StepSeconds(90);
    EXPECT_EQ(movement.walkSpeed, 4);
    EXPECT_FALSE(Hub().playerPunchScript->is1HitPunch);
    EXPECT_FALSE(Find("Buff Icons/MoveSpeed")->IsActive());
}

TEST_F(PlayerBody, APlayerWhoFallsOutOfTheTownIsBroughtBack) {
    StartGame();
    // Puts the body below the ground, from where no walking would lead back. Three seconds are
    // enough for the fall to be noticed and the player moved to the rescue point.
    Hub().TeleportPlayer({0, -4, 0}, {});
    StepSeconds(3);
    EXPECT_LT(Distance(Hub().Body()->Position(), Find("Rescue Point")->Position()), 0.3f);
    EXPECT_TRUE(CanWalk());
}

TEST_F(PlayerBody, ANewHandModelTakesOverTheToolAndACutsceneHandItsClips) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.skinColorIdx = 4; }});
    TakeTool(ToolTypeEnum::Brush);
    // Kept to see the old hand go: the Ref turns false once its object is destroyed. The held
    // brush has to move to the new hand before that, or it would vanish with the old one.
    const Ref<SceneObject> oldHand = Hub().mainPlayerHand;
    Scenes::Find<PlayerHandChangeSystem>()->SetHandModel(Gender::Female, 0, 1);
    const auto cutscene = Build<PlayerHandPrefabForTimeline>(
        "{template: Player/Hands/CutsceneHand, PlayerHandPrefabForTimeline: {overrideAnim1: {length: 5}}}");
    StepSeconds(0.5f);
    EXPECT_FALSE(oldHand);
    EXPECT_TRUE(Held().GetCurrHeldItem()->IsWithin(*Hub().mainPlayerHand));
    EXPECT_EQ(Hub().mainPlayerHand->Get<Model>()->GetColor(0), Resources::PaletteColor("skinFair"));
    EXPECT_EQ(Hub().mainPlayerHand->Layer(), Layers::Index("Hands"));

    // The two hands are coloured separately: the change above made the player's hand skinFair,
    // while the cutscene's hand shows skinDeep.
    EXPECT_EQ(cutscene->GetInChildren<Model>()->GetColor(0), Resources::PaletteColor("skinDeep"));
    // Clip 1 has an override of 5 seconds in the definition above, clip 2 has none and keeps its
    // own 1.2. Two frames pass before the animator is asked which state it is in.
    for (const auto& [number, seconds] : {std::pair(1, 5.0f), std::pair(2, 1.2f)}) {
        cutscene->PlayAnim(number);
        Step(2);
        EXPECT_FLOAT_EQ(cutscene->GetInChildren<Animator>()->StateLength(), seconds);
    }
}

using Letterbox = AppTest;

// The picture is kept at 16:9 or wider. 800x600 is 4:3, and (4/3) / (16/9) = 0.75 of the height is
// used, with 0.125 left free below and above. 2100x900 is wider than 16:9 and keeps the full
// viewport.
TEST_F(Letterbox, OnlyANarrowerScreenGetsBars) {
    for (const auto& [screen, viewport] :
         {std::pair(Vec2(800, 600), Vec4(0, 0.125f, 1, 0.75f)), std::pair(Vec2(2100, 900), Vec4(0, 0, 1, 1))}) {
        World<Input>().SetScreenSize(screen);
        const auto camera = Build<Camera>("{Camera: {}, CameraCrop: {}}");
        Step();
        EXPECT_LT(glm::length(camera->viewport - viewport), 1e-5f);
    }
}

}  // namespace
}  // namespace pundo
