#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "game/combat/bosses/BossNafuton.h"
#include "game/framework/GameInputManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/quests/Quests.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// Where the arenas are seen from before their zones are entered, and their middles.
constexpr Vec3 kAlleyLookout{1.5f, 0, -48.3f}, kAlley{0.5f, 1, -55};
constexpr Vec3 kGarageLookout{-19, 0, -33}, kGarage{-25, 1, -39.2f};

// Chapter 2's fights, played from a game saved at the step before each: the chase into the alley behind the market
// and its brawl with one brother, and the stand-off at the old garage with both.
class ChapterTwo : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    // A game at the third rank in which the chapter has been played up to that step.
    void StartAt(int step) {
        std::vector<std::string> claimed;
        for (int done = step <= 19 ? 1 : 20; done < step; ++done) claimed.push_back(fmt::format("Story2-{}", done));
        if (step > 19) {
            for (int done = 1; done <= 19; ++done) claimed.push_back(fmt::format("Story2-{}", done));
        }
        StartGame({.money = 50000, .rank = 3, .claimed = claimed, .tipsRead = {OneTimePopUpTypeEnum::ToolPentungan}});
        Find("Thugs")->SetActive(false);  // the street's thugs are met elsewhere
    }

    static Ref<StoryCh2Pt1SceneInstance> PartOne() {
        return StoryReferenceManager::Instance()->GetStoryInstance<StoryCh2Pt1SceneInstance>();
    }
    static Ref<StoryCh2Pt2SceneInstance> PartTwo() {
        return StoryReferenceManager::Instance()->GetStoryInstance<StoryCh2Pt2SceneInstance>();
    }
    static bool InCutscene() { return GameInputManager::Instance()->IsInTimelineCutscene(); }
    static bool Started(std::string_view step) { return QuestManager::Instance()->IsQuestStarted(step); }
    static bool SkipShown() {
        const Ref<SceneObject> button = Scenes::FindObject("Skip Cutscene");
        return button && button->IsActive();
    }

    // Up to a point short of the arena, for a look at it, then into the zone, through the cutscenes that it starts,
    // until the fight has begun and the picture is back.
    void WalkIntoTheFight(Vec3 lookout, Vec3 arena, std::string_view zone, std::string_view fightStep,
                          std::string_view picture, bool skipCutscenes = false) {
        driver.sprint = true;
        driver.WalkTo(lookout, 0.5f, 60);
        driver.LookAt(arena);
        driver.Screenshot(fmt::format("{}-before", picture));
        driver.WalkTo(Find(zone)->Position(), 0.3f, 20);
        driver.sprint = false;
        driver.WaitUntil("the cutscene plays", InCutscene, 5);
        // Each cutscene skipped as soon as its button shows goes on to what follows it as a watched one does.
        while (skipCutscenes && !Started(fightStep)) {
            driver.WaitUntil(
                "the skip button shows", [&] { return Started(fightStep) || SkipShown(); }, 10);
            if (Started(fightStep)) break;
            driver.Press("Skip Timeline");
            ++skipped;
            driver.WaitUntil(
                "it is skipped", [] { return !SkipShown(); }, 2);
        }
        driver.WaitUntil(
            "the fight begins", [&] { return Started(fightStep) && !InCutscene(); }, 30);
        driver.WaitUntil("the picture has faded back in", [] { return IsFadeOver() && IsViewSettled(); });
        driver.Screenshot(picture);
    }

    void StrikeDown(const Ref<BossNafuton>& boss) {
        player.StrikeDown(boss->Object(), [boss] { return boss->IsDead(); });
        ASSERT_TRUE(boss->IsDead());
    }

    PlayerHealthSystem& Health() const { return *PlayerScript::Instance()->playerHealth; }

    int skipped = 0;  // cutscenes
    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
};

// Standing still in the alley, the player is beaten: the hospital fines and heals, and the chase is there to be done
// again with the brother back on his feet.
TEST_P(ChapterTwo, LosingTheAlleyFightSendsThePlayerToHospitalAndTheChaseBack) {
    StartAt(11);
    const auto story = PartOne();
    ASSERT_EQ(story->CurrQuestID(), "Story2-11");
    WalkIntoTheFight(kAlleyLookout, kAlley, "Chapter 2/Follow Zone", "Story2-13",
                     fmt::format("ch2-alley-fight-{}", testing::PrintToString(GetParam())));
    const Ref<BossNafuton> boss = story->bossQ13;
    EXPECT_TRUE(boss->Object()->IsActive());
    EXPECT_FLOAT_EQ(Health().healthPoint(), Health().maxHealthPoint());

    const float money = Money();
    player.GetKnockedOut();
    // Before the ward is loaded the story is back at the chase, and the brother at rest where he began.
    for (const char* step : {"Story2-11", "Story2-12", "Story2-13"}) EXPECT_FALSE(Started(step)) << step;
    EXPECT_TRUE(Quests::Claimed("Story2-10"));
    EXPECT_EQ(story->CurrQuestID(), "Story2-11");
    EXPECT_EQ(boss->Health(), boss->MaxHealth());
    EXPECT_LT(FlatDistance(boss->Object()->Position(), story->bossBossFightQ13Pos->Position()), 0.1f);

    player.AwaitTheWard();
    driver.WaitForText(fmt::format("{0}/{0}", static_cast<int>(Health().maxHealthPoint())));
    EXPECT_LT(FlatDistance(PlayerScript::Instance()->Body()->Position(), Find("Ward Bed Spot")->Position()), 0.5f);
    EXPECT_LT(Money(), money) << "fined";
    WaitForPicture(driver);  // the loading screen slides away
    driver.Screenshot(fmt::format("ch2-alley-hospital-{}", testing::PrintToString(GetParam())));

    player.LeaveHospital();
    driver.WaitUntil("the player is free in the town", [] { return HasTheHandsBack() && IsFadeOver(); });
    EXPECT_EQ(PartOne()->CurrQuestID(), "Story2-11");
    EXPECT_TRUE(Find("Chapter 2/Follow Zone")->IsActive()) << "the chase waits";
    EXPECT_FALSE(Find("Chapter 2/Alley Fight")->IsActive());
}

// With the radio on and the baton in hand: the win fades out into the brother's flight, the radio comes back, and the
// step's reward is given once, also across a restart.
TEST_P(ChapterTwo, WinningTheAlleyFightPlaysTheNextCutsceneOnceAndBringsTheRadioBack) {
    StartAt(11);
    ASSERT_TRUE(Game().bgm3D->IsPlaying()) << "the radio plays from the morning";
    WalkIntoTheFight(kAlleyLookout, kAlley, "Chapter 2/Follow Zone", "Story2-13",
                     "ch2-alley-fight-start-" + testing::PrintToString(GetParam()));
    EXPECT_FALSE(Game().bgm3D->IsPlaying()) << "the fight's music takes over";
    const auto story = PartOne();
    int cutscenes = 0;
    story->timelineQ13.OnTimelineStarts.Add(Unowned([&] { ++cutscenes; }));
    const float money = Money();

    player.FightBosses("Chapter 2/Alley Fight");
    ASSERT_TRUE(story->bossQ13->IsDead());
    driver.Screenshot("ch2-alley-boss-down-" + testing::PrintToString(GetParam()));
    driver.WaitUntil("the next cutscene plays", InCutscene, 5);
    driver.WaitUntil(
        "the step is done", [] { return Quests::Claimed("Story2-13"); }, 20);
    driver.WaitUntil(
        "the picture is back", [] { return !InCutscene(); }, 5);
    player.ClaimRewards();
    EXPECT_EQ(cutscenes, 1);
    EXPECT_EQ(story->CurrQuestID(), "Story2-14");
    EXPECT_TRUE(Game().bgm3D->IsPlaying()) << "the radio is back";
    EXPECT_FALSE(Find("Chapter 2/Alley Fight")->IsActive());
    EXPECT_EQ(Money(), money + 40000);
    driver.Screenshot("ch2-alley-after-" + testing::PrintToString(GetParam()));

    SaveAndRestart();
    EXPECT_EQ(Money(), money + 40000) << "given once";
    EXPECT_EQ(PartOne()->CurrQuestID(), "Story2-14");
    EXPECT_TRUE(Find("Chapter 2/Darto")->IsActive()) << "Pak Darto waits in the alley";
}

// The game is left in the middle of the fight, and taken up again at the chase, with nothing of the fight staged.
TEST_P(ChapterTwo, AGameLeftMidFightStartsAgainAtTheChase) {
    StartAt(11);
    WalkIntoTheFight(kAlleyLookout, kAlley, "Chapter 2/Follow Zone", "Story2-13",
                     "ch2-alley-left-" + testing::PrintToString(GetParam()));
    EXPECT_TRUE(Quests::Claimed("Story2-12")) << "saved as it was claimed";
    RestartGame();
    EXPECT_EQ(PartOne()->CurrQuestID(), "Story2-11");
    for (const char* step : {"Story2-11", "Story2-12", "Story2-13"}) EXPECT_FALSE(Started(step)) << step;
    EXPECT_TRUE(Find("Chapter 2/Follow Zone")->IsActive());
    EXPECT_FALSE(Find("Chapter 2/Alley Fight")->IsActive());
    EXPECT_TRUE(Find("Tracked Region")->IsActiveSelf()) << "the tracked step shows, as out of a fight";
}

// One brother down and struck again changes nothing; the second ends the fight with one fade and one cutscene.
TEST_P(ChapterTwo, AtTheGarageOnlyTheSecondBrotherEndsTheFight) {
    StartAt(32);
    const auto story = PartTwo();
    ASSERT_EQ(story->CurrQuestID(), "Story2-32");
    WalkIntoTheFight(kGarageLookout, kGarage, "Chapter 2 Part 2/Garage Zone", "Story2-34",
                     "ch2-garage-fight-" + testing::PrintToString(GetParam()));
    int cutscenes = 0, ends = 0;
    story->timelineQ34.OnTimelineStarts.Add(Unowned([&] { ++cutscenes; }));
    story->OnBossQ34Dies.Add(Unowned([&] { ++ends; }));

    ASSERT_TRUE(player.ChooseTool("Baton"));
    StrikeDown(story->bossQ34);
    // The body is struck again: nothing more comes of it.
    driver.LookAt(story->bossQ34->Object());
    driver.Press("Main Interact Held Pickable");
    player.AwaitHands();
    driver.Wait(2);  // nothing may come of it meanwhile
    EXPECT_EQ(story->BossDiesCount(), 1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(InCutscene());
    driver.Screenshot("ch2-garage-one-down-" + testing::PrintToString(GetParam()));

    StrikeDown(story->boss2Q34);
    driver.WaitUntil("the next cutscene plays", InCutscene, 5);
    driver.WaitUntil(
        "the fight's step is done", [] { return Quests::Claimed("Story2-34"); }, 20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cutscenes, 1);
    driver.WaitUntil(
        "the brothers have gone", [] { return Quests::Claimed("Story2-35") && !InCutscene(); }, 30);
    driver.WaitUntil("the player is free", [] { return HasTheHandsBack() && IsFadeOver(); });
    driver.Screenshot("ch2-garage-after-" + testing::PrintToString(GetParam()));
    EXPECT_FALSE(Find("Chapter 2 Part 2/Garage Fights")->IsActive());
}

// With their entrance and the stand-off skipped, the two brothers beat the player, who wakes in the ward; the garage
// waits with both of them back on their feet.
TEST_P(ChapterTwo, LosingAtTheGarageSendsTheStoryBackToTheGarage) {
    StartAt(32);
    const auto story = PartTwo();
    WalkIntoTheFight(kGarageLookout, kGarage, "Chapter 2 Part 2/Garage Zone", "Story2-34",
                     "ch2-garage-lost-" + testing::PrintToString(GetParam()), true);
    EXPECT_EQ(skipped, 2) << "the brothers' entrance and the stand-off";
    EXPECT_TRUE(Quests::Claimed("Story2-33")) << "the skipped stand-off is done";
    player.GetKnockedOut();
    for (const char* step : {"Story2-32", "Story2-33", "Story2-34"}) EXPECT_FALSE(Started(step)) << step;
    EXPECT_EQ(story->CurrQuestID(), "Story2-32");
    for (const auto& [boss, start] : {std::pair{story->bossQ34, story->bossBossFightQ34Pos},
                                      std::pair{story->boss2Q34, story->boss2BossFightQ34Pos}}) {
        EXPECT_EQ(boss->Health(), boss->MaxHealth());
        EXPECT_LT(FlatDistance(boss->Object()->Position(), start->Position()), 0.1f);
    }
    player.AwaitTheWard();
    player.LeaveHospital();
    driver.WaitUntil("the player is free in the town", [] { return HasTheHandsBack() && IsFadeOver(); });
    EXPECT_EQ(PartTwo()->CurrQuestID(), "Story2-32");
    EXPECT_TRUE(Find("Chapter 2 Part 2/Garage Zone")->IsActive());
    EXPECT_TRUE(Find("Chapter 2 Part 2/Scooters")->IsActive()) << "the brothers are still about";
}

INSTANTIATE_TEST_SUITE_P(, ChapterTwo, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
