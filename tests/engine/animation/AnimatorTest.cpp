/*
 * Plays small animation graphs, written inline as data, on a test rig and checks the poses, events
 * and states that come out. The fixture builds the rig and keeps its animator and the listener
 * beside it; clips drive the listener's fields, and their events call its Hear operation. Most
 * tests set parameters or triggers first and then let time pass, either by whole frames with Step
 * and StepSeconds or by one long Advance. The last two tests build their own objects for blend
 * shapes and an aiming joint.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AimJoint.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/BlendShapes.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a game component: Describe makes its fields drivable by clips and its operation
// callable from events, both by name.
class ClipListener : public Component {
public:
    static void Describe(Type<ClipListener>& type) {
        type.Field("level", &ClipListener::level);
        type.Field("color", &ClipListener::color);
        type.Operation("Hear", [](ClipListener& self, const std::string& word) { self.heard.push_back(word); });
    }

    std::vector<std::string> heard;
    // Starts away from zero to tell replacing from adding: a clip value of 2.5 must read 2.5, not
    // 9.5.
    float level = 7;
    Color color;
};

class Animators : public AppTest {
protected:
    // An animator over the children ArmR, ArmL and Lid.
    void Play(const std::string& graph) {
        // Each call builds another rig and points animator and listener at it. A test that needs
        // two rigs must keep its own Ref to the first, and Find by name is then ambiguous. Lid
        // rests at height 1, so a driven height shows whether it is added to the rest pose.
        animator = Build<Animator>(
            "{name: Rig, ClipListener: {}, children: [{name: ArmR}, {name: ArmL}, {name: Lid, at: [0, 1, 0]}], "
            "Animator: {graph: " +
            graph + "}}");
        listener = animator->Get<ClipListener>();
    }
    Vec3 Place(const char* name) const { return Find(name)->LocalPosition(); }

    Ref<Animator> animator;
    Ref<ClipListener> listener;
};

TEST_F(Animators, ClipsDriveRestPosesMirroredPairsAndFields) {
    // The list [0, 4] spreads over the loop of 2 seconds and back: 0 at 0, 4 at 1, 0 again at 2.
    // The ~ makes a mirrored pair half a loop apart, while * gives both arms the same value.
    Play(R"({states: {Go: {loop: 2, ease: linear, Lid.y: {0: 0, 1: 2}, Arm~.x: [0, 4], Arm*.z: 3,
                           ClipListener.level: [0, 10], ClipListener.color: "#FF0000",
                           ArmL.active: {0: true, 0.4: false}}}})");
    frameSeconds = 0.25f;
    Step();
    // A quarter second in, the track gives 0.5, added to the rest height of 1.
    EXPECT_EQ(Place("Lid"), Vec3(0, 1.5f, 0));
    EXPECT_EQ(Place("ArmR"), Vec3(1, 0, 3));
    // ArmL is half a loop ahead, at 1.25 seconds, where the curve has fallen from 4 to 3;
    // mirroring makes it -3.
    EXPECT_EQ(Place("ArmL"), Vec3(-3, 0, 3));
    EXPECT_EQ(listener->level, 2.5f);
    EXPECT_EQ(listener->color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(Find("ArmL")->IsActive());

    // Six more frames lead to 1.75 seconds. The height is on its way back from 2 to 0 and stands
    // at 0.5, plus the rest height of 1.
    Step(6);
    EXPECT_EQ(Place("Lid").y, 1.5f) << "a loop leads back to its first key";
    EXPECT_FALSE(Find("ArmL")->IsActive());
}

TEST_F(Animators, SmoothCurvesNeverOvershootTheirKeys) {
    // The steep rise to 10 followed by an almost flat stretch would push an unrestrained smooth
    // curve well above 10.5.
    Play("{states: {Go: {ArmR.x: {0: 0, 0.1: 10, 0.9: 10.5, 1: 0}}}}");
    for (int frame = 0; frame < 55; ++frame) {
        Step();
        EXPECT_THAT(Place("ArmR").x, testing::AllOf(testing::Ge(0), testing::Le(10.501f)));
    }
}

TEST_F(Animators, EachEventFiresOnceAcrossALongFrame) {
    Play(R"({states: {Once: {length: 1, events: {0: Hear start, 0.5: Hear middle, 1: Hear end}},
                      Loop: {on: go, loop: 0.5, events: {0.25: Hear step}}}})");
    animator->Advance(2);
    // The clip has ended, so a second long advance must not repeat its events.
    animator->Advance(2);
    EXPECT_THAT(listener->heard, ElementsAre("start", "middle", "end"));

    listener->heard.clear();
    animator->SetTrigger("go");
    // Two seconds span four loops of 0.5, yet a single Advance raises the event once.
    animator->Advance(2);
    EXPECT_THAT(listener->heard, ElementsAre("step"));
    // Eight frames of 0.125 make one second, or two loops. Every value is exact in binary, so
    // frames land right on 0.25 and the event must be neither missed nor doubled there.
    for (int i = 0; i < 8; ++i) animator->Advance(0.125f);
    EXPECT_EQ(listener->heard.size(), 3u) << "two more loops, with frames that end right on the event";
}

TEST_F(Animators, AnInterruptedClipDropsItsRemainingEvents) {
    Play(R"({states: {Idle: {on: stop},
                      Swing: {on: swing, events: {0.2: Hear hit, 1: Hear done}},
                      Quit: {on: quit, events: {0.1: Play Idle, 0.2: Hear late}}}})");
    animator->SetTrigger("swing");
    // Half a second passes the hit at 0.2 but not the end at 1, which the stop then cuts off.
    StepSeconds(0.5f);
    animator->SetTrigger("stop");
    StepSeconds(1);
    animator->SetTrigger("quit");
    // Here the clip interrupts itself: its event at 0.1 plays Idle, so the one at 0.2 must be
    // dropped although the same Advance covers it.
    animator->Advance(2);
    EXPECT_THAT(listener->heard, ElementsAre("hit"));
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(Animators, StatesFollowFlagsTriggersAndClipEnds) {
    // Conditions in a list are alternatives: Run goes back to Idle when State falls below 1 or
    // when tired is set.
    Play(R"({states: {Idle: {to: {Run: State == 1 and not tired}}, Run: {to: {Idle: [State < 1, tired]}},
                      Fall: {while: falling}, Eat: {while: eating},
                      Hit: {on: hit, then: Idle, length: 0.5}, Dead: {on: die, final: true}}})");
    const auto after = [&](const char* parameter, float value) {
        animator->SetFloat(parameter, value);
        Step();
        return animator->StateName();
    };
    EXPECT_EQ(after("State", 1), "Run");
    // State is still 1; it is tired that leads out of Run and also bars the way back.
    EXPECT_EQ(after("tired", 1), "Idle");
    EXPECT_EQ(after("eating", 1), "Eat");
    EXPECT_EQ(after("falling", 1), "Fall");
    // eating is still set, so the end of falling leads straight back to Eat.
    EXPECT_EQ(after("falling", 0), "Eat");

    animator->SetTrigger("hit");
    StepSeconds(0.4f);
    EXPECT_EQ(animator->StateName(), "Hit");
    // Entering Hit used the trigger up, or the state would be entered again.
    EXPECT_FALSE(animator->GetBool("hit"));
    StepSeconds(0.2f);
    // After 0.6 seconds Hit is over. It names Idle as its successor, but eating still holds and
    // wins.
    EXPECT_EQ(animator->StateName(), "Eat");

    animator->SetTrigger("die");
    Step();
    // Dead is final, so this trigger finds no taker and stays pending until the animator is
    // switched off.
    animator->SetTrigger("hit");
    EXPECT_EQ(after("eating", 0), "Dead");

    animator->SetActive(false);
    animator->SetActive(true);
    Step();
    EXPECT_EQ(animator->StateName(), "Idle") << "and the unused trigger is gone";
}

// A layer that nothing moved is not asked again, so each change must reach it: a parameter set anew, a trigger that
// another layer used up, a state that ended.
TEST_F(Animators, EveryLayerSeesEachChangeOfTheParametersWhoeverMadeIt) {
    Play(R"({states: {Idle: {length: 0.5, to: {Jump: go and end}}, Jump: {length: 10}, Flinch: {while: poked}},
             layers: [{states: {Calm: {to: {Alert: not go and armed}}, Alert: {}}}]})");
    // go arrives before Idle has lasted its 0.5 seconds, so the condition "go and end" holds only
    // in the second wait, at 0.6. Until then the pending trigger keeps the other layer in Calm.
    animator->SetTrigger("go");
    animator->SetFloat("armed", 1);
    StepSeconds(0.3f);
    EXPECT_EQ(animator->StateName(0), "Idle");
    EXPECT_EQ(animator->StateName(1), "Calm") << "while the trigger waits";
    StepSeconds(0.3f);
    EXPECT_EQ(animator->StateName(0), "Jump") << "once the state has ended";
    EXPECT_EQ(animator->StateName(1), "Alert") << "the trigger is gone for the other layer too";

    animator->Play("Idle");
    animator->SetTrigger("poked");
    Step();
    EXPECT_EQ(animator->StateName(), "Flinch");
    Step();
    EXPECT_EQ(animator->StateName(), "Idle") << "a state held by a trigger uses it up";
}

TEST_F(Animators, BlendsLayersAndFadesMixPoses) {
    Play(R"({clips: {Low: {ArmR.x: 2, ArmL.x: 1}, High: {ArmR.x: 6, ArmL.x: 1}},
             states: {Move: {play: {by: pace, 0: Low, 1: High}}, Open: {on: open, fade: 1, Lid.y: 2}},
             layers: [{weight: 0, states: {Wave: {ArmR.x: 10}}}]})");
    animator->SetFloat("pace", 0.25f);
    Step();
    // A pace of 0.25 lies a quarter of the way from Low's 2 to High's 6, which gives 3.
    EXPECT_EQ(Place("ArmR").x, 3);

    animator->SetLayerWeight(1, 0.5f);
    Step();
    // The layer pulls halfway from 3 to its own 10.
    EXPECT_EQ(Place("ArmR").x, 6.5f);
    EXPECT_EQ(Place("ArmL").x, 1) << "a layer leaves alone what its clip does not drive";

    animator->SetTrigger("open");
    StepSeconds(0.5f);
    // Half of the fade is done: the lid is midway between its rest height of 1 and the 3 that Open
    // leads to.
    EXPECT_NEAR(Place("Lid").y, 2, 0.01f);
    StepSeconds(0.6f);
    EXPECT_EQ(Place("Lid").y, 3);
    // Open does not drive the arm, so it returns to its rest place.
    EXPECT_EQ(Place("ArmL").x, 0);
}

TEST_F(Animators, SpeedsMultiplyAndOnlyUnscaledOnesRunWhilePaused) {
    Play("{states: {Go: {length: 10, speed: pace}}}");
    animator->speed = 2;
    StepSeconds(1);
    animator->SetFloat("pace", 2);
    StepSeconds(1);
    // An unset pace counts as 1: the first second runs 2 seconds of the clip, the next 2 times 2,
    // together 6 of 10.
    EXPECT_NEAR(animator->StateProgress(), 0.6f, 1e-3f);

    Time::SetScale(0);
    StepSeconds(1);
    animator->unscaledTime = true;
    StepSeconds(0.5f);
    // The paused second added nothing. Half a second unscaled at fourfold speed adds 2 more,
    // making 8 of 10.
    EXPECT_NEAR(animator->StateProgress(), 0.8f, 1e-3f);
}

TEST_F(Animators, OverridesAreItsOwnAndAddedEventsAreShared) {
    Define("Test/Hands", R"({asset: AnimationSet, clips: {Idle: {ArmR.x: 1}, Other: {length: 3, Lid.z: 5}},
                             states: {Idle: {}}})");
    Play("Test/Hands");
    const Ref<Animator> plain = animator;
    Play("Test/Hands");
    animator->OverrideClip("Idle", {animator->FindClip("Other")});
    // The event goes to the clip of the shared set. The first rig plays that clip and hears it;
    // the second plays Other in its place and does not.
    plain->FindClip("Idle")->AddEvent({0.5f, "Hear", "added"});
    StepSeconds(1);

    EXPECT_EQ(animator->ClipLength("Idle"), 3);
    EXPECT_EQ(animator->Object()->FindChild("Lid")->LocalPosition().z, 5);
    EXPECT_EQ(plain->Object()->FindChild("Lid")->LocalPosition().z, 0);
    EXPECT_THAT(plain->Get<ClipListener>()->heard, ElementsAre("added"));
    EXPECT_THAT(listener->heard, IsEmpty());
}

TEST_F(Animators, ACosmeticGraphRaisesEventsButPosesOnlyForDrawing) {
    Play("{cosmetic: true, states: {Go: {ArmR.x: 4, events: {0.5: Hear step}}}}");
    StepSeconds(1);
    EXPECT_THAT(listener->heard, ElementsAre("step"));
    EXPECT_EQ(Place("ArmR").x, 0);
    // Until this call the arm keeps its rest place, although the clip's time and events have moved
    // on.
    World<AnimationSystem>().PoseForDrawing();
    EXPECT_EQ(Place("ArmR").x, 4);
}

TEST_F(Animators, FaultsInTheDataAreNamed) {
    // The rig here has no children. A wrong field is reported as such even so, while a proper
    // field on an absent child is reported by the child's name.
    const std::pair<const char*, const char*> faults[] = {
        {"{states: {A: {play: Missing}}}", "unknown clip 'Missing'"},
        {"{states: {A: {then: Nowhere}}}", "unknown state 'Nowhere'"},
        {"{states: {A: {Lid.wobble: 1}}}", "'Lid.wobble' names neither"},
        {"{states: {A: {events: {1: Shout}}}}", "unknown operation 'Shout'"},
        {"{states: {A: {on: a b c}}}", "'a b c' is no condition"},
        {"{states: {A: {Tail.x: 1}}}", "there is no 'Tail'"},
    };
    for (const auto& [graph, message] : faults) {
        ExpectError(message);
        Build(std::string("{name: Faulty, Animator: {graph: ") + graph + "}}");
        Step();
    }
}

TEST_F(Animators, AMisspeltParameterIsNamedOnceAndChangesNothing) {
    Play("{states: {Idle: {}, Open: {while: isOpen}}}");
    ExpectError("unknown animator parameter 'isOpn'");
    for (int frame = 0; frame < 3; ++frame) {
        animator->SetBool("isOpn", true);
        Step();
    }
    EXPECT_EQ(animator->StateName(), "Idle");
    // The name was set in three frames, but one message must be enough.
    EXPECT_EQ(std::ranges::count_if(Logged(),
                                    [](const std::string& line) { return line.find("'isOpn'") != std::string::npos; }),
              1);
    animator->SetBool("isOpen", true);
    Step();
    EXPECT_EQ(animator->StateName(), "Open");
}

TEST_F(Animators, BlendShapesAddUpAndClipsDriveThem) {
    const auto shapes = Build<BlendShapes>(R"(
        BlendShapes: {shapes: {clips: {Wide: {Lip.sx: 3}, Raised: {Lip.sx: 2, Lip.y: 1}}}}
        Animator: {graph: {states: {Go: {Raised.weight: 100}}}}
        children: [{name: Lip, scale: 2}])");
    shapes->SetWeight(0, 50);
    // There are two shapes, so index 9 names none and must change nothing.
    shapes->SetWeight(9, 100);
    Step();
    // The shapes add their differences from 1: half of Wide's 2 and all of Raised's 1 make a
    // factor of 3 on the rest scale of 2. Multiplying them would give 8.
    EXPECT_EQ(Find("Lip")->LocalScale(), Vec3(6, 2, 2));
    EXPECT_EQ(Place("Lip").y, 1);
}

TEST_F(Animators, AnAimingJointTurnsByItsWeightWithinItsLimitsAndLetsGo) {
    const auto aim = Build<AimJoint>(R"(
        rotate: 90
        children: [{name: Head, AimJoint: {maxYaw: 60, targets: ~Friend}}, {name: Friend, at: [5, 0, 5]}])");
    const auto yawAt = [&](float weight) {
        aim->weight = weight;
        Step(3);
        // DeltaAngle gives a signed angle, so a turn to the left reads -60 and not 300.
        return DeltaAngle(0, aim->Object()->LocalEuler().y);
    };
    // The friend stands at 45 degrees in the parent's frame, and half the weight gives 22.5.
    EXPECT_NEAR(yawAt(0.5f), 22.5f, 0.1f);
    Find("Friend")->SetLocalPosition({-5, 0, 0});
    // The friend is now at -90 degrees, beyond the limit of 60.
    EXPECT_NEAR(yawAt(1), -60, 0.1f);
    EXPECT_NEAR(yawAt(0), 0, 0.1f);
    Destroy(Find("Friend"));
    EXPECT_NEAR(yawAt(1), 0, 0.1f);
}

}  // namespace
}  // namespace pundo
