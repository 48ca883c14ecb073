#include <fmt/format.h>

#include "game/framework/GameInputManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/core/QuestManager.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"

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
        driver.Wait(2.5f);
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
        Driver driver(*this, GetParam());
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
        driver.WalkTo(Find("Chapter 1/Darto Corner")->Position(), 0.4f);
        driver.WaitUntil("the cutscene plays", InCutscene, 3);
        if (!skip) {
            driver.WaitForText("An old man comes down the lane", 4);
            driver.Wait(2.5f);
            driver.Screenshot(Name("q1-first"));
            driver.WaitForText("where it has stood for twenty years", 8);
            driver.Wait(2);
            driver.Screenshot(Name("q1-last"));
        } else {
            driver.Wait(3);
            driver.Press("Skip Timeline");
        }
        driver.WaitForText("Twenty years I have sat on this stool", 12);
        EXPECT_FALSE(InCutscene());
        EXPECT_TRUE(Quests::Claimed("Story1-1"));
        EXPECT_FALSE(zone->IsActive());
        driver.Wait(1.5f);
        if (!skip) driver.Screenshot(Name("darto-greeting"));
        Next(driver, "Twenty years I have sat on this stool");
        Next(driver, "Retired postman");

        // The greeting leads into the next cutscene, the tasting.
        driver.WaitUntil("the tasting plays", InCutscene, 4);
        EXPECT_EQ(QuestManager::TrackedID(QuestType::MainQuest), "Story1-2");
        driver.Wait(12);
        EXPECT_EQ(finishes, 1) << "the skip and the end signal finish it once between them";
        Next(driver, "Good. Honest. Hot.");
        driver.WaitForText("it is not Mbah Karto's", 8);
        driver.Wait(1);
        driver.Screenshot(Name("darto-verdict"));
        ReadThrough(driver, "it is not Mbah Karto's");
        EXPECT_TRUE(Quests::Claimed("Story1-2"));
        EXPECT_TRUE(Find("Chapter 1/Bibi")->IsActive()) << "Auntie Ratna waits to be asked";
    }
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
    driver.Wait(1);
    driver.Screenshot(Name("bibi-thanks"));
    Next(driver, "Father would have liked you");
    Next(driver, "written it down at last");
    Next(driver, "shiny shoes");

    driver.WaitForText("Chapter 1 complete", 6);
    driver.Wait(1.5f);
    driver.Screenshot(Name("complete"));
    EXPECT_TRUE(InCutscene());
    EXPECT_TRUE(Quests::Claimed("Story1-28"));
    const auto body = PlayerScript::Instance()->Body();
    const Vec3 stood = body->Position();
    driver.Walk({0, 1}, 0.5f);
    EXPECT_LT(FlatDistance(body->Position(), stood), 0.05f) << "held while the picture shows";
    driver.WaitUntil(
        "the picture fades", [&] { return finished > 0; }, 10);
    driver.Wait(1.5f);
    EXPECT_FALSE(driver.SeesText("Chapter 1 complete"));
    EXPECT_FALSE(InCutscene());
    driver.Walk({0, 1}, 0.5f);
    EXPECT_GT(FlatDistance(body->Position(), stood), 0.3f) << "free again";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bibi->IsActive());
}

INSTANTIATE_TEST_SUITE_P(, ChapterOne, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
