#include <fmt/format.h>

#include "engine/animation/Timeline.h"
#include "engine/data/Resources.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/save/OfflineDataManager.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// Chapter 1 played by keys and mouse, and by the gamepad alone.
class ChapterOne : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    std::string Name(std::string_view what) const {
        return fmt::format("ch1-{}-{}", what, testing::PrintToString(GetParam()));
    }

    // Waits for the line, lets it be written out, and goes on past it.
    static void Next(Driver& driver, std::string_view line) {
        driver.WaitForText(line, 12);
        driver.WaitUntil("the line is written out", [] { return IsLineShown() && IsViewSettled(); });
        driver.Press("Interact");
    }

    static bool InCutscene() { return GameInputManager::Instance()->IsInTimelineCutscene(); }

    // Through the lines of a talk, to the end.
    static void ReadThrough(Driver& driver, std::string_view lastLine) {
        Next(driver, lastLine);
        driver.WaitUntil(
            "the talk is over", [] { return !PlayerScript::Instance()->PlayerActionsDisabled(); }, 10);
    }
};

// The first day done, the chapter waits for the second morning; then its corner is marked, and walking into it plays
// the stool's cutscene. Watched or skipped, it ends once, with Pak Darto's greeting and the step claimed.
TEST_P(ChapterOne, OpensOnTheSecondDayAndItsFirstCutsceneEndsAlikeWatchedOrSkipped) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        Restart();
        std::filesystem::remove_all(DataFolder());
        Restart();
        StartGame({.day = 1});
        Stallkeeper player(*this, GetParam());
        Driver& driver = player.driver;
        const Ref<SceneObject> zone = Find("Chapter 1/Darto Corner/Open/Zone");
        EXPECT_FALSE(zone->IsActive()) << "not on the first day";
        EXPECT_TRUE(QuestManager::TrackedID(QuestType::MainQuest).empty());

        PassNight();
        EXPECT_EQ(Ledger::Day(), 2);
        EXPECT_TRUE(zone->IsActive());
        EXPECT_EQ(QuestManager::TrackedID(QuestType::MainQuest), "Story1-1");

        const auto story = Find<StoryCh1SceneInstance>("Chapter 1");
        int finishes = 0;
        story->timelineQ1.OnTimelineFinished.Add(story, [&] { ++finishes; });
        const Vec3 corner = Find("Chapter 1/Darto Corner")->Position();
        if (!skip) {
            // The lane behind the stall, as the journal leads there.
            driver.WalkTo(corner, 3);
            driver.LookAt(corner);
            driver.Screenshot(Name("corner"));
        }
        driver.WalkTo(corner, 0.4f);
        driver.WaitUntil("the cutscene plays", InCutscene, 3);
        if (!skip) {
            // Pak Darto's greeting follows from its black.
            player.WatchCutscene(
                [&](std::string_view moment) { driver.Screenshot(Name(fmt::format("q1-{}", moment))); }, true);
        } else {
            driver.Wait(3);  // the skip comes a while into it
            driver.Press("Skip Timeline");
        }
        driver.WaitForText("Twenty years I have sat on this stool", 12);
        EXPECT_FALSE(InCutscene());
        EXPECT_TRUE(Quests::Claimed("Story1-1"));
        EXPECT_FALSE(zone->IsActive());
        driver.WaitUntil("the greeting is written out", [] { return IsLineShown() && IsViewSettled(); });
        if (!skip) driver.Screenshot(Name("darto-greeting"));
        Next(driver, "Twenty years I have sat on this stool");
        Next(driver, "Retired postman");

        // The greeting leads into the next cutscene, the tasting.
        driver.WaitUntil("the tasting plays", InCutscene, 4);
        EXPECT_EQ(QuestManager::TrackedID(QuestType::MainQuest), "Story1-2");
        // As long as the first would have played on had it not been skipped, and more.
        driver.WaitUntil(
            "the tasting is over", [] { return !InCutscene(); }, 15);
        EXPECT_EQ(finishes, 1) << "the skip and the end signal finish it once between them";
        Next(driver, "Good. Honest. Hot.");
        driver.WaitForText("it is not Mbah Karto's", 8);
        driver.WaitUntil("the verdict is written out", [] { return IsLineShown() && IsViewSettled(); });
        driver.Screenshot(Name("darto-verdict"));
        ReadThrough(driver, "it is not Mbah Karto's");
        EXPECT_TRUE(Quests::Claimed("Story1-2"));
        EXPECT_TRUE(Find("Chapter 1/Bibi")->IsActive()) << "Auntie Ratna waits to be asked";
    }
}

// The whole chapter by keys and mouse, from its first morning to its picture: each talk, zone, cutscene and the
// notebook, as the journal leads there.
class ChapterOneThrough : public DayTest {
protected:
    static bool InCutscene() { return GameInputManager::Instance()->IsInTimelineCutscene(); }

    // Each sees through all that it sets going: cutscenes, the talks that follow them, and rewards.
    void TalkTo(std::string_view path) {
        player.TalkTo(Find(path));
        player.SeeStoryThrough();
    }

    void WalkInto(std::string_view path) {
        player.WalkInto(Find(path));
        player.SeeStoryThrough();
    }

    void ExpectClaimed(int step) { EXPECT_TRUE(Quests::Claimed(fmt::format("Story1-{}", step))) << step; }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

TEST_F(ChapterOneThrough, FromTheStoolBehindTheStallToTheChapterPicture) {
    StartGame({.day = 2});
    WalkInto("Chapter 1/Darto Corner");
    ExpectClaimed(2);
    TalkTo("Chapter 1/Bibi");
    TalkTo("Chapter 1/Darto");
    TalkTo("Chapter 1/Hasan");
    EXPECT_TRUE(Find("Chapter 1/Open Shop")->IsActive());
    TalkTo("Chapter 1/Ucok");
    EXPECT_FALSE(Find("Neighbour")->IsActive()) << "Somad has left his chatter for the story";
    TalkTo("Chapter 1/Somad");
    EXPECT_TRUE(Find("Neighbour")->IsActive());
    TalkTo("Chapter 1/Bibi");
    WalkInto("Chapter 1/Shop Front");
    WalkInto("Chapter 1/Pond Bank");
    ExpectClaimed(11);
    TalkTo("Chapter 1/Bibi");
    TalkTo("Chapter 1/Darto");
    TalkTo("Chapter 1/Somad");
    ExpectClaimed(14);

    PassNight();
    ExpectClaimed(15);
    player.SeeStoryThrough();  // its reward
    WalkInto("Chapter 1 Part 2/Stall Front");
    EXPECT_TRUE(Find("Chapter 1 Part 2/Tin Box")->IsActive());
    TalkTo("Chapter 1 Part 2/Bibi");
    TalkTo("Chapter 1 Part 2/Darto");
    const Ref<SceneObject> notebook = Find("Chapter 1 Part 2/Notebook");
    driver.WalkTo(notebook, 0.8f);
    driver.LookAt(notebook);
    driver.Press("Interact");
    player.SeeStoryThrough();
    ExpectClaimed(19);
    TalkTo("Chapter 1 Part 2/Bibi");
    EXPECT_FALSE(Find("Chapter 1 Part 2/Tin Box")->IsActive());
    TalkTo("Chapter 1 Part 2/Somad");
    TalkTo("Chapter 1 Part 2/Hasan");
    TalkTo("Chapter 1 Part 2/Ucok");
    WalkInto("Chapter 1 Part 2/Water Edge");
    ExpectClaimed(25);
    ExpectClaimed(26);
    EXPECT_TRUE(Find("Chapter 1 Part 2/Tasting")->IsActive());
    TalkTo("Chapter 1 Part 2/Darto");
    ExpectClaimed(27);
    player.TalkTo(Find("Chapter 1 Part 2/Bibi"));
    driver.WaitForText("Chapter 1 complete", 6);
    ExpectClaimed(28);
    driver.WaitUntil(
        "the picture fades", [] { return !InCutscene(); }, 12);
    driver.WaitUntil("the player is free", [] { return HasTheHandsBack() && IsFadeOver(); });
    driver.Screenshot("ch1-after-the-chapter");
    EXPECT_FALSE(Find("Chapter 1 Part 2/Recipe")->IsActive());
    EXPECT_FALSE(Find("Chapter 1 Part 2/Drying Line")->IsActive());

    // The chapter stays over after a restart: nothing of it comes back.
    RestartGame();
    EXPECT_FALSE(Find("Chapter 1/Darto Corner/Open")->IsActive());
    EXPECT_FALSE(Find("Chapter 1 Part 2/Stall Front/Open")->IsActive());
    EXPECT_TRUE(Find("Chapter 1/Open Shop")->IsActive());
    EXPECT_FALSE(Find("Chapter 1 Part 2/Drying Line")->IsActive());
}

// The last talk of the chapter ends in its picture, and the player is let go once it has faded.
TEST_P(ChapterOne, EndsWithTheChapterPicture) {
    GameStart start{.day = 6};
    for (int step = 1; step <= 27; ++step) start.claimed.push_back(fmt::format("Story1-{}", step));
    StartGame(start);
    Driver driver(*this, GetParam());
    const Ref<SceneObject> bibi = Find("Chapter 1 Part 2/Bibi");
    ASSERT_TRUE(bibi->IsActive());
    int finished = 0;
    const auto story = Find<StoryCh1Pt2SceneInstance>("Chapter 1 Part 2");
    story->OnChCompleteFinished.Add(story, [&] { ++finished; });

    driver.WalkTo(bibi, 0.8f);
    driver.LookAt(bibi->FindChild("Eyes"));
    driver.Screenshot(Name("bibi-before"));
    driver.Press("Interact");
    driver.WaitForText("Father would have liked you", 6);
    driver.WaitUntil("her thanks are written out", [] { return IsLineShown() && IsViewSettled(); });
    driver.Screenshot(Name("bibi-thanks"));
    Next(driver, "Father would have liked you");
    Next(driver, "written it down at last");
    Next(driver, "shiny shoes");

    driver.WaitForText("Chapter 1 complete", 6);
    WaitForPicture(driver);
    driver.Screenshot(Name("complete"));
    EXPECT_TRUE(InCutscene());
    EXPECT_TRUE(Quests::Claimed("Story1-28"));
    const auto body = PlayerScript::Instance()->Body();
    const Vec3 stood = body->Position();
    driver.Walk({0, 1}, 0.5f);
    EXPECT_LT(FlatDistance(body->Position(), stood), 0.05f) << "held while the picture shows";
    driver.WaitUntil(
        "the picture fades", [&] { return finished > 0; }, 10);
    EXPECT_TRUE(driver.WaitAtMost(3, [&] { return !driver.SeesText("Chapter 1 complete") && !InCutscene(); }))
        << "the picture has gone";
    driver.Walk({0, 1}, 0.5f);
    EXPECT_GT(FlatDistance(body->Position(), stood), 0.3f) << "free again";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bibi->IsActive());
}

INSTANTIATE_TEST_SUITE_P(, ChapterOne, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
