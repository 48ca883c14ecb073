/*
 * Plays story boss fights from their start to a win or a knock-out and checks what is left behind.
 * Most tests stage a small chapter in the street: Stage builds it, Reach brings the quests up to
 * the fight, and StartBossFight begins it. In those that are won, the test wires the chain itself,
 * from a boss's onDead to the story's BossDies and from the story's own event to the cutscene. The
 * last test uses the game's own chapter and its trash area instead.
 */
#include "engine/scene/SceneObject.h"
#include "game/combat/bosses/BossNafuton.h"
#include "game/framework/GameInputManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/hud/GameHud.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// A chapter's fight staged on the street ahead of the player, on the chapter's own steps: the arena with its bosses,
// where each stands, and the cutscene that the death starts.
class BossStaging : public PlayerTest {
protected:
    // The template is defined before the game starts, so that chapters can name it as their
    // cutscene. The money gives the hospital something to take as a fine.
    void SetUp() override {
        Define("Templates/StagedCutscene", "active: false");
        StartGame({.money = 5000});
        StandInTheStreet();
    }

    // Builds a chapter with the given number of arenas and registers it with the story manager.
    // The script text must name the same class as the template argument: the text creates the
    // component and the type fetches it. The fields are spliced in as written and may refer to
    // Arena i, Boss Start i and Player Start.
    template <class Chapter>
    Ref<Chapter> Stage(std::string_view script, std::string_view first, std::string_view fields, int bosses) {
        const Vec3 at = Hub().Body()->Position() + Vec3(6, 0, 0);
        std::string arenas;
        // Each arena starts switched off and has a marker at the same spot. They stand 2.5 apart
        // along z, so the second is at at.z + 2.5. The bosses are given no skills.
        for (int i = 0; i < bosses; ++i) {
            arenas += fmt::format(
                ", {{name: Arena {}, active: false, at: [{}, {}, {}], template: "
                "Combat/Bosses/NafutonFight, ./Nafuton: {{BossNafuton: {{skills: []}}}}}}, "
                "{{name: Boss Start {}, at: [{}, {}, {}]}}",
                i, at.x, at.y, at.z + 2.5f * i, i, at.x, at.y, at.z + 2.5f * i);
        }
        // Player Start lies 3 short of the arena, halfway between it and the player's place, so a
        // move to it can be told from standing still.
        const auto story = Build<Chapter>(fmt::format(
            "{{name: Staged, template: Story/Parts/Script, story: staged, first: {}, {}: {{storyID: staged, {}}}, "
            "children: [{{name: Player Start, at: [{}, {}, {}], rotate: 90}}{}]}}",
            first, script, fields, at.x - 3, at.y, at.z, arenas));
        // The story was built by hand, so it is also entered by hand in the list of story scenes
        // that the manager holds.
        StoryReferenceManager::Instance()->allStorySceneInstance.push_back(story);
        Step(2);
        return story;
    }

    // Takes each earlier step through start, one unit of progress and claim, in that order, since
    // only a completed quest can be claimed. The fight's step is started and left open.
    static void Reach(BaseStorySceneInstance& story, std::initializer_list<std::string_view> claimed,
                      std::string_view fight) {
        for (const std::string_view step : claimed) {
            QuestManager::Instance()->StartQuest(step);
            QuestManager::Instance()->AddQuestProgress(step, 1);
            QuestManager::Instance()->ClaimCompletedQuest(step);
        }
        QuestManager::Instance()->StartQuest(fight);
    }

    // Relies on the names that Stage gives, so it works only for staged chapters.
    static Ref<BossNafuton> Boss(const Ref<SceneObject>& story, int i) {
        return story->FindChild(fmt::format("Arena {}/Nafuton", i))->Get<BossNafuton>();
    }

    // Takes the first object as a sign for the whole group. An empty group or an empty first entry
    // also gives false, so a false result says more after a true one earlier in the test.
    static bool FightHudShown() {
        const auto& group = GameHud::Instance()->objectsDuringBossFight.objectsToActivate;
        return !group.empty() && group.front() && group.front()->IsActiveSelf();
    }

    void KnockOut() {
        Hub().playerHealth->ReduceHealth(10000);
        player.GetKnockedOut();
    }

    Stallkeeper player{*this};
    // Refers into player, so it must stay declared after it: members are initialised in the order
    // of declaration.
    Driver& driver = player.driver;
};

constexpr std::string_view kCh2Pt1Fight =
    "bossQ13: ./Arena 0/Nafuton, bossBossFightQ13Pos: ./Boss Start 0, playerBossFightQ13Pos: ./Player Start, "
    "bossFightQ13Stuff: ./Arena 0, objectsDuringBossFightQ13: {objectsToActivate: []}, "
    "timelineQ13: {timelinePrefab: StagedCutscene}";

TEST_F(BossStaging, AKnockOutSendsThePlayerToHospitalAndTheStoryBackToTheFightsFirstStep) {
    const auto story = Stage<StoryCh2Pt1SceneInstance>("StoryCh2Pt1SceneInstance", "Story2-10", kCh2Pt1Fight, 1);
    Reach(*story, {"Story2-10", "Story2-11", "Story2-12"}, "Story2-13");
    const auto boss = Boss(story->Object(), 0);
    // Noted before the fight so that the boss's place after the reset can be compared with it.
    const Vec3 bossStart = boss->Object()->Position();
    // The player is hurt first; at full health the refill at the start of the fight could not be
    // seen.
    Hub().playerHealth->ReduceHealth(60);

    story->StartBossFight(false);
    Step(2);
    EXPECT_TRUE(story->Object()->FindChild("Arena 0")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Hub().playerHealth->healthPoint(), Hub().playerHealth->maxHealthPoint()) << "the fight refills";
    EXPECT_LT(FlatDistance(Hub().Body()->Position(), story->Object()->FindChild("Player Start")->Position()), 0.5f);
    EXPECT_TRUE(FightHudShown());
    // Leaves the boss at half health, so that its return to full health after the knock-out means
    // something.
    boss->TakeDamage(boss->MaxHealth() / 2);

    // The story is reset as the player wakes, before the hospital's scene is loaded.
    const float money = Money();
    KnockOut();
    // Steps 11 and 12 were already claimed, yet they are undone along with the fight, while step
    // 10 keeps its claim. The player therefore resumes at Story2-11 and not at the fight itself.
    for (const char* step : {"Story2-11", "Story2-12", "Story2-13"}) {
        EXPECT_FALSE(QuestManager::Instance()->IsQuestStarted(step)) << step;
    }
    EXPECT_TRUE(QuestManager::Instance()->IsCompletedQuestClaimed("Story2-10"));
    EXPECT_EQ(story->CurrQuestID(), "Story2-11");
    EXPECT_EQ(boss->Health(), boss->MaxHealth());
    EXPECT_LT(FlatDistance(boss->Object()->Position(), bossStart), 0.1f);
    EXPECT_FALSE(story->Object()->FindChild("Arena 0")->IsActiveSelf()) << "the fight waits to be switched on";
    EXPECT_FALSE(FightHudShown());

    FinishLoading();
    player.AwaitTheWard();
    EXPECT_TRUE(driver.WaitAtMost(2, [&] {
        return FlatDistance(PlayerScript::Instance()->Body()->Position(), Find("Ward Bed Spot")->Position()) < 0.5f;
    })) << "the player does not wake in the bed";
    EXPECT_LT(Money(), money) << "fined";
    // Fetched again after loading instead of using the player from before the hospital's scene.
    const auto health = PlayerScript::Instance()->playerHealth;
    EXPECT_FLOAT_EQ(health->healthPoint(), health->maxHealthPoint());
    // Asked a second time because loading the scene must not bring the fight's step back.
    EXPECT_FALSE(QuestManager::Instance()->IsQuestStarted("Story2-13"));
}

TEST_F(BossStaging, AWinFadesOnceIntoOneCutsceneAndGivesThePictureBack) {
    const auto story = Stage<StoryCh2Pt1SceneInstance>("StoryCh2Pt1SceneInstance", "Story2-10", kCh2Pt1Fight, 1);
    Reach(*story, {"Story2-10", "Story2-11", "Story2-12"}, "Story2-13");
    const auto boss = Boss(story->Object(), 0);
    int deaths = 0, cutscenes = 0;
    // A death travels from the boss to BossDies, from there to OnBossQ13Dies, and on to the
    // cutscene. The counters show how often each end of that chain is reached.
    boss->onDead.Add(Unowned([&] { story->BossDies(); }));
    story->OnBossQ13Dies.Add(Unowned([&] {
        ++deaths;
        story->StartTimelineOf("Q13");
    }));
    story->timelineQ13.OnTimelineStarts.Add(Unowned([&] { ++cutscenes; }));
    story->StartBossFight(true);
    // The fight started with true comes with a fade, so the first blow waits until the arena is on
    // and the fade is over.
    EXPECT_TRUE(driver.WaitAtMost(3, [&] {
        return story->Object()->FindChild("Arena 0")->IsActiveSelf() && IsFadeOver();
    })) << "the fight does not begin";
    boss->TakeDamage(boss->Health());
    // A blow to a boss that is already dead must not report a second death; deaths is expected to
    // stay at 1.
    boss->TakeDamage(5);
    EXPECT_TRUE(driver.WaitAtMost(3, [&] {
        return cutscenes > 0 && GameInputManager::Instance()->IsInTimelineCutscene();
    })) << "the win starts no cutscene";
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(cutscenes, 1);
    EXPECT_FALSE(story->Object()->FindChild("Arena 0")->IsActiveSelf());
    EXPECT_FALSE(FightHudShown());
    EXPECT_TRUE(GameInputManager::Instance()->IsInTimelineCutscene());
    // The test reports the end of the cutscene itself, and does so twice: the repeated call must
    // not keep the player in the cutscene.
    story->TimelineFinishedOf("Q13");
    story->TimelineFinishedOf("Q13");
    EXPECT_TRUE(driver.WaitAtMost(3, [] { return !GameInputManager::Instance()->IsInTimelineCutscene(); }))
        << "finished once, and the picture is back";
}

TEST_F(BossStaging, OfTwoBossesOnlyTheSecondDeathEndsTheFight) {
    // The fight belongs to Q34 but the cutscene after it to Q35, which is why the two names differ
    // here and in the handler below.
    const std::string fields =
        "bossQ34: ./Arena 0/Nafuton, boss2Q34: ./Arena 1/Nafuton, bossBossFightQ34Pos: ./Boss Start 0, "
        "boss2BossFightQ34Pos: ./Boss Start 1, playerBossFightQ34Pos: ./Player Start, "
        "objectsDuringBossFightQ34: {objectsToActivate: [./Arena 0, ./Arena 1]}, timelineQ35: {timelinePrefab: "
        "StagedCutscene}";
    const auto story = Stage<StoryCh2Pt2SceneInstance>("StoryCh2Pt2SceneInstance", "Story2-31", fields, 2);
    Reach(*story, {"Story2-31", "Story2-32", "Story2-33"}, "Story2-34");
    int ends = 0, cutscenes = 0;
    // Both bosses report to the same BossDies, which counts the deaths and must raise
    // OnBossQ34Dies only at the second.
    for (int i = 0; i < 2; ++i) Boss(story->Object(), i)->onDead.Add(Unowned([&] { story->BossDies(); }));
    story->OnBossQ34Dies.Add(Unowned([&] {
        ++ends;
        story->StartTimelineOf("Q35");
    }));
    story->timelineQ35.OnTimelineStarts.Add(Unowned([&] { ++cutscenes; }));
    story->StartBossFight(false);
    driver.WaitUntil(
        "the fight is on", [] { return FightHudShown(); }, 2);

    const auto first = Boss(story->Object(), 0);
    first->TakeDamage(first->Health());
    driver.WaitUntil(
        "the first boss is down", [&] { return story->BossDiesCount() == 1; }, 2);
    // If this blow counted as another death, the count would reach 2 and the fight would end with
    // the second boss still standing.
    first->TakeDamage(5);
    driver.Wait(2);  // nothing may come of it meanwhile
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(story->BossDiesCount(), 1);
    EXPECT_TRUE(FightHudShown());

    const auto second = Boss(story->Object(), 1);
    second->TakeDamage(second->Health());
    second->TakeDamage(5);
    EXPECT_TRUE(driver.WaitAtMost(3, [&] { return cutscenes > 0; })) << "the second death starts no cutscene";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cutscenes, 1);
    EXPECT_FALSE(FightHudShown());
}

// The alley's trash area takes a loose teapot out of the fight as it starts and gives it back where it lay once the
// boss is down; a knock-out gives it back too, before the hospital.
TEST_F(BossStaging, TheArenaIsClearedOfLooseItemsForTheFightAndGivesThemBack) {
    const auto story = Find<StoryCh2Pt1SceneInstance>("Chapter 2");
    // A spot inside the trash area, a little above its base, used both to lay the teapot down and
    // to check where it comes back.
    const Vec3 lying = Find("Chapter 2/Trash Area")->Position() + Vec3(1, 0.2f, 1);
    const auto teapot = Build("{name: Loose Teapot, template: Items/Household/Teapot}");
    // Used for both rounds. It lays the teapot on the same spot and lets five steps pass before
    // the fight starts, so each round begins alike.
    const auto fight = [&] {
        teapot->SetPosition(lying);
        Step(5);
        story->StartBossFight(false);
        Step(3);
    };
    fight();
    EXPECT_FALSE(teapot->IsActiveSelf()) << "out of the fight";
    driver.Wait(1);
    // The area is already off again while the teapot is still away, so giving it back cannot
    // depend on the area being active.
    EXPECT_FALSE(Find("Chapter 2/Trash Area")->IsActiveSelf()) << "the area is on for the fight's first moment";
    const auto boss = story->bossQ13;
    // The test wires no events here; the chapter's own connections have to notice the death.
    boss->TakeDamage(boss->Health());
    EXPECT_TRUE(driver.WaitAtMost(2, [&] { return teapot->IsActiveSelf(); })) << "given back once the boss is down";
    EXPECT_LT(Distance(teapot->Position(), lying), 0.5f) << "where it lay";

    // Brings the defeated boss back so that a second fight can be started in the same scene.
    boss->InitializeEnemy(true);
    fight();
    // Without this the last check would prove nothing: a teapot that was never taken away would
    // pass it as well.
    ASSERT_FALSE(teapot->IsActiveSelf());
    KnockOut();
    // Checked before any loading is finished, so the teapot must be back while the street's scene
    // is still there.
    EXPECT_TRUE(teapot->IsActiveSelf()) << "given back after a knock-out";
}

}  // namespace
}  // namespace pundo
