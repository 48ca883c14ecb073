#include "engine/animation/Timeline.h"
#include "engine/data/TypeInfo.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/framework/GameInputManager.h"
#include "game/items/DataManager.h"
#include "game/player/tools/ToolsManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/quests/chapters/SideQuestScenes.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/story/TimelineSignalScript.h"
#include "game/staff/StaffManager.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The chapter and side-quest scripts on chains of their own, built beside the player; the wall's and chapter 3's
// chains are the town's.
class StoryScripts : public GameTest {
protected:
    void SetUp() override {
        Define("Quests/ScriptSamples", R"(
          asset: QuestNPCHolder
          questChainStringID: Story0-desc
          questNPCs:
            - {QuestID: contoh-1, markableType: NotMarkable}
            - {for: {n: 4..6}, QuestID: pelk-$n, markableType: NotMarkable})");
        Define("Templates/SampleCutscene", "active: false");
        StartGame({.money = 5000});
    }

    template <class Script>
    Ref<Script> BuildStory(std::string_view script, std::string_view first, std::string_view fields) {
        const auto story = Build<Script>(fmt::format(
            "{{name: Sample, template: Story/Parts/Script, story: sample, first: {}, {}: {{storyID: sample, {}}}, "
            "children: [{{name: Cutscene, active: false}}, {{name: Picture, active: false}}, {{name: Trigger}}]}}",
            first, script, fields));
        // Ahead of the town's own script of that class, which the signals would otherwise find first.
        auto& stories = StoryReferenceManager::Instance()->allStorySceneInstance;
        stories.insert(stories.begin(), story);
        Step(2);
        return story;
    }

    // What an end signal on a timeline object does.
    void Signal(std::string_view receiver) {
        const auto timeline = Build<TimelineSignalScript>("{name: Timeline, TimelineSignalScript: {}}");
        const OperationInfo* operation = TypeRegistry::Find(typeid(TimelineSignalScript))->FindOperation(receiver);
        ASSERT_TRUE(operation) << receiver;
        operation->invoke(*operation, *timeline, nullptr);
    }

    // Its film begins after a settle and behind a fade, and offers the skip once the picture is clear.
    void AwaitFilm() {
        ASSERT_TRUE(WaitUntil([] { return GameInputManager::Instance()->IsInTimelineCutscene() && IsFadeOver(); }, 3))
            << "no film began";
    }

    Driver driver{*this};
};

// The sixth step's signal of the cook's quest ends the fifth step's timeline, once; a skip before it counts alone.
TEST_F(StoryScripts, AnEndSignalFinishesItsScriptsTimelineOnceEvenAfterASkip) {
    Signal("TimelineCh2Q13Finished");  // no such chapter here: nothing happens
    const auto story = BuildStory<SideQuestPelkSceneInstance>("SideQuestPelkSceneInstance", "pelk-4",
                                                              "timelineQ5: {timelinePrefab: SampleCutscene}");
    int finished = 0;
    story->timelineQ5.OnTimelineFinished.Add(Unowned([&] { ++finished; }));
    story->StartTimelineOf("Q5");
    AwaitFilm();
    driver.Press("Skip Timeline");
    Signal("TimelinePelkQ6Finished");
    EXPECT_TRUE(WaitUntil([&] { return finished > 0 && !GameInputManager::Instance()->IsInTimelineCutscene(); }, 3))
        << "the skipped film never ended";
    EXPECT_EQ(finished, 1);

    story->StartTimelineOf("Q5");
    AwaitFilm();
    Signal("TimelinePelkQ6Finished");
    Signal("TimelinePelkQ6Finished");
    EXPECT_TRUE(WaitUntil([&] { return finished > 1 && !GameInputManager::Instance()->IsInTimelineCutscene(); }, 3))
        << "the signalled film never ended";
    EXPECT_EQ(finished, 2);
}

// A timeline's controller leaps it to its set moment, once it has a timeline, and keeps that it did.
TEST_F(StoryScripts, AControllerLeapsItsTimelineToItsMoment) {
    const auto idle = Build<TimelineController>("{name: Idle, TimelineController: {timeToSkip: 4}}");
    idle->SkipTo();
    EXPECT_FALSE(idle->HasSkipped());

    const auto controller = Build<TimelineController>(R"(
      name: Cut
      Timeline: {tracks: {Box.active: {0: false, 6: true}}}
      TimelineController: {playableDirector: ., timeToSkip: 4}
      children: [{name: Box}])");
    controller->SkipTo();
    EXPECT_FLOAT_EQ(controller->Get<Timeline>()->CurrentTime(), 4);
    EXPECT_TRUE(controller->HasSkipped());
}

TEST_F(StoryScripts, TheCostumeCheckLetsInOnlyTheRightCostume) {
    const auto story = BuildStory<StoryCh3Pt2SceneInstance>("StoryCh3Pt2SceneInstance", "Story3-22",
                                                            "playerSkinToCheck: costume-rider");
    const auto quests = QuestManager::Instance();
    quests->StartQuest("Story3-22");
    quests->AddQuestProgress("Story3-22", 1);
    quests->ClaimCompletedQuest("Story3-22");

    const HeardSounds heard;
    story->CostumeCheck("Story3-23");
    driver.WaitForText("Wedding Guest costume");
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_FALSE(quests->IsQuestComplete("Story3-23"));

    const auto skins = PlayerSkinManager::Instance();
    skins->GetEquippedSkinsData().SetEquippedSkin(PlayerSkinItemType::CostumeSet, story->playerSkinToCheck);
    story->CostumeCheck("Story3-23");
    EXPECT_TRUE(WaitUntil([&] { return quests->IsQuestComplete("Story3-23"); }, 1)) << "the right costume is refused";
}

// The example keeps to its own chain: its cutscene without a template goes on at once, its boss's death claims its
// own step without a word, and its chapter picture holds the player between two fades.
TEST_F(StoryScripts, TheExampleRunsOnItsOwnChain) {
    const auto story = BuildStory<ContohQuestSceneInstance>("ContohQuestSceneInstance", "contoh-1",
                                                            "chapterCompleteImage: ./Picture, chapterCompleteDur: 2");
    int cutscene = 0, chapter = 0;
    story->OnQ15CutsceneFinished.Add(Unowned([&] { ++cutscene; }));
    story->OnChCompleteFinished.Add(Unowned([&] { ++chapter; }));
    story->StartTimelineQ15();
    EXPECT_TRUE(WaitUntil([&] { return cutscene > 0; }, 3)) << "the cutscene without a template does not go on";
    EXPECT_EQ(cutscene, 1);

    QuestManager::Instance()->StartQuest("contoh-1");
    story->BossDies();
    EXPECT_TRUE(WaitUntil([] { return QuestManager::Instance()->IsCompletedQuestClaimed("contoh-1"); }, 1))
        << "the boss's death claims nothing";
    EXPECT_FALSE(QuestManager::Instance()->IsQuestStarted("Story1-15"));

    story->ShowChapterComplete();
    EXPECT_TRUE(WaitUntil(
        [&] {
            return story->chapterCompleteImage->IsActiveSelf() && GameInputManager::Instance()->IsInTimelineCutscene();
        },
        1))
        << "the chapter's picture does not show";
    EXPECT_TRUE(WaitUntil([&] { return chapter > 0 && !story->chapterCompleteImage->IsActiveSelf(); }, 6))
        << "the chapter's picture never ends";
    EXPECT_EQ(chapter, 1);
    EXPECT_FALSE(story->chapterCompleteImage->IsActiveSelf());
    EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene());
}

// The wall sends the player away until every listed skill is bought, and then begins its quest.
TEST_F(StoryScripts, TheWallWantsEverySkillAndItsWinLeavesTheBatonStronger) {
    const auto story = BuildStory<EasterEggQuestSoloSceneInstance>(
        "EasterEggQuestSoloSceneInstance", "tembok-solo-1",
        "skillsToCheck: [Progression/Skills/DiskonBills1], triggerQ1: ./Trigger");
    story->timelineQ1.OnTimelineFinished.Add(Unowned([&] { story->OnTimelineQ1Finished(); }));
    const auto trigger = story->Object()->FindChild("Trigger");
    SkillManager::Instance()->LoadUnlockedSkills({});
    story->InteractTrigger();
    EXPECT_FALSE(trigger->IsActiveSelf()) << "hidden at once";
    EXPECT_TRUE(WaitUntil([&] { return trigger->IsActiveSelf(); }, 3)) << "offered again";
    EXPECT_FALSE(QuestManager::Instance()->IsQuestStarted("tembok-solo-1"));

    SkillManager::Instance()->LoadUnlockedSkills({"DiskonBills1"});
    story->InteractTrigger();
    EXPECT_TRUE(WaitUntil([] { return QuestManager::Instance()->IsQuestComplete("tembok-solo-1"); }, 3))
        << "every skill bought, the wall's quest does not begin";

    ToolsManager::Instance()->vrendelPentunganBuff = false;
    story->SetPentunganBuff();
    EXPECT_TRUE(ToolsManager::Instance()->vrendelPentunganBuff);
}

TEST_F(StoryScripts, AStaffQuestsEndHiresItsMemberAndTheDrinksKeeperShowsOneFace) {
    const auto cook = BuildStory<SideQuestPelkSceneInstance>("SideQuestPelkSceneInstance", "pelk-4", "");
    EXPECT_FALSE(StaffManager::Instance()->IsStaffUnlocked("cook-staff"));
    cook->UnlockStaff();
    EXPECT_TRUE(StaffManager::Instance()->IsStaffUnlocked("cook-staff"));

    const auto teruk = BuildStory<SideQuestTERUKSceneInstance>("SideQuestTERUKSceneInstance", "pelk-5",
                                                               "terukExpression: [./Cutscene, ./Picture]");
    const auto faces = teruk->terukExpression;
    teruk->SetExpression(1);
    EXPECT_FALSE(faces[0]->IsActiveSelf());
    EXPECT_TRUE(faces[1]->IsActiveSelf());
    teruk->SetExpression(2);
    EXPECT_FALSE(faces[0]->IsActiveSelf() || faces[1]->IsActiveSelf());
}

// Teruk of the pond in chapter 1 and Teruk of his favour are one man: while the chapter's step shows him, the favour's
// copy is away, and comes back once the chapter lets him go, also in a game saved meanwhile.
class OnePerson : public GameTest {};

TEST_F(OnePerson, TerukStandsInOnePlaceAtATime) {
    std::vector<std::string> done;
    for (int n = 1; n <= 9; ++n) done.push_back(fmt::format("Story1-{}", n));
    StartGame({.day = 4, .rank = 3, .claimed = done});
    const auto pond = Find("Chapter 1/Teruk");
    const auto cart = Find("Teruk Favour/Teruk");
    const auto count = [&] { return int(pond->IsActive()) + int(cart->IsActive()); };
    const auto quests = QuestManager::Instance();
    Step(2);
    ASSERT_TRUE(quests->GetQuestChain("teruk-1")->IsFirstQuestAvailable());
    EXPECT_TRUE(pond->IsActive());
    EXPECT_EQ(count(), 1) << "the favour's Teruk stands aside while the chapter's step holds";

    SaveAndRestart();
    EXPECT_TRUE(Find("Chapter 1/Teruk")->IsActive());
    EXPECT_FALSE(Find("Teruk Favour/Teruk")->IsActive()) << "also in a game loaded then";

    Find("Chapter 1/Teruk")->SetActive(false);  // as the chapter's step 11 ends
    Step(2);
    EXPECT_TRUE(Find("Teruk Favour/Teruk")->IsActive()) << "he is back at his cart once the chapter lets him go";
}

// The flag quest's operations are named from its timelines' names: the data binds each by that name.
TEST(StoryScriptNames, TheFlagQuestOffersEachTimelinesStartAndFinishAndItsFight) {
    const TypeInfo* flag = TypeRegistry::Find(typeid(SideQuestBenderaMerahPutih));
    ASSERT_TRUE(flag);
    for (const char* timeline : {"MakanPundo", "MakanPundo2", "Bendera1", "Bendera2", "Menang"}) {
        EXPECT_TRUE(flag->FindOperation(fmt::format("Timeline{}", timeline))) << timeline;
        EXPECT_TRUE(flag->FindOperation(fmt::format("Timeline{}Finished", timeline))) << timeline;
    }
    for (const char* operation : {"InteractBendera8", "InteractBendera9", "StartBossFightQBendera", "BossFightQ34",
                                  "BossBenderaDies", "BossFightPlayerDies", "InitializeBenderaQuest"}) {
        EXPECT_TRUE(flag->FindOperation(operation)) << operation;
    }
}

}  // namespace
}  // namespace pundo
