/*
 * Checks how a tracked quest, a tutorial or a marked location is shown by the HUD, the pointer on
 * the screen, the minimap pin and the trail on the ground. The tracking tests start a game, change
 * quests through Book() and markers through Map(), and then read the scene objects held by Stuff()
 * and the ids in Save(). Markers follow over the next frames, so many checks come after a Step()
 * or a wait. The tests at the end need no game: they build a small scene from text and try one map
 * component in it.
 */
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/combat/EnemyBossHealthDisplay.h"
#include "game/framework/GameInputManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/map/MapMarkerPathAgentScript.h"
#include "game/quests/map/MapMarkerScript.h"
#include "game/quests/map/MarkablePlaceScript.h"
#include "game/quests/map/OnScreenIndicator.h"
#include "game/ui/hud/GameHud.h"
#include "support/driver/Driver.h"
#include "support/game/ErrandsTest.h"

namespace pundo {
namespace {

class Tracking : public ErrandsTest {
protected:
    static Vec3 PlayerPosition() { return PlayerScript::Instance()->Body()->Position(); }
    static bool IsOn(const auto& component) { return component->Object()->IsActive(); }
    // The path has to lead to an object even when it is expected to be hidden, since the result of
    // Find() is dereferenced.
    bool Shows(std::string_view path) const { return Find(path)->IsActive(); }

    // With the default yaw the player looks along positive x, towards the far point. The frames
    // stepped afterwards let whatever follows the player catch up.
    void StandAt(float x, float z, float yaw = 90) {
        PlayerScript::Instance()->TeleportPlayer({x, 0.9f, z}, {0, yaw, 0});
        Step(3);
    }
};

TEST_F(Tracking, ATrackedQuestShowsOnTheHudTheMinimapAndTheGuidePathAndMovesOnWhenClaimed) {
    StartGame();
    Book().StartQuest("errand-1");
    Book().AddQuestProgress("errand-1", 3);
    // Run before and after a restart, so that the second run proves the save brings everything
    // back. It makes its own Driver each time, so none is carried over the restart.
    const auto expectFirstStep = [&] {
        Driver driver(*this);
        driver.WaitForText("Buy greens and chillies at the market");
        EXPECT_TRUE(driver.SeesText("A Trip to the Market") && driver.SeesText("3/5"));
        // 3 of 5 is 0.6 of the bar.
        EXPECT_FLOAT_EQ(Find<Slider>("Tracked Quest/Progress/Bar")->Value(), 0.6f);
        EXPECT_TRUE(Shows("Tracked Quest/Heading/Slot0") && Shows("Tracked Quest/Heading/Slot2"));
        EXPECT_FALSE(Shows("Tracked Quest/Heading/Slot1"));
        EXPECT_TRUE(Stuff().markerAgent->IsTrailShown());
        // The near point, compared without height.
        EXPECT_LT(FlatDistance(Stuff().markerAgent->Target(), {-8, 0, 1}), 0.5f);
        EXPECT_EQ(Stuff().onScreenIndicatorTarget->TargetColor(), Game().onScreenIndicatorMarkerSideQuestColor);
        EXPECT_TRUE(Shows("Quest Pointer") && Shows("Quest Indicator/Pin"));
    };
    expectFirstStep();
    SaveAndRestart();
    expectFirstStep();

    Driver driver(*this);
    driver.WalkTo("Near Point");
    driver.WaitUntil(
        "the trail ends", [&] { return !Stuff().markerAgent->IsTrailShown(); }, 3);
    // Once the player is there, the pin rests right on its target instead of being held at the
    // edge of the minimap.
    EXPECT_EQ(Find("Quest Indicator/Pin")->LocalPosition(), Vec3(0));

    Book().ClaimCompletedQuest("errand-1");
    Book().MarkNextQuest("errand-1", "errand-2", true);
    driver.WaitForText("Bring them to Bibi");
    Step(2);
    // This step has no count to show, so the row with the bar goes.
    EXPECT_FALSE(Shows("Tracked Quest/Progress"));
    EXPECT_TRUE(Stuff().markerAgent->IsTrailShown());
    // The two bounds belong together: the pin lies inside the view of the minimap camera but more
    // than 15 units out, so it is neither lost beyond the edge nor drawn close to the player.
    const Vec3 pin = Find("Quest Indicator/Pin")->Position() - PlayerPosition();
    EXPECT_LT(Length(Flat(pin)), Find<Camera>("Minimap Camera")->orthographicSize) << "held at the edge";
    EXPECT_GT(pin.x, 15);

    Book().ClaimCompletedQuest("errand-2");
    Book().StartQuest("errand-3");
    EXPECT_TRUE(Shows("Tracked Quest"));
    EXPECT_FALSE(IsOn(Stuff().markerAgent) || Shows("Quest Pointer")) << "it is for the HUD only";

    // The claim alone takes the panel away. MarkNextQuest() with no next step brings it back with
    // the task ticked, and that state does not outlive a restart.
    Book().ClaimCompletedQuest("errand-3");
    EXPECT_FALSE(Shows("Tracked Quest"));
    Book().MarkNextQuest("errand-3", "", true);
    EXPECT_TRUE(Shows("Tracked Quest/Task/Done")) << "a reward is waiting";
    SaveAndRestart();
    EXPECT_EQ(Save().playerMarkedQuestID, "");
    EXPECT_FALSE(Shows("Tracked Quest"));
}

// A step that leads into a chain that has yet to open, as the last of one chapter does into the next, leaves nothing
// marked; once that chain is open, the marker moves on to it.
TEST_F(Tracking, AChainLedIntoIsMarkedOnlyOnceItIsOpen) {
    StartGame();
    Book().StartQuest("errand-3");
    EXPECT_EQ(Save().playerMarkedQuestID, "errand-3");
    // The mark is emptied rather than left on the step that has just led on.
    Book().MarkNextQuest("errand-3", "sequel-1", true);
    EXPECT_EQ(Save().playerMarkedQuestID, "") << "the sequel waits for the errand";

    Book().AddQuestProgress("errand-3", 1);
    // This claim is enough to open the sequel, although the errand's earlier steps were not
    // claimed in this test.
    Book().ClaimCompletedQuest("errand-3");
    Book().MarkNextQuest("errand-3", "sequel-1", true);
    EXPECT_EQ(Save().playerMarkedQuestID, "sequel-1");
}

TEST_F(Tracking, QuestsAndTutorialsAreGuidedApartAndANightStepShowsNoTrailByDay) {
    StartGame();
    StandAt(0, 0);
    Book().StartQuest("lesson-1");
    Book().StartQuest("vigil-1");
    EXPECT_EQ(Save().playerMarkedQuestID, "") << "a step that starts outside its time is not tracked";
    // Marking the chain by hand tracks it whatever the hour. The guide then stands about 1.5 units
    // ahead of the player, but its trail waits for the night.
    Book().MarkQuestChain(*Book().GetQuestNPCHolder("vigil"));
    EXPECT_NEAR(Stuff().markerAgent->Position().x, 1.5f, 0.2f);
    EXPECT_TRUE(IsOn(Stuff().markerAgent) && Stuff().markerAgentTutorial->IsTrailShown());
    EXPECT_FALSE(Stuff().markerAgent->IsTrailShown());
    DayNightManager::Instance()->timeOfDay = 21;
    EXPECT_TRUE(WaitUntil([&] { return Stuff().markerAgent->IsTrailShown(); }, 3));

    const auto pointer = Find<Rect>("Tutorial Pointer");
    EXPECT_NEAR(pointer->Offset().x, 0, 2);
    // The target lies at yaw 90, so from 200 it is 110 degrees to the left or 250 to the right.
    // The pointer has to take the shorter way, hence the negative offset.
    StandAt(0, 0, 200);
    EXPECT_TRUE(WaitUntil([&] { return pointer->Offset().x < -150; }, 1)) << "the shorter turn is to the left";

    Map().ClearQuestOrTutorial(*Book().GetQuestNPCHolder("lesson"));
    EXPECT_FALSE(Shows("Tracked Tutorial") || Shows("Tutorial Pointer") || IsOn(Stuff().markerAgentTutorial));
    Step();  // the quest's marker, which gave way to the lesson's over the same point, shows again
    EXPECT_TRUE(Shows("Tracked Quest") && Shows("Quest Pointer"));

    // The near face of this thin box is at x = 0.99, across the line to the target. The guide,
    // which stood at about 1.5 without it, now has to stop short, between 0.45 and 0.95.
    Build("{at: [1, 1, 0], BoxCollider: {size: [0.02, 3, 0.1]}, RigidBody: {kinematic: true}}");
    StandAt(0, 0);
    Stuff().markerAgent->WarpToPlayer();
    EXPECT_NEAR(Stuff().markerAgent->Position().x, 0.7f, 0.25f) << "it keeps clear of an obstacle";
}

// A lesson and a quest that lead to one place show one marker over it, the lesson's; apart, each shows its own.
TEST_F(Tracking, AQuestAndALessonThatLeadToOnePlaceShowOneMarker) {
    StartGame();
    StandAt(0, 0);
    Book().StartQuest("lesson-1");
    Book().StartQuest("errand-2");
    Step(2);
    // Both targets have to be on first, or a hidden pointer would prove nothing about one giving
    // way to the other.
    ASSERT_TRUE(IsOn(Stuff().onScreenIndicatorTarget) && IsOn(Stuff().onScreenIndicatorTargetTutorial));
    EXPECT_TRUE(Shows("Tutorial Pointer"));
    EXPECT_FALSE(Shows("Quest Pointer")) << "both lead to the far point";

    Map().ClearQuestOrTutorial(*Book().GetQuestNPCHolder("lesson"));
    Step();
    EXPECT_TRUE(Shows("Quest Pointer")) << "with the lesson gone, the quest's marker shows there";

    // Now the two lead apart: the errand goes back to its near point while the lesson, marked
    // again, keeps the far one.
    Book().ClaimCompletedQuest("errand-2");
    Book().StartQuest("errand-1");
    Book().MarkQuestChain(*Book().GetQuestNPCHolder("lesson"));
    Step(2);
    EXPECT_LT(FlatDistance(Stuff().markerAgent->Target(), {-8, 0, 1}), 0.5f) << "the errand leads to the near point";
    EXPECT_TRUE(Shows("Tutorial Pointer") && Shows("Quest Pointer"));
}

TEST_F(Tracking, TheGuideStandsBackWhileACutscenePlaysOrABossIsFought) {
    StartGame();
    StandAt(0, 0);
    Book().StartQuest("errand-1");
    // The guide has to be up before it can be seen to stand back.
    ASSERT_TRUE(WaitUntil([&] { return Stuff().markerAgent->IsTrailShown() && Shows("Quest Pointer"); }, 3));
    const auto stars = Find<ParticleEmitter>("Quest Path/Trail");
    // Looks twice: after two frames, when particles already in the air must be gone as well, and
    // after 2.5 seconds, in case the trail starts itself anew while it is still held back.
    const auto heldBack = [&](const char* why) {
        Step(2);
        EXPECT_FALSE(Stuff().markerAgent->IsTrailShown() || stars->IsAlive() || Shows("Quest Pointer")) << why;
        StepSeconds(2.5f);
        EXPECT_FALSE(Stuff().markerAgent->IsTrailShown() || Shows("Quest Pointer")) << why << ", a restart later";
    };
    const auto back = [&](const char* why) {
        EXPECT_TRUE(WaitUntil([&] { return Stuff().markerAgent->IsTrailShown() && Shows("Quest Pointer"); }, 2.5f))
            << why;
    };

    const auto input = GameInputManager::Instance();
    input->SetIsInTimelineCutscene(true);
    heldBack("in a cutscene");
    input->SetIsInTimelineCutscene(false);
    back("after the cutscene");

    const auto panel = GameHud::Instance()->bossHealthHUD->Get<EnemyBossHealthDisplay>();
    panel->DisplayHealth();
    heldBack("while a boss is fought");
    panel->HideHealth(false);
    back("once the boss is down");
}

TEST_F(Tracking, ASavedLocationIsMarkedUntilThePlayerReachesIt) {
    // The save is changed before the game starts from it, so the marker comes from loading and not
    // from a call.
    StartGame({.prepare = [](OfflineDataManager& save) { save.playerMarkerSceneNameLocation = "Hospital"; }});
    const auto marker = Stuff().mapMarker;
    EXPECT_TRUE(IsOn(marker));
    EXPECT_LT(FlatDistance(marker->Position(), {36, 0, 9}), 3) << "at the way to the other scene";

    Save().playerMarkerSceneNameLocation = "Town";
    Save().playerMarkerPos = {20, 7, 0};
    Map().SetMapMarkerPos();
    // The saved height of 7 is dropped, and the marker stands on the ground.
    EXPECT_EQ(marker->Position(), Vec3(20, 0, 0));
    EXPECT_TRUE(Stuff().markerAgent->IsTrailShown());
    marker->OpenMapScreen();
    Step(2);
    // With the map open the sprite sits on the true place; with it closed, it is drawn in to 18.5
    // units from the player so that the minimap can show it.
    EXPECT_EQ(marker->markerSprite->LocalPosition(), Vec3(0));
    marker->CloseMapScreen();
    Step(2);
    EXPECT_NEAR(FlatDistance(marker->markerSprite->Position(), PlayerPosition()), 18.5f, 0.1f);

    StandAt(20, 0);
    // Passing by is not enough: the marker is still there after one second on the spot and gone
    // after 2.2, and the saved scene name goes with it.
    StepSeconds(1);
    EXPECT_TRUE(IsOn(marker));
    StepSeconds(1.2f);
    EXPECT_FALSE(IsOn(marker));
    EXPECT_EQ(Save().playerMarkerSceneNameLocation, "");

    // A step tracked for the HUD alone takes the place of the location, marker and all.
    StandAt(0, 0);
    Save().playerMarkerSceneNameLocation = "Town";
    Save().playerMarkerPos = {20, 7, 0};
    Map().SetMapMarkerPos();
    ASSERT_TRUE(IsOn(marker));
    Book().StartQuest("errand-3");
    EXPECT_EQ(Save().playerMarkedQuestID, "errand-3");
    EXPECT_FALSE(IsOn(marker) || IsOn(Stuff().markerAgent));
    // Stands on the old place for longer than it took to clear the marker above, to show that
    // arriving there no longer clears anything, least of all the quest's mark.
    StandAt(20, 0);
    StepSeconds(2.5f);
    EXPECT_EQ(Save().playerMarkedQuestID, "errand-3");
}

using MapParts = AppTest;

TEST_F(MapParts, TheTextureFollowsTheShapeOfItsImage) {
    // Announced before the build, because the rescaler without a camera reports this error once it
    // runs.
    ExpectError("You need to define a camera");
    Build(R"(
- {name: Above, Camera: {}}
- Canvas: {}
  children:
    - {name: Picture, Rect: {size: [300, 200]}, Image: "", RenderTextureRescaler: ~Above}
    - {name: Blind, Image: "", RenderTextureRescaler: {}})");
    Step(2);
    // The height stays at 512 and the width follows the shape: 300 by 200 is 1.5, which gives 768,
    // and 200 by 200 gives 512.
    EXPECT_EQ(Find<Camera>("Above")->target->Size(), glm::ivec2(768, 512));
    Find<Rect>("Picture")->SetWidth(200);
    Step();
    EXPECT_EQ(Find<Camera>("Above")->target->Size(), glm::ivec2(512, 512));
}

TEST_F(MapParts, ABarrierShowsItsLinkedOnesOnlyToThePlayer) {
    Build(R"(
- {name: Gate, BoxCollider: {trigger: true}, MapBarrier: {otherBarrrier: ~Wall}}
- {name: Wall, at: [9, 0, 0], Model: [box 1 red], MapBarrier: {meshRenderer: ., solidAlpha: 0.6}}
- {name: Ball, SphereCollider: {}, RigidBody: {kinematic: true}}
- {name: Walker, tag: Player, at: [0, 0, 9], SphereCollider: {}, RigidBody: {kinematic: true}})");
    // The ball lies in the gate from the start and must not count, so the wall is clear until the
    // walker comes to z = 0, and clear again once it leaves. The comparison is exact, so the fade
    // has to end on the very value set. Spelling out the first pair gives the list its type.
    for (const auto& [z, alpha] : {std::pair(9.0f, 0.0f), {0.0f, 0.6f}, {9.0f, 0.0f}}) {
        Find("Walker")->SetPosition({0, 0, z});
        EXPECT_TRUE(WaitUntil([&] { return Find<Model>("Wall")->Tint().a == alpha; }, 1))
            << "the wall's alpha stays at " << Find<Model>("Wall")->Tint().a << " rather than " << alpha;
    }
}

TEST_F(MapParts, APlaceIsFoundByItsName) {
    // Two places share one name here: the first in order is the one found, and a name that no
    // place has gives an empty reference.
    const auto list = Build<MarkablePlaceListScript>(
        "{MarkablePlaceListScript: ./*, children: [{for: 2, name: Shop$i, MarkablePlaceScript: TokoJar}]}");
    EXPECT_EQ(list->GetMarkablePos(MarkablePlaceEnum::TokoJar), Find("Shop0"));
    EXPECT_FALSE(list->GetMarkablePos(MarkablePlaceEnum::TokoBatu));
}

}  // namespace
}  // namespace pundo
