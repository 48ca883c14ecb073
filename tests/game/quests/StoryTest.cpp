/*
 * Plays a small story of its own in the running town and checks how talks, films and quest steps
 * hold the player and let him go. The fixture defines a chain of four steps, builds a chapter on
 * it and enters that in the story manager's list; the tests then drive it by key presses, by
 * triggers or by calling its methods. Talks and films both begin behind fades and may overlap, so
 * much of the checking is about order: what ends first, what is reported once, and when walking
 * works again. Other tests cover poses, step executions, quest objects, a neighbour and the
 * lessons.
 */
#include "engine/animation/AimJoint.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQueries.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/GameInputManager.h"
#include "game/items/interaction/kinds/OnTriggerPayMoney.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/people/NPCQuestScript.h"
#include "game/quests/people/NPCRepeatableDialogScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/triggers/QuestCheckers.h"
#include "game/quests/triggers/QuestTriggers.h"
#include "game/quests/tutorial/SideProductTutorials.h"
#include "game/ui/UIUtilityManager.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// A story with one timeline, as a chapter would have.
struct SampleChapter : BaseStorySceneInstance {
    // Names the base and the field for the type registry, so that the data text in BuildStory can
    // fill in the timeline.
    static void Describe(Type<SampleChapter>& type) {
        type.Base<BaseStorySceneInstance>();
        type.Field("timeline", &SampleChapter::timeline);
    }
    void Start() { StartTimeline(timeline, {this, &SampleChapter::Finish}); }
    // The tests call this by hand in place of the end signal that a film would send.
    void Finish() { TimelineFinished(timeline); }

    QuestTimelineContainer timeline;
};

// Starts each test in a game with 5000 money and the sample chain defined. The definition has to
// come before the start, and the helpers below build on that chain's first step.
class Stories : public GameTest {
protected:
    void SetUp() override {
        Define("Quests/Sample", R"(
          asset: QuestNPCHolder
          questChainStringID: Story0-desc
          questNPCs: [{for: {n: 1..4}, QuestID: sample-$n, markableType: NotMarkable}])");
        StartGame({.money = 5000});
    }

    // The fields are those of the script and of its dialogue driver.
    Ref<SampleChapter> BuildStory(std::string_view script, std::string_view dialogue = "",
                                  std::string_view children = "") {
        // The three texts land in different places: the first among the chapter's fields, the
        // second in its dialogue driver, the third as child objects. Doubled braces are literal
        // ones for the formatter.
        const auto story = Build<SampleChapter>(
            fmt::format("{{name: Sample, template: Story/Parts/Script, story: sample, first: sample-1, "
                        "SampleChapter: {{storyID: sample, {}}}, QuestDialogScript: {{{}}}, children: [{}]}}",
                        script, dialogue, children));
        // The story is listed before the two steps run, so it is already known to the manager when
        // its scripts begin.
        StoryReferenceManager::Instance()->allStorySceneInstance.push_back(story);
        Step(2);
        return story;
    }

    struct FilmAndTalk {
        Ref<SampleChapter> story;
        Ref<QuestDialogScript> talk;
        bool talked = false;  // the talk has finished
    };
    // A story's film, and a one-line talk begun within it and typing.
    void BeginTalkWithinAFilm(FilmAndTalk& scene) {
        // The film's 8 seconds leave room for the talk to begin and end inside it.
        Define("Templates/SampleFilm", "Timeline: {length: 8, shots: {0: {at: [0, 3, -6], look: [0, 1, 0]}}}");
        scene.story = BuildStory("timeline: {timelinePrefab: SampleFilm}");
        scene.talk = Build<QuestDialogScript>(R"(
      QuestDialogScript:
        startingQuestMultiNPCCutscenes: [{questID: talk, dialogues: [{dialogueStringID: bibi-welcome-1}]}])");
        scene.story->Start();
        // Its film begins behind a fade, and only the film sends the end.
        ASSERT_TRUE(WaitUntil([] { return Scenes::FindObject("SampleFilm") && IsFadeOver(); }, 3)) << "no film began";
        // The callback keeps a reference to the scene, so the caller's object must outlive the
        // talk.
        scene.talk->StartStartingCutscene("talk", {.OnCutsceneFinish = Unowned([&scene] { scene.talked = true; })});
        ASSERT_TRUE(WaitUntil([] { return Box().IsTyping(); }));
    }

    // Tries a short walk and takes more than 0.2 of ground as freedom. It then walks back the
    // other way, so that repeated calls do not carry the player off. The walk takes game time,
    // which matters where a test depends on timing.
    bool CanWalk() {
        const Vec3 before = PlayerScript::Instance()->Body()->Position();
        player.driver.Walk({1, 0}, 0.3f);
        const bool moved = FlatDistance(before, PlayerScript::Instance()->Body()->Position()) > 0.2f;
        player.driver.Walk({-1, 0}, 0.3f);
        return moved;
    }

    static DialogueSceneInstance& Box() { return *DialogueSceneInstance::Instance(); }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

TEST_F(Stories, ADialogueTypesBranchesAndShowsTheNameAsItWasTyped) {
    Save().playerName = "<#FF0000>Ayu";
    const auto talk = Build<QuestDialogScript>(R"(
      QuestDialogScript:
        startingQuestMultiNPCCutscenes:
          - questID: talk
            dialogues:
              - {dialogueStringID: bibi-welcome-1}
              - {dialogueStringID: bibi-welcome-2, options: [[bibi-welcome-ready, "---"], [bibi-welcome-unsure, bibi-welcome-shy]]}
              - {dialogueStringID: bibi-welcome-bold}
              - {dialogueStringID: bibi-welcome-shy, showDialogue: false})");
    int finished = 0, missing = 0;
    const CutsceneRequest request{.OnNoCutscene = Unowned([&] { ++missing; }),
                                  .OnCutsceneFinish = Unowned([&] { ++finished; })};
    // An unknown talk is reported at once through its own callback and does not count as finished.
    talk->StartStartingCutscene("unknown", request);
    EXPECT_EQ(missing, 1);

    talk->StartStartingCutscene("talk", request);
    ASSERT_TRUE(WaitUntil([] { return Box().IsTyping(); }));
    // The first press only completes the line being typed; going on takes another.
    driver.Press("Interact");
    EXPECT_FALSE(Box().IsTyping());
    driver.WaitForText("Good morning, <#FF0000>Ayu!");
    EXPECT_FALSE(CanWalk());

    // None of these presses may answer the question: the options must still be there for the tap
    // below.
    for (int press = 0; press < 4; ++press) driver.Press("Interact");
    driver.WaitForText("Are you ready");
    driver.TapText("barely boil");
    driver.Wait(1);
    EXPECT_TRUE(driver.SeesText("barely boil")) << "the player speaks the answer";
    driver.Press("Interact");
    driver.Wait(1);
    driver.Press("Interact");
    // The silent line has to outlast these 3.5 seconds and then end within the next 3, so it is
    // held to a lower and an upper bound.
    driver.Wait(3.5f);
    EXPECT_TRUE(talk->IsRunning()) << "a silent line cannot be hurried";
    EXPECT_TRUE(WaitUntil([&] { return finished == 1; }, 3)) << "the silent line never ended the talk";
    EXPECT_TRUE(CanWalk());

    // One that is started over another takes its place, in the box too.
    talk->StartStartingCutscene("talk", request);
    driver.Wait(4);
    driver.Press("Interact");
    talk->StartStartingCutscene("talk", request);
    driver.WaitForText("Good morning");
    player.Listen(0);
    // Two, not three: the talk that was replaced never reports a finish.
    EXPECT_EQ(finished, 2);
    // Playing the branches and the spoken answer must leave the talk's own four lines as they
    // were, or a later playing would differ.
    EXPECT_EQ(talk->startingQuestMultiNPCCutscenes.at(0).dialogues.size(), 4);
}

// The people take their places behind the talk's fade, and the first line comes only once the screen is clear, so
// that it is not typed in the dark; a press in the dark skips nothing.
TEST_F(Stories, ATalksFirstLineComesOnceItsFadeHasCleared) {
    const auto talk = Build<QuestDialogScript>(R"(
      QuestDialogScript:
        startingQuestMultiNPCCutscenes:
          - {questID: talk, dialogues: [{dialogueStringID: bibi-welcome-1}, {dialogueStringID: bibi-welcome-2}]})");
    const Ref<SceneObject> box = Find("Dialogue Box/Window");
    talk->StartStartingCutscene("talk", {});
    // The fade must have begun before the watch starts, or the screen before it would pass for a
    // clear one.
    ASSERT_TRUE(WaitUntil([] { return !IsFadeOver(); }, 1));
    bool shownInTheDark = false;
    bool pressed = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Looked at on every step, since a box shown for a single frame in the dark would be
            // missed by a check at the end.
            if (!IsFadeOver() && box->IsActive()) shownInTheDark = true;
            // Presses once, when the fade is all but fully black. The comma expression records the
            // press in the same statement.
            if (!pressed && UIUtilityManager::Instance()->Object()->FindChild("Fade")->Get<UiGroup>()->Alpha() > 0.99f)
                pressed = (driver.Press("Interact"), true);
            return Box().IsTyping();
        },
        4));
    // Without a press made in the dark, the line still being there afterwards would prove nothing.
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(shownInTheDark);
    EXPECT_TRUE(IsFadeOver());
    driver.WaitForText("Good morning");
}

TEST_F(Stories, AFurtherEndingGoesOnToTheNextStepAndATriggerLetsThePlayerGo) {
    // The prop belongs to sample-2, so it shows whether the story has really moved on. The
    // ending's name is the step's ID with "~late" added, and finishing it claims sample-1 itself.
    const auto story = BuildStory("objectsDuringQuest: [[sample-2, {objectsToActivate: ./Prop}]]",
                                  "finishQuestMultiNPCCutscenes: [{questID: sample-1~late}]", "{name: Prop}");
    EXPECT_FALSE(Find("Sample/Prop")->IsActive());
    story->TriggerEnterStartQuest("sample-1~late", false);
    EXPECT_FALSE(CanWalk());
    EXPECT_TRUE(WaitUntil([&] { return story->CurrQuestID() == "sample-2"; }, 3)) << "the ending does not go on";
    EXPECT_TRUE(Quests::Claimed("sample-1"));
    EXPECT_EQ(story->CurrQuestID(), "sample-2");
    EXPECT_TRUE(Find("Sample/Prop")->IsActive());

    // Sample-2 has no ending talk, so the trigger moves the chain on within the call and the
    // player is free at once, with nothing to wait for.
    story->TriggerEnterStartQuest("sample-2", false);
    EXPECT_EQ(story->CurrQuestID(), "sample-3");
    EXPECT_TRUE(CanWalk());
}

TEST_F(Stories, AWatchedTimelineAndASkippedOneEndAlike) {
    Define("Templates/SampleFilm", "Timeline: {length: 6, shots: {0: {at: [0, 3, -6], look: [0, 1, 0]}}}");
    const auto story =
        BuildStory("timeline: {timelinePrefab: SampleFilm, objectsDuringTimeline: {objectsToActivate: ./Set}}", "",
                   "{name: Set, active: false}");
    int finishes = 0;
    story->timeline.OnTimelineFinished.Add(Unowned([&] { ++finishes; }));

    // Both rounds use the same story, so the second also shows that a timeline can be played again
    // after a full end.
    for (const bool skip : {false, true}) {
        finishes = 0;
        story->Start();
        EXPECT_TRUE(WaitUntil(
            [&] { return Find("Sample/Set")->IsActive() && GameInputManager::Instance()->IsInTimelineCutscene(); }, 3))
            << "the timeline never began with its set";
        EXPECT_FALSE(CanWalk());
        if (skip) driver.Press("Skip Timeline");
        story->Finish();  // the end signal, which may still come after a skip
        // The finish alone is not enough to wait for: the film must also be gone and control
        // returned before the checks below are fair.
        EXPECT_TRUE(
            WaitUntil([&] { return finishes > 0 && !Scenes::FindObject("SampleFilm") && HasTheHandsBack(); }, 3))
            << "the timeline never ended";

        // In the skipped round both the skip and the signal ask for the end, yet listeners may
        // hear only one.
        EXPECT_EQ(finishes, 1);
        // The set is switched off rather than removed, as the second round finds it again; this
        // lookup passes over inactive objects.
        EXPECT_FALSE(Scenes::FindObject("SampleFilm") || Scenes::FindObject("Skip Cutscene") ||
                     Scenes::FindObject("Sample/Set"));
        EXPECT_FALSE(GameInputManager::Instance()->IsHUDDisabled());
        EXPECT_TRUE(CanWalk());
    }
}

TEST_F(Stories, ATalkWithinATimelineGoesOnByTheInteractKey) {
    FilmAndTalk scene;
    ASSERT_NO_FATAL_FAILURE(BeginTalkWithinAFilm(scene));
    // One press completes the typing and the next ends the one-line talk. Between and after them
    // the film still holds the player, whatever the talk does.
    driver.Press("Interact");
    EXPECT_FALSE(Box().IsTyping());
    EXPECT_FALSE(CanWalk());
    driver.Press("Interact");
    EXPECT_TRUE(WaitUntil([&] { return !scene.talk->IsRunning(); }, 1)) << "the key did not end the talk";
    // The talk is over once its fade to black has given the player back.
    EXPECT_TRUE(WaitUntil([&] { return scene.talked; }, 1)) << "the talk never finished";
    // The film gives up its own hold only here, after the talk has given up its hold.
    scene.story->Finish();
    EXPECT_TRUE(WaitUntil(HasTheHandsBack, 3)) << "the timeline does not let the player go";
    EXPECT_TRUE(CanWalk());
}

// The film's end comes while the talk's fade to black is still on its way: both ends are kept.
TEST_F(Stories, AFilmThatEndsJustAfterATalkWithinItStillLetsThePlayerGo) {
    FilmAndTalk scene;
    ASSERT_NO_FATAL_FAILURE(BeginTalkWithinAFilm(scene));
    driver.Press("Interact");
    driver.Press("Interact");
    ASSERT_TRUE(WaitUntil([&] { return !scene.talk->IsRunning(); }, 1)) << "the key did not end the talk";
    // The talk stops running at once but reports its finish only after its fade. These 0.2 seconds
    // fall in that gap, and the assertion after them makes sure that the film's end really comes
    // inside it.
    StepSeconds(0.2f);
    ASSERT_FALSE(scene.talked) << "the talk's fade ended sooner than this test needs";
    scene.story->Finish();
    EXPECT_TRUE(WaitUntil([&] { return scene.talked && HasTheHandsBack(); }, 3)) << "the player is kept in the film";
    // Each mode has to be cleared by its own end; if either end were lost in the overlap, its flag
    // would stay set and hold the player.
    EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene() ||
                 GameInputManager::Instance()->IsInDialogueCutscene());
    EXPECT_TRUE(CanWalk());
}

TEST_F(Stories, EachLinePosesTheCharacterAndTurnsItOnlyWhenAsked) {
    const auto me = PlayerScript::Instance();
    const Vec3 start = me->Body()->Position();
    // The figure stands 6 to the player's +x side, so facing the player means a forward x near -1.
    // The three lines differ in their look: the first asks for an object but names none, the
    // second turns the head only, the third leaves the whole body free to turn.
    Build(fmt::format("- {{name: Pose Pak, template: People/Person, at: [{}, 0, {}]}}", start.x + 6, start.z) + R"(
- name: Pose Talk
  QuestDialogScript:
    startingQuestMultiNPCCutscenes:
      - questID: poses
        dialogues:
          - {dialogueStringID: bibi-welcome-1, duration: 2, npcAnims: {npc: ~Pose Pak, animType: Idle},
             npcLookAt: {npcRigSystem: ~Pose Pak, npcGameobject: ~Pose Pak, lookAtType: Object}}
          - {dialogueStringID: bibi-welcome-2, duration: 2, npcAnims: {npc: ~Pose Pak, animType: Angry},
             npcLookAt: {npcRigSystem: ~Pose Pak, npcGameobject: ~Pose Pak, dontRotateEntireBody: true}}
          - {dialogueStringID: bibi-welcome-3, duration: 2, npcLookAt: {npcRigSystem: ~Pose Pak, npcGameobject: ~Pose Pak}})");
    const auto pak = Find<NPCAnimatorControllerScript>("Pose Pak");
    const auto talk = Find<QuestDialogScript>("Pose Talk");
    const auto animators = pak->Object()->GetAll<Animator>();
    // The figure carries more than one animator. The body's is the controller's own, so the other
    // one is taken as the face.
    const auto face = *std::ranges::find_if(animators, [&](const auto& a) { return a != pak->animController; });
    const auto head = pak->Object()->FindDescendant("Head")->Get<AimJoint>();
    const Ref<SceneObject> eyes = me->mainCameras.at(0)->Object();
    const float facing = pak->Object()->Forward().z;

    // Each check falls half a second into its line, the talk starting behind a fade and its first line coming once
    // the screen is clear, a second and a half in.
    talk->StartStartingCutscene("poses", {});
    // Lines last 2 seconds each from 1.5 on, so they begin at 1.5, 3.5 and 5.5. This check falls
    // at 2 and the next at 4.
    StepSeconds(2);
    EXPECT_FALSE(face->GetBool("isTalking")) << "an idle pose keeps the mouth still";
    EXPECT_EQ(head->weight, 0) << "a look at no object changes nothing";
    EXPECT_FLOAT_EQ(pak->Object()->Forward().z, facing);

    StepSeconds(2);
    EXPECT_TRUE(face->GetBool("isTalking") && face->GetBool("isAngry"));
    EXPECT_GT(head->weight, 0.5f);
    ASSERT_FALSE(head->targets.empty());
    // With no look type given, the target is the player's camera, so the head looks him in the
    // eyes.
    EXPECT_EQ(head->targets.front().object, eyes);
    EXPECT_FLOAT_EQ(pak->Object()->Forward().z, facing) << "only the head turns";

    // At 6.8 seconds the third line is 1.3 seconds old, which gives the body time to come round.
    StepSeconds(2.8f);
    EXPECT_LT(pak->Object()->Forward().x, -0.9f) << "the whole figure faces the player";
    EXPECT_GT(head->weight, 0.5f);
}

TEST_F(Stories, ACharacterWalksUpChargesAndRewardsThroughExecutions) {
    // Each phase of sample-1 has its own execution: its set-up moves the giver to the goal, its
    // start opens the payment at 2000, and its finish adds three items and takes one away. The
    // watcher opens the gate only for a completed step.
    BuildStory(R"(questExecutions: [{questID: sample-1,
        initializeQuest: {kind: NPCMoveExecution, npc: ./Giver, moveToTrans: ./Goal},
        startQuest: {kind: PayMoneyInteractionChangeExecution, npcWithPayMoneyInteraction: ./Giver,
                     isSetActiveStateInteractable: true, changeMoneyValue: true, valueNeeded: 2000},
        finishQuest: {kind: HaventStartedOrOnGoingExecution, onGoingExecution: {kind: AddRemoveItemExecution,
                      itemsToAdd: [[stock-pundo, 3]], itemsToRemove: [[stock-pundo, 1]]}}}])",
               "", R"({name: Goal, at: [-3, 0, 11]}, {name: Gate, active: false},
        {name: Watcher, QuestCompleteGameobjectActivator: {questID: sample-1, objects: {objectsToActivate: ../Gate}}},
        {name: Giver, template: Story/Cast/Bibi, story: sample, first: sample-1, at: [1, 0, 11], NPCQuestUtility: {payMoneyInteraction: ./Pay},
         children: [{name: Pay, active: false, template: Items/Base/Interactable, size: [0.8, 1.8, 0.8], solid: false,
                     OnTriggerPayMoney: {interactionNameStringID: talk-bibi, OnMoneyGiven: .. NPCQuestScript.ProgressQuestPayMoney}}]})");
    driver.WaitUntil("she can be talked to", [&] { return Find("Giver/Talk")->IsActive(); });
    // The move is part of setting up the step, so she must already be at the goal, 4 away from
    // where she was built, when the talk is offered.
    EXPECT_LT(FlatDistance(Find("Giver")->Position(), Find("Sample/Goal")->Position()), 0.01f);

    driver.Use("Giver/Talk");
    EXPECT_TRUE(WaitUntil([&] { return Find("Giver/Sign/Under Way")->IsActive(); }, 1)) << "the step is not under way";
    driver.Use("Giver/Pay");
    EXPECT_TRUE(WaitUntil([&] { return Find("Giver/Sign/Finished")->IsActive(); }, 1)) << "the payment ends no step";
    EXPECT_EQ(Money(), 3000);
    // Paying takes 2000 of the 5000 and finishes the task, but the step is not closed until she is
    // spoken to again, so the gate stays shut.
    EXPECT_FALSE(Find("Sample/Gate")->IsActive());

    driver.Use("Giver/Talk");
    EXPECT_TRUE(WaitUntil([&] { return Find<NPCQuestScript>("Giver")->GetCurrQuestID() == "sample-2"; }, 1))
        << Find<NPCQuestScript>("Giver")->GetCurrQuestID();
    // Of the three added one is removed, which leaves 2.
    EXPECT_EQ(InventoryManager::Instance()->GetItemStock("stock-pundo", InventoryTypeEnum::GlobalBag), 2);
    EXPECT_TRUE(Find("Sample/Gate")->IsActive());
}

TEST_F(Stories, QuestObjectsAskForRoomAndAreUsedOnlyOnce) {
    // The prize is hidden at first because sample-1, one of the steps its checker lists, is not
    // done. The key's second interaction would show it, but asks for 999 empty slots.
    const std::string find = R"(
      name: Find
      QuestUniqueInteractableChecker: {interactableID: key, objectsToActivate: ./Key}
      QuestDoneChecker: {checkOnStart: true, questToCheckIsCompleted: [Story0-1, sample-1], gameobjectsToActivate: ./Prize}
      children:
        - {name: Prize}
        - name: Key
          OnTriggerGetQuestItem: {itemsToAdd: stock-pundo, OnInteracted: .. QuestUniqueInteractableChecker.InteractAndDisableGameobjects}
          OnTriggerTwoInteraction: {needEmptyInventorySlot: 999, secondInteractionEvent: ../Prize SceneObject.SetActive true})";
    Build(find);
    Step();
    // The refusal must give the notice and also hold back the event, so the prize stays hidden.
    Find<OnTriggerTwoInteraction>("Find/Key")->ExecuteSecondInteraction();
    EXPECT_EQ(notices.back(), "popup-inventory-full");
    EXPECT_FALSE(Find("Find/Prize")->IsActive());

    // Taking the item also runs the linked checker, which records the use under the ID "key".
    Find<OnTriggerGetQuestItem>("Find/Key")->Execute();
    SaveAndRestart();
    // The same data built again in the reloaded game would offer a fresh key, were it not for that
    // saved record.
    Build(find);
    EXPECT_FALSE(Find("Find/Key")->IsActive());
    EXPECT_TRUE(InventoryManager::Instance()->HasItem("stock-pundo", InventoryTypeEnum::QuestBag));
}

TEST_F(Stories, TheNeighbourChatsAgainAndFallsToOnePunch) {
    const auto neighbour = Find<NPCRepeatableDialogScript>("Neighbour");
    // Twice, because a talk that can be repeated has to bring its interaction back after each
    // round.
    for (int chat = 0; chat < 2; ++chat) {
        driver.Use("Neighbour/Talk");
        player.Listen();
        driver.WaitUntil(
            "the neighbour can be talked to again",
            [&] { return Find("Neighbour/Talk")->IsActive() && HasTheHandsBack(); }, 3);
    }
    // Only the first punch counts; one that meets him already falling is turned down.
    EXPECT_TRUE(neighbour->Punched(false));
    EXPECT_FALSE(neighbour->Punched(false));
    // The reference turns false once the object is destroyed, so this waits for him to be gone and
    // not merely hidden.
    EXPECT_TRUE(WaitUntil([&] { return !neighbour; }, 4)) << "the neighbour knocked down stays";
}

TEST_F(Stories, LessonsWaitForTheirGates) {
    const auto claim = [](std::string_view step) { QuestManager::Instance()->ClaimCompletedQuest(step); };
    // The deed is refused while its gate, tutor-tools-1, is unclaimed. Once that is claimed it is
    // accepted a single time.
    EXPECT_FALSE(Tutorials::Report(Deed::ToolUpgraded));
    claim("tutor-tools-1");
    EXPECT_TRUE(Tutorials::Report(Deed::ToolUpgraded));
    EXPECT_FALSE(Tutorials::Report(Deed::ToolUpgraded));
    EXPECT_FALSE(Tutorials::Report(Deed::MorningCame));
    EXPECT_FALSE(Quests::Claimed("tutorial-bills-1")) << "it is not yet the third day";

    // One kind of purchase is not enough for this lesson, so the first half is noted and then
    // carried through a save.
    EXPECT_FALSE(FindStory<QuestTutorialFeatureMinuman>()->NotePurchases(true, false));
    SaveAndRestart();
    // The other lesson gets only the second half and stays unfinished, which shows that the two
    // keep separate counts. The first lesson, given the same call, joins it to the half noted
    // before the restart and is done.
    EXPECT_FALSE(FindStory<QuestTutorialFeatureKerupuk>()->NotePurchases(false, true));
    EXPECT_TRUE(FindStory<QuestTutorialFeatureMinuman>()->NotePurchases(false, true));
}

}  // namespace
}  // namespace pundo
