/*
 * Tests small scene components one by one: activators, relays, pointers, cameras, bars, detail
 * levels, followers and wired actions. A test describes a few objects as scene text, builds them,
 * moves something or sends input, lets frames or seconds pass, and reads the components back.
 * Tests that need the player, the settings or notices call StartGame first; the others do with the
 * objects they build. Events are followed through a shared list of words that Listen fills and
 * TakeHeard empties, and input goes through the shared driver or straight to the Input of the
 * world.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LodGroup.h"
#include "engine/render/effects/Outline.h"
#include "engine/render/effects/Polyline.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/combat/ObstacleHealthIndicator.h"
#include "game/framework/camera/CameraLens.h"
#include "game/framework/camera/CreateRenderTextureUtility.h"
#include "game/framework/components/EventRelays.h"
#include "game/framework/components/HightlightObject.h"
#include "game/framework/components/LODGroupSetting.h"
#include "game/framework/components/Movers.h"
#include "game/framework/components/WiredActions.h"
#include "game/framework/pointer/ClickAndTouchEventHandler.h"
#include "game/framework/pointer/GamepadVirtualMouse.h"
#include "game/player/PlayerScript.h"
#include "game/save/settings/SettingsScript.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {

class SceneComponents : public GameTest {
protected:
    // IsActive also depends on the parents, so an object below a switched-off parent is not on,
    // whatever its own switch says.
    bool IsOn(const char* name) const { return Find(name)->IsActive(); }

    // Adds a word to `heard` whenever the event is raised.
    template <class... Args>
    void Listen(Event<Args...>& event, const char* word) {
        // The handler keeps the fixture and the bare character pointer, not a copy of the text, so
        // the word has to outlive the event. String literals do.
        event.Add(Unowned([this, word] { heard.push_back(word); }));
    }

    // Leaves the list empty, so that the next check sees just the words heard since this one.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    Driver driver{*this};
};

using testing::ElementsAre;

TEST_F(SceneComponents, ActivatorsFollowTheDeviceThePlatformAndTheSavedGender) {
    // The gender has to be in the save before the game starts. The value 1 is not the male one:
    // below, For Her stays on and For Him stays off.
    StartGame({.prepare = [](OfflineDataManager& save) { save.gender = 1; }});
    const auto sign = Build(R"(
GamepadControlGameobjectActivator: {activeOnMouseKeyboard: ./For Keys, activeOnGamepad: ./For Pad}
MobilePCGameObjectActivator: {activeOnPC: ./For PC}
InternalBuildGameobjectActivator: {objectsInInternalBuild: {objectsToActivate: ./For Testers}}
PlayerGenderGameObjectActivator: {objectsActiveIfMale: {objectsToActivate: ./For Him, objectsToDeactivate: ./For Her}}
children: [{for: [Keys, Pad, PC, Testers, Him, Her], name: For $it}])");
    Step();
    for (const char* name : {"For Keys", "For Her"}) EXPECT_TRUE(IsOn(name)) << name;
    for (const char* name : {"For Pad", "For PC", "For Testers", "For Him"}) EXPECT_FALSE(IsOn(name)) << name;

    driver.PressControl(GamepadButton::LeftStickPress);
    EXPECT_TRUE(IsOn("For Pad"));
    sign->SetActive(false);
    // A key press would normally bring back the keyboard objects, but a switched-off activator
    // does not react. The child's own switch is read because its parent is off, which would make
    // IsOn false in either case.
    driver.PressControl(Key::F9);
    EXPECT_TRUE(Find("For Pad")->IsActiveSelf());
}

TEST_F(SceneComponents, ObjectsComeWithThePlayersNearnessAndGoAfterTheirTime) {
    Build(R"(
- {name: Walker, tag: Player, at: [6, 0, 0]}
- GameobjectDistanceActivator: {distance: 5, objectsWithinDistance: {objectsToActivate: ./Greeting}}
  children: [{name: Greeting, AutomaticallyDeactivateObject: {deactivateDelay: 1}}])");
    Step();
    EXPECT_FALSE(IsOn("Greeting"));
    // The limit itself counts as near: 6 is outside a distance of 5, and 5 is inside.
    Find("Walker")->SetPosition({5, 0, 0});
    StepSeconds(0.9f);
    EXPECT_TRUE(IsOn("Greeting"));
    // The greeting has now had 1.2 seconds, past its delay of 1. The walker still stands at 5, so
    // staying near does not switch it on again.
    StepSeconds(0.3f);
    EXPECT_FALSE(IsOn("Greeting"));
}

TEST_F(SceneComponents, AKeptObjectLastsAsLongAsItsListAllows) {
    for (const char* scene : {"Scenes/A", "Scenes/B", "Scenes/C"}) Define(scene, "[{name: Thing}]");
    Scenes::Load("A");
    const auto white = Build("SceneSpecificObject: {scenePermission: WhiteList, sceneSelection: [A]}");
    // With no permission given, the list names the scenes in which the object may not stay.
    const auto black = Build("SceneSpecificObject: {sceneSelection: [B]}");
    for (const auto& object : {white, black}) Scenes::Keep(object);
    // B is added beside A. The white-listed object still has its scene A, while the black-listed
    // one goes as soon as B is loaded, although A has not left.
    Scenes::Load("B", LoadMode::Add);
    Step();
    EXPECT_TRUE(white);
    EXPECT_FALSE(black);
    // This load replaces the scenes instead of adding to them, so A is gone and the white-listed
    // object goes with it.
    Scenes::Load("C");
    Step();
    EXPECT_FALSE(white);
}

TEST_F(SceneComponents, APlayerOnlyRelayIgnoresOthersAndAPlayerWhoIsBeingAttacked) {
    // StartGame is not called here, so Lamp carries the GameManager that the test reaches through
    // Game(). Lamp also shows whether DisableEvent was raised. The two visitors start at 9, well
    // outside the zone, which reaches 1 from its centre.
    const auto zone = Build(R"(
- BoxCollider: {size: 2, trigger: true}
  TriggerEnterRelay: {isTriggeredPlayerOnly: true}
  TriggerExitRelay: {isTriggeredPlayerOnly: true}
  DisableEvent: {event: ~Lamp SceneObject.SetActive false}
- {name: Lamp, GameManager: {}}
- {for: [Player, Guest], name: $it, tag: $it, at: [9, 0, 0], SphereCollider: {}, RigidBody: {kinematic: true}})");
    Listen(zone->Get<TriggerEnterRelay>()->event, "in");
    Listen(zone->Get<TriggerExitRelay>()->event, "out");
    const auto visit = [&](const char* who) {
        // Each visit goes in and out again, with a few frames at both places so that the physics
        // can notice the contact begin and end.
        for (const float x : {0, 9}) {
            Find(who)->SetPosition({x, 0, 0});
            Step(3);
        }
        return TakeHeard();
    };
    EXPECT_THAT(visit("Guest"), testing::IsEmpty());
    EXPECT_THAT(visit("Player"), ElementsAre("in", "out"));
    Game().isPremanWild = true;
    // The flag holds back the entry alone; the exit is still passed on, so a listener may hear an
    // exit with no entry before it.
    EXPECT_THAT(visit("Player"), ElementsAre("out"));
    zone->SetActive(false);
    EXPECT_FALSE(IsOn("Lamp"));
}

TEST_F(SceneComponents, EveryContactRelayPassesOnItsOwnMoment) {
    for (const char* moment :
         {"TriggerStay", "TriggerEnter2D", "TriggerStay2D", "TriggerExit2D", "CollisionEnter", "CollisionStay",
          "CollisionExit", "CollisionEnter2D", "CollisionStay2D", "CollisionExit2D"}) {
        const bool trigger = std::string_view(moment).starts_with("Trigger");
        // The visitor's sphere reaches down to 0.4 and the box up to 0.5, so they touch from the
        // start. Both objects have 3D and 2D colliders, which lets one scene serve all the relays.
        // The moment's name is used both for the object and for its relay, and doubled braces are
        // what fmt needs to print single ones.
        const auto visitor = Build(fmt::format(R"(
- {{at: [0, 0.9, 0], SphereCollider: {{radius: 0.5}}, RigidBody: {{}}, Collider2D: {{radius: 0.5}}}}
- name: {0}
  BoxCollider: {{size: 1, trigger: {1}}}
  Collider2D: {{size: 1, trigger: {1}}}
  {0}Relay: {{event: ./Flag SceneObject.SetActive true}}
  children: [{{name: Flag, active: false}}])",
                                               moment, trigger));
        const auto flag = Find(moment)->Child(0);
        Step(4);
        // Touching is enough for the enter and stay relays. The exit relays must keep quiet until
        // the visitor is moved away.
        EXPECT_EQ(flag->IsActive(), std::string_view(moment).find("Exit") == std::string_view::npos) << moment;
        visitor->SetPosition({0, 50, 0});
        Step(4);
        EXPECT_TRUE(flag->IsActive()) << moment;
        Destroy(visitor);
        Destroy(flag->Parent());
        // The frame lets the destroyed pair go before the next pass builds its own at the same
        // place.
        Step();
    }
}

TEST_F(SceneComponents, ADragIsASwipeOnlyWhenItIsLongEnough) {
    const auto touchOnly = Build("ClickAndTouchEventHandler: {IsTouch: true}");
    const auto gestures =
        Build<ClickAndTouchController>("{Camera: {}, ClickAndTouchController: {isEnable: true, inputCamera: .}}");
    Step();
    // The touch-only handler has taken itself off its object by the first frame.
    EXPECT_TRUE(touchOnly->RawComponents().empty());
    Listen(gestures->OnClickUp, "up");
    Listen(gestures->OnClickUpNoSwiped, "tap");
    Listen(gestures->OnSwipeRight, "right");
    Listen(gestures->OnSwipeDown, "down");
    // 49 is too short for a swipe and counts as a tap. In the last case both axes moved by 60, and
    // the tie goes to the vertical one. The general click-up event comes first in all three.
    const std::pair<Vec2, const char*> cases[] = {{{80, 0}, "right"}, {{49, 0}, "tap"}, {{60, -60}, "down"}};
    for (const auto& [drag, gesture] : cases) {
        driver.Swipe({300, 300}, Vec2(300, 300) + drag);
        EXPECT_THAT(TakeHeard(), ElementsAre("up", gesture));
    }
    EXPECT_EQ(gestures->GetInitialWorldPosition(), Vec3(300, 300, 0)) << "nothing is there to hit";
}

TEST_F(SceneComponents, TheGamepadsPointerKeepsItsDistanceFromTheEdges) {
    const auto pointer = GamepadVirtualMouse::Instance();
    EXPECT_FALSE(pointer->Object()->IsActive());
    pointer->SetActive(true);
    Step(2);
    // Both coordinates are too close to an edge: 2 is raised to 20, and 719 is lowered to 700.
    World<Input>().WarpPointer({2, 719});
    Step(2);
    EXPECT_EQ(World<Input>().PointerPosition(), Vec2(20, 700));
}

TEST_F(SceneComponents, APannedCameraGlidesOnWithinItsBounds) {
    const auto camera = Build(
        "CameraPanningController: {EnablePanning: true, enableY: false, maxSpeed: 1, minBounds: -15, maxBounds: 15}");
    // A drag of 3 pixels is too small to move the camera at all.
    driver.Swipe({300, 300}, {303, 300});
    EXPECT_EQ(camera->Position(), Vec3(0));
    driver.Swipe({300, 300}, {600, 600});
    // Right after the long drag the camera is on its way but not yet at the bound. With no further
    // input it glides on and stops at exactly 15. The drag went upwards too, but with enableY off
    // the height stays 0.
    EXPECT_THAT(camera->Position().x, testing::AllOf(testing::Gt(5), testing::Lt(15)));
    StepSeconds(2);
    EXPECT_EQ(camera->Position(), Vec3(15, 0, 0));
}

TEST_F(SceneComponents, LensesFollowTheScreenTheSettingsAndTheMainCamera) {
    StartGame();
    World<Input>().SetScreenSize({1024, 768});
    const auto stack = Build<CameraStackingController>(R"(
- {name: Shot, Camera: {}, CameraResolution: {}, CameraRigFollowViewDistanceSettings: {}}
- {Camera: {}, CameraStackingController: {stackedCamera: ., mainCamera: ~Shot}})");
    const auto shot = Find<Camera>("Shot");
    EXPECT_NEAR(shot->fieldOfView, 86.67f, 0.01f);
    SettingsScript::Instance()->SetViewDistance(2);
    // View distance 2 is the high one, and the mobile value applies because the tests run as a
    // mobile platform.
    EXPECT_EQ(shot->farClip, SettingsScript::Instance()->camFarClipHighMobile);

    stack->StartChangeProperties();
    // The stacked camera copies the main one for a limited time, which is over after 3.1 seconds.
    // The later change to 30 is therefore not taken over, and the copied 86.67 remains.
    StepSeconds(3.1f);
    shot->fieldOfView = 30;
    Step();
    EXPECT_NEAR(stack->Get<Camera>()->fieldOfView, 86.67f, 0.01f);
}

TEST_F(SceneComponents, TheTrailerCameraStartsOppositeAndKeepsItsDistance) {
    const auto camera = Build("[{at: [0, 1, 4], CameraOrbitalForTrailer: {target: ~Star}}, {name: Star}]");
    Step();
    // The camera was placed at z 4 and starts at z -4, on the other side of the star with the same
    // height and distance.
    EXPECT_LT(Distance(camera->Position(), {0, 1, -4}), 0.01f);
    // The key goes down and is not released, so it counts as held for the two seconds. That brings
    // the camera from 4 to 2 away, still at height 1.
    World<Input>().Send(device::Button{Key::Up, true});
    StepSeconds(2);
    EXPECT_LT(Distance(camera->Position(), {0, 1, -2}), 0.01f);
}

TEST_F(SceneComponents, APreviewShowsItsModelOnTheUiCamerasLayer) {
    // The body in the template would fall if it stayed active, so finding the hat at height 9
    // after ten frames shows that the model hangs still.
    Define("Templates/Doll", "{RigidBody: {}, children: [{name: Parent, children: [{name: Hat}]}]}");
    const auto preview = Build<CreateRenderTextureUtility>(R"(
- {at: [0, 9, 0], Camera: {}, CreateRenderTextureUtility: {camera: ., modelTransform: .}}
- {name: Frame, Canvas: {}, Image: {}})");
    preview->CreateRenderTexture(Find<Image>("Frame"));
    EXPECT_EQ(Find<Image>("Frame")->GetSprite().texture, preview->Get<Camera>()->target);
    preview->CreateModel("Doll");
    Step(10);
    EXPECT_EQ(Find("Hat")->Position(), Vec3(0, 9, 0));
    EXPECT_EQ(Layers::Name(Find("Hat")->Layer()), "UICamera");
    // The layer is given to what lies below Parent, not to Parent itself.
    EXPECT_EQ(Find("Parent")->Layer(), 0);
}

TEST_F(SceneComponents, QuickStepsAllCountOnAnObstaclesBarAndACompletionClosesIt) {
    const auto indicator =
        Build<ObstacleHealthIndicator>("{template: ObstacleHealth, steps: BarOf3, decreasing: true}");
    indicator->InitBar();
    indicator->ShowBar(true);
    // Both hits come within one frame, before the bar has moved. Two of three steps are gone, so a
    // third must be left; counting from the fill still on screen would lose a hit.
    for (int hit = 0; hit < 2; ++hit) indicator->UpdateBarVisual(1);
    StepSeconds(0.3f);
    EXPECT_NEAR(Find<Image>("Bar3/Fill")->Fill(), 1 / 3.0f, 0.001f);

    indicator->ShowComplete(true);
    // Hiding waits for the completion to be seen: the bar is still fully visible after 0.9 seconds
    // and gone after 1.4.
    indicator->HideBar(true);
    StepSeconds(0.9f);
    EXPECT_EQ(indicator->Get<UiGroup>()->Alpha(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(indicator->Get<UiGroup>()->Alpha(), 0);
}

TEST_F(SceneComponents, LevelsOfDetailTakeTheScenesMobileSizes) {
    Build(R"([{for: [Enemy, General], name: $it, LodGroup: {levels: [0.5, 0.4, 0.3]}, LODGroupSetting: $it}])");
    Step();
    const auto sizesOf = [&](const char* name) {
        const auto& levels = Find<LodGroup>(name)->levels;
        return Vec3(levels[0].screenHeight, levels[1].screenHeight, levels[2].screenHeight);
    };
    // The first level keeps its size in both. Enemy replaces the second and third, General just
    // the third.
    EXPECT_EQ(sizesOf("Enemy"), Vec3(0.5f, 0.1f, 0.02f));
    EXPECT_EQ(sizesOf("General"), Vec3(0.5f, 0.4f, 0.015f));

    // The error comes from Bare, which has no LodGroup. Flat has one with too few levels, which is
    // passed over without a message.
    ExpectError("the detail sizes need a LodGroup");
    Build(
        R"([{name: Bare, LODGroupSetting: General}, {name: Flat, LodGroup: {levels: [0.5]}, LODGroupSetting: Pedestrian}])");
    Step();
    EXPECT_EQ(Find<LodGroup>("Flat")->levels[0].screenHeight, 0.5f) << "a model without enough levels is left alone";
}

TEST_F(SceneComponents, FollowersCopyOnlyWhatTheyAreToldTo) {
    const auto follower = Build(R"(
- {at: [1, 1, 1], FollowObjectScript: {objectToFollow: ~Leader, followPosY: true, ThisRotYFollowObjRot: "Y"}}
- {name: Leader, at: [5, 6, 7], rotate: [20, 90, 0]}
- {name: Turner, RotateGameobjectScript: {}}
- {name: Line, Polyline#a: {}, Polyline#b: {}, LineRendering: {lineRenderer: [".:Polyline#a", ".:Polyline#b"], transforms: [., ~Leader]}})");
    Find<RotateGameobjectScript>("Turner")->RotateInPlace(Find("Leader"));
    StepSeconds(0.3f);
    // With followPosY alone, the height 6 is taken from the leader while x and z stay 1. In the
    // same way the follower takes the turn of 90 about Y but not the tilt of 20, whereas Turner
    // takes the whole rotation.
    EXPECT_EQ(follower->Position(), Vec3(1, 6, 1));
    EXPECT_LT(Angle(follower->Rotation(), FromEuler(0, 90, 0)), 0.1f);
    EXPECT_LT(Angle(Find("Turner")->Rotation(), Find("Leader")->Rotation()), 0.1f);
    // The second line starts at the second transform, Leader, and ends at Line's own place, the
    // origin.
    EXPECT_THAT(Find("Line")->GetAll<Polyline>()[1]->points, ElementsAre(Vec3(5, 6, 7), Vec3(0)));
}

TEST_F(SceneComponents, WiredActionsRecolourAndHighlight) {
    const auto sign = Build("{Canvas: {}, Image: {}, ImageChangeColor: {}, HightlightObject: {}}");
    // The unreadable code comes second, so the red that remains shows that it changed nothing. The
    // alpha of 1.5 is cut to 1.
    for (const char* code : {"FF0000", "no colour"}) sign->Get<ImageChangeColor>()->SetColor(code);
    sign->Get<ImageChangeColor>()->SetAlpha(1.5f);
    EXPECT_EQ(sign->Get<Image>()->GetColor(), (Color{1, 0, 0, 1}));

    for (const bool on : {true, false}) {
        sign->Get<HightlightObject>()->Highlight(on);
        // The scene text names no Outline, so highlighting relies on one that is added for it.
        EXPECT_EQ(sign->Get<Outline>()->IsShown(), on);
        EXPECT_EQ(sign->Get<Outline>()->throughWalls, on);
    }
}

TEST_F(SceneComponents, WiredActionsGiveNoticesSoundsAndWebLinks) {
    StartGame();
    // This local hides the fixture's list of the same name; it collects the names of sounds
    // played.
    const HeardSounds heard;
    const auto actions =
        Build<UtilityFunctions>(R"({UtilityFunctions: {}, OpenUrlScript: {link: "https://example.com/pundo"}})");
    actions->ShowTopPopUp("popup-no-money");
    actions->PlaySFX("Duck Fail");
    actions->PlaySFX("no such sound");
    Step();
    EXPECT_THAT(notices, ElementsAre("popup-no-money"));
    EXPECT_EQ(heard.names, std::vector<std::string>{"Duck Fail"});

    const auto link = actions->Get<OpenUrlScript>();
    // Counts over the whole log, so the expected numbers add up from one step to the next: 0, 1,
    // 2.
    const auto warnings = [&] {
        return std::ranges::count_if(Logged(),
                                     [](const auto& line) { return line.find("Could not open") != line.npos; });
    };
    link->OpenUrl();
    EXPECT_EQ(warnings(), 0);
    Services::Web().SetMode(ServiceMode::Failing);
    link->OpenUrl();
    EXPECT_EQ(warnings(), 1);
    // The service has to work again, or the warning for the file link would not show that the link
    // itself was refused.
    Services::Web().SetMode(ServiceMode::Working);
    Build<OpenUrlScript>(R"({OpenUrlScript: {link: "file:///etc/passwd"}})")->OpenUrl();
    EXPECT_EQ(warnings(), 2) << "only web addresses are handed on";
}

TEST_F(SceneComponents, TheDialogueCameraSeesThePlayerWhileAChangerIsOn) {
    StartGame();
    const Ref<Camera> camera = PlayerScript::Instance()->dialogueCameraComponent;
    // A copy of the mask, taken before a changer exists, to compare with later.
    const LayerMask normal = camera->cullingMask;
    const auto changer = Build("DialogueCameraCullMaskChanger: {}");
    // No frame is run in between: the mask changes as soon as the changer is built and returns as
    // soon as it is switched off.
    EXPECT_FALSE(camera->cullingMask == normal);
    changer->SetActive(false);
    EXPECT_TRUE(camera->cullingMask == normal);
    Build("DialogueCameraCullMaskChanger: {autoChangeOnActivateDeactivate: false}");
    EXPECT_TRUE(camera->cullingMask == normal);
}

TEST_F(SceneComponents, ALevelOfDetailTableGivesTheFirstEntryOfAnId) {
    Define(
        "Settings/Detail",
        R"({asset: LODSettingSO, container: [{id: 2, cullLODGroup: {mobile: 3, pc: 1}}, {id: 2, cullLODGroup: {mobile: 9}}]})");
    const Ref<LODSettingSO> table = Resources::Load<LODSettingSO>("Settings/Detail");
    ASSERT_TRUE(table->GetLODGroupPlatform(2));
    // Both entries have id 2. The first says 3 and the second 9, so 3 shows that a later duplicate
    // does not replace an earlier entry.
    EXPECT_EQ(table->GetLODGroupPlatform(2)->lODGroupCullMobile, 3);
    EXPECT_EQ(table->GetLODGroupPlatform(2)->lODGroupCullPC, 1);
    EXPECT_FALSE(table->GetLODGroupPlatform(7));
}

TEST_F(SceneComponents, ARandomSpeedIsNeverTooSlow) {
    const auto drawer = Build<AnimatorRandomSpeed>(
        "{Animator: {}, AnimatorRandomSpeed: {randomSpeedMultiplier: [-1, 1], minimumRandomSpeed: 0.8}}");
    for (int draw = 0; draw < 20; ++draw) {
        // Speeds between -0.8 and 0.8 are too slow, which is four fifths of the range. The sign is
        // free, hence the absolute value. The check comes before the next draw, so the speed set
        // at the start is covered too.
        EXPECT_GE(std::abs(drawer->Get<Animator>()->GetFloat("Speed")), 0.8f);
        drawer->RandomSpeed();
    }
}

}  // namespace pundo
