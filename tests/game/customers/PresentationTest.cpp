/*
 * Spawns figures from People templates and checks what they show: animator states and parameters,
 * joint heights, head aim, ragdoll fall and randomised looks. The People fixture builds a figure
 * through its animator controller script, keeps that script and its Animator, and the tests call
 * the script and then step time before reading the Animator or the posed joints. PoseForDrawing
 * has to run before joint transforms are read. The RandomLooks tests need no such figure: they
 * build randomiser components from YAML and compare child activity or slot colours.
 */
#include <set>

#include "engine/animation/AimJoint.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "game/customers/presentation/LookAtCamScript.h"
#include "game/customers/presentation/NPCAnimationEvent.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customers/presentation/NPCRigSystem.h"
#include "game/customers/presentation/looks/ChildRandomizer.h"
#include "game/customers/presentation/looks/MaterialRandomizer.h"
#include "game/customers/presentation/looks/MeshColorRandomizer.h"
#include "game/ui/animation/RagdollController.h"
#include "support/TestApp.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Npc = NPCAnimatorControllerScript;

class People : public AppTest {
protected:
    // Replaces npc and body, so a test can call it again for a fresh figure. The one step at the
    // end gives the new components a frame before the first request.
    void Spawn(const std::string& yaml = "{template: People/Person}") {
        npc = Build<Npc>(yaml);
        body = npc->animController;
        Step();
    }
    // Poses the skeleton first, since the joint is read from the scene object and would otherwise
    // still hold an older pose. The joint name must exist in the figure, because the lookup result
    // is dereferenced at once.
    float HeightOf(const char* joint) {
        World<AnimationSystem>().PoseForDrawing();
        return npc->Object()->FindDescendant(joint)->Position().y;
    }

    Ref<Npc> npc;
    Ref<Animator> body;
};

// Table test over the controller's requests: whole-body actions are looked for on layer 0, and
// moods and gestures on layer 1.
TEST_F(People, EveryRequestReachesAStateOfTheFigure) {
    struct Case {
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*ask)(Npc&);
        int layer;
        const char* state;
    };
    const Case cases[] = {
        {[](Npc& n) { n.PlayFallAnim(true); }, 0, "Slip"},
        {[](Npc& n) { n.PlayStuckAnim(true); }, 0, "Stuck"},
        {[](Npc& n) { n.PlaySitEatingAnim(true, false); }, 0, "Eat"},
        {[](Npc& n) { n.PlayCustomerOnComputerAnim(true); }, 0, "Type"},
        {[](Npc& n) { n.PlayInteractVendingMachineAnim(true); }, 0, "PressButtons"},
        {[](Npc& n) { n.PlayRidingCoinOperatedMachineAnim(true); }, 0, "Ride"},
        {[](Npc& n) { n.PlayOnCoinOperatedMachineAnim(true); }, 0, "OnRide"},
        {[](Npc& n) { n.PlayConfusedSittingAnim(); }, 0, "SitConfused"},
        {[](Npc& n) { n.PlayFallFromHeightAnim(); }, 0, "LandFromHeight"},
        {[](Npc& n) { n.PlayCastRod(); }, 0, "CastRod"},
        {[](Npc& n) { n.PlayCancelFishing(); }, 0, "LoseFish"},
        {[](Npc& n) { n.PlayTryCatchFishAnim(); }, 0, "StrikeFish"},
        {[](Npc& n) { n.PlayFishOnAnim(true); }, 0, "ReelIn"},
        {[](Npc& n) { n.PlayCaughFishAnim(true); }, 0, "ShowCatch"},
        {[](Npc& n) { n.SetTalking(true); }, 1, "Talk"},
        {[](Npc& n) { n.SetHappy(true); }, 1, "Happy"},
        {[](Npc& n) { n.SetAngry(true); }, 1, "Angry"},
        {[](Npc& n) { n.SetInteracting(true); }, 1, "Interact"},
    };
    for (const Case& c : cases) {
        // A new figure for each row keeps flags set by one request from deciding the state reached
        // by the next.
        Spawn();
        c.ask(*npc);
        Step(2);
        EXPECT_EQ(body->StateName(c.layer), c.state);
    }
}

TEST_F(People, SitDownOntoASeatAndStaySeatedWhileTalking) {
    Spawn();
    EXPECT_NEAR(HeightOf("Hips"), 0.8f, 0.01f);
    npc->PlayIdleSitting(false);
    StepSeconds(0.12f);
    // Sampled in mid-blend: 0.12 seconds after the request IdleType is about halfway, while
    // SitAnimTypes already holds its final value.
    EXPECT_NEAR(body->GetFloat("IdleType"), 0.5f, 0.1f);
    EXPECT_EQ(body->GetFloat("SitAnimTypes"), 1);

    StepSeconds(0.5f);
    npc->SetTalking(true);
    StepSeconds(0.5f);
    // Talking must not lift the body: the hips stay near 0.54, down from 0.8 when standing, and
    // the foot stays near the ground.
    EXPECT_NEAR(HeightOf("Hips"), 0.54f, 0.02f);
    EXPECT_NEAR(HeightOf("FootL"), 0.09f, 0.03f);
}

TEST_F(People, MoodsExcludeEachOtherAndOnlySwitchingOnCancelsBlends) {
    Spawn();
    npc->SetTalking(true, false, 3);
    // Switching off leaves the running blend alone, so TalkingAnimTypes still arrives at 3.
    npc->SetTalking(false);
    StepSeconds(0.3f);
    EXPECT_EQ(body->GetFloat("TalkingAnimTypes"), 3);

    npc->SetTalking(true, false, 0);
    // Switching another mood on stops the talking blend that was heading for 0. The value
    // therefore stays at 3 while HappyAnimTypes reaches 1.
    npc->SetHappy(true, false, 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(body->GetBool("IsTalking"));
    EXPECT_EQ(body->GetFloat("TalkingAnimTypes"), 3);
    EXPECT_EQ(body->GetFloat("HappyAnimTypes"), 1);

    // No step follows, so walking has to clear the mood and set its parameters within the call
    // itself.
    npc->PlayWalking(false, 7);
    EXPECT_FALSE(body->GetBool("IsHappy"));
    EXPECT_EQ(body->GetFloat("MoveState"), 0.5f);
    EXPECT_EQ(body->GetFloat("WalkAnimTypes"), 7);
}

TEST_F(People, AConfiguredVariantStandsInForChanceButNotForAChoice) {
    Spawn(
        "{template: People/Person, NPCAnimatorControllerScript: {notRandomStandingIdle: true, standingIdleAnimType: "
        "9}}");
    // Without a variant argument the configured 9 is used instead of a random pick; the explicit 2
    // below wins over it.
    npc->PlayIdleStanding();
    EXPECT_EQ(body->GetInt("IdleAnimTypes"), 9);
    npc->PlayIdleStanding(false, 2);
    EXPECT_EQ(body->GetInt("IdleAnimTypes"), 2);
    EXPECT_EQ(npc->GetAnimationDuration("Slip"), 3);
    EXPECT_EQ(npc->GetAnimationDuration(""), 0);
}

TEST_F(People, GettingUpIsReportedWithoutAWindowAndAnAddedEventOnlyOnce) {
    Spawn();
    int stoodUp = 0;
    const auto relay = npc->Get<NPCAnimationEvent>();
    relay->GetAnimEventData("on-stand-up")->callback.Add(relay, [&] { ++stoodUp; });
    // An event name with no entry must pass without raising the count, which is still expected to
    // be exactly 1 after the fall.
    relay->ExecuteEvent("unknown");
    npc->PlayFallAnim(true);
    EXPECT_TRUE(WaitUntil([&] { return stoodUp > 0; }, 5)) << "the fall never ends in getting up";
    EXPECT_EQ(stoodUp, 1);

    // The same event is added twice to one clip, yet a single play may raise the count only from 1
    // to 2.
    for (int i = 0; i < 2; ++i) relay->AddEventToClip(*body->FindClip("CastRod"), "ExecuteEvent", 0.5f, "on-stand-up");
    npc->PlayCastRod();
    StepSeconds(2);
    EXPECT_EQ(stoodUp, 2);
}

TEST_F(People, TheFaceFollowsItsFlags) {
    Spawn();
    npc->SetBlendShapeSleeping(true);
    StepSeconds(0.5f);
    World<AnimationSystem>().PoseForDrawing();
    // Sleep shows as a flattened eye, so the joint's vertical scale is what gets measured.
    EXPECT_LT(Find("EyeL")->LocalScale().y, 0.2f);
}

TEST_F(People, ABystanderTurnsToThePlayerAndBack) {
    // The custom head weight of 0.6 is the ceiling the aim should blend up to; the spine joint is
    // expected to stay at 0.
    Spawn("{template: People/Bystander, NPCRigSystem: {useCustomWeight: true, headWeight: 0.6}}");
    const auto player = Build(
        "{tag: Player, layer: Player, at: [9, 1.5, 1], Camera: {}, SphereCollider: 0.3, RigidBody: {kinematic: true}}");
    const auto head = Find<AimJoint>("Head");
    player->SetPosition({1, 1.5f, 1});
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(head->weight, 0.6f);
    // The weight alone would not prove a turn, so the head's real direction is checked too.
    EXPECT_GT(head->Object()->Forward().x, 0.3f);
    EXPECT_EQ(Find<AimJoint>("Spine")->weight, 0);
    EXPECT_EQ(body->StateName(1), "Chat");

    player->SetPosition({9, 1.5f, 1});
    StepSeconds(0.32f);
    EXPECT_EQ(head->weight, 0);

    // After this call the player comes just as near as before, but the head weight must stay at 0.
    npc->Get<NPCRigSystem>()->SetPlayerDetection(true);
    player->SetPosition({1, 1.5f, 1});
    StepSeconds(0.6f);
    EXPECT_EQ(head->weight, 0);
}

TEST_F(People, ARagdollFallsDownInOnePiece) {
    // A floor one unit thick centred at -0.5 puts its top at height 0, the level the head height
    // is compared with.
    Build("{at: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}");
    Spawn("{template: People/Ragdoll}");
    // The animator goes off before the ragdoll goes on, so that clips do not drive the joints the
    // physics bodies now move.
    body->SetEnabled(false);
    npc->Get<RagdollController>()->SetRagdoll(true);
    Find<RigidBody>("Spine")->AddForce({0, 0, -60}, Push::Impulse);
    ASSERT_TRUE(WaitUntil(Stallkeeper::LiesStill(Find("Spine")), 3)) << "the body never came to lie still";
    // Above 0 means the head did not sink through the floor, and below 0.45 that the figure is not
    // upright. The distance check then shows head and spine still joined.
    EXPECT_THAT(HeightOf("Head"), testing::AllOf(testing::Gt(0), testing::Lt(0.45f)));
    EXPECT_NEAR(Distance(Find("Head")->Position(), Find("Spine")->Position()), 0.43f, 0.05f);
}

TEST_F(People, ACanvasFacesAwayFromTheCamera) {
    Build("{at: [4, 0, 0], Camera: {}}");
    const auto canvas = Build<LookAtCamScript>("{LookAtCamScript: {}}");
    Step();
    // The camera stands at x = 4, so facing away from it means a forward vector of -1 along x.
    EXPECT_NEAR(canvas->Object()->Forward().x, -1, 1e-4f);
}

using RandomLooks = AppTest;

// Each look is spelled out as parent and model names, and ten of them must give at least seven
// different strings, which leaves room for chance repeats.
TEST_F(RandomLooks, TownspeopleDifferAndEachIsFullyDressed) {
    std::set<std::string> looks;
    for (int i = 0; i < 10; ++i) {
        const auto person = Build("{template: People/Townsperson}");
        StepSeconds(0.1f);
        std::string look;
        for (const Model* model : Model::InTree(*person))
            look += model->Object()->Parent()->Name() + ":" + model->Object()->Name() + " ";
        // MatchesRegex has to match the whole string, so the parts must come in this order, and
        // the trailing wildcard admits further models after the bottom.
        EXPECT_THAT(look, testing::MatchesRegex("Look:[A-Za-z]+ Hair:[A-Za-z]+ Top:[A-Za-z]+ Bottom:.*"));
        looks.insert(look);
    }
    EXPECT_GE(looks.size(), 7u);
}

TEST_F(RandomLooks, OneChildIsShownOrNoneIfAllowed) {
    const auto choice =
        Build<ChildRandomizer>("{ChildRandomizer: {canAllInactive: true}, children: [{for: 3, name: C$i}]}");
    const auto shown = [&] { return std::ranges::count_if(choice->Object()->RawChildren(), &SceneObject::IsActive); };
    std::set<int> drawn;
    // Were the four results equally likely, sixty draws would miss one of them about once in eight
    // million runs.
    for (int i = 0; i < 60; ++i) {
        choice->RandomizeChild();
        drawn.insert(choice->childRandomIdx);
        // The comparison gives 0 or 1, so an index of -1 demands no active child and any other
        // index exactly one.
        EXPECT_EQ(shown(), choice->childRandomIdx >= 0);
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
    // Index 5 lies past the three children, and still one child has to be showing.
    choice->ApplyActiveChildIdx(5);
    EXPECT_EQ(shown(), 1);
    choice->ApplyActiveChildIdx(1);
    EXPECT_TRUE(Find("C1")->IsActive());
    EXPECT_EQ(Build<ChildRandomizer>("{ChildRandomizer: {}}")->childRandomIdx, -1);
}

TEST_F(RandomLooks, OnlyTheListedSlotsChange) {
    constexpr Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Expected colours are listed for slots 0, 1 and 2, all black at first. In the Paketan row,
    // slots [2, 0, 1] meet the colours red and blue: slot 2 turns red, slot 0 blue, and slot 1
    // stays black because no third colour exists. The Skin row ignores its custom red and gives
    // white. The last two rows follow the child randomisers, where the inactive one contributes
    // nothing.
    const std::pair<const char*, std::vector<Color>> cases[] = {
        {"MaterialRandomizer: {meshes: [{mesh: ., materialIndex: [0, 2]}], randomMaterials: ['0xFF0000']}",
         {red, kBlack, red}},
        {"MaterialRandomizer: {meshes: [{mesh: ., materialIndex: 0}]}", {kBlack, kBlack, kBlack}},
        {"MeshColorRandomizer: {type: Skin, mesh: ., materialIndex: 1, customColors: ['#F00']}",
         {kBlack, kWhite, kBlack}},
        {"MeshColorRandomizerPaketan: {mesh: ., materialIndex: [2, 0, 1], paketColors: [{colors: ['#F00', '#00F']}]}",
         {blue, kBlack, red}},
        {"MeshColorFollower: {mesh: ., materialIndex: 0, colorRandomizers: ./*}", {blue, kBlack, kBlack}},
        {"MeshColorFollower: {mesh: ., materialIndex: 0, colorRandomizers: ./Hidden}", {kBlack, kBlack, kBlack}},
    };
    for (const auto& [component, colors] : cases) {
        const auto model = Build<Model>(std::string("{") + component + R"(,
            Model: [box 1 0x000000, box 1 0x000000 slot 1, box 1 0x000000 slot 2],
            children: [{name: Hidden, active: false, MeshColorRandomizer: {}},
                       {MeshColorRandomizer: {type: Custom, customColors: ['#00F']}}]})");
        StepSeconds(0.1f);
        EXPECT_EQ((std::vector{model->GetColor(0), model->GetColor(1), model->GetColor(2)}), colors) << component;
    }

    // One listed hair colour makes the random pick predictable; the skin list is absent and yields
    // white.
    const auto palette = Build<RandomColorManager>("{RandomColorManager: {hairColors: ['#F00']}}");
    EXPECT_EQ(palette->GetRandomHairColor(), red);
    EXPECT_EQ(palette->GetRandomSkinColor(), kWhite);
}

}  // namespace
}  // namespace pundo
