#include <fmt/format.h>

#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "playthroughs/long/errands/ChapterOne.h"
#include "playthroughs/long/errands/ChapterThree.h"
#include "playthroughs/long/errands/ChapterTwo.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The long playthrough's chapters, each from the morning that opens it, as the run offers them: each morning the
// chapter is due, it is played as far as the day allows, and the night leads on.
class StoryErrands : public DayTest {
protected:
    void PlayMornings(StoryChapter& chapter, int mornings) {
        for (int morning = 0; morning < mornings && !chapter.Finished(); ++morning) {
            SCOPED_TRACE(fmt::format("morning {} at {}", morning + 1, chapter.Current()));
            ASSERT_TRUE(chapter.Due());
            std::string done;
            try {
                done = chapter.Run(player);
            } catch (const DriverError& error) {
                driver.Screenshot(fmt::format("story-errand-failure-{}", chapter.Name()));
                FAIL() << chapter.Current() << ": " << error.what();
            }
            EXPECT_FALSE(done.empty());
            EXPECT_FALSE(chapter.Due()) << "it stops only where the day holds nothing more";
            EXPECT_TRUE(PlayerScript::Instance()->CanHandsAct()) << "hands free, and no screen open";
            EXPECT_LT(FlatDistance(PlayerScript::Instance()->Body()->Position(), Find("Open Sign")->Position()), 3)
                << "back at the stall";
            PassNight();
            // The reward of the step that the night ends.
            player.SeeStoryThrough();
        }
        EXPECT_TRUE(chapter.Finished()) << chapter.Current();
    }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

TEST_F(StoryErrands, ChapterOneIsPlayedOnTheSecondMorningAndTheNext) {
    StartGame({.day = 2});
    ChapterOne chapter;
    EXPECT_EQ(chapter.Current(), "Story1-1");
    PlayMornings(chapter, 2);
    EXPECT_TRUE(Quests::Claimed("Story1-28"));
}

TEST_F(StoryErrands, ChapterTwoLosesTheAlleyFightOnceAndWinsItOnTheNextTry) {
    std::vector<std::string> claimed;
    for (int step = 1; step <= 28; ++step) claimed.push_back(fmt::format("Story1-{}", step));
    StartGame({.money = 50000, .rank = 3, .claimed = claimed, .tipsRead = {OneTimePopUpTypeEnum::ToolPentungan}});
    Find("Thugs")->SetActive(false);  // the street's thugs are met elsewhere
    int wards = 0;
    // The lost fight's dead screen and the ward, in each language.
    player.onSight = [&](std::string_view what) {
        if (what != "knocked out" && what != "ward") return;
        wards += what == "ward";
        ScreenshotInEveryLanguage(driver, what == "ward" ? "ch2-alley-lost-ward" : "ch2-alley-lost-knocked-out");
    };
    ChapterTwo chapter;
    PlayMornings(chapter, 2);
    EXPECT_TRUE(Quests::Claimed("Story2-37"));
    EXPECT_EQ(wards, 1) << "the alley is lost once, and won on the next try";
    EXPECT_FALSE(ChapterThree().Due()) << "the festival waits for the sixth rank, whoever is about at the stall";
}

// The festival on three mornings: part 1, part 2 up to the night before the festival, and the festival itself, with
// the Wedding Guest costume bought from what the chapter paid, the clothes shop's tip read as it comes, and the
// street's thugs about.
TEST_F(StoryErrands, ChapterThreeBuysTheCostumeFromWhatItPaidAndEndsTheStory) {
    StartGame({.money = 100000, .rank = 6, .claimed = {"Story2-37"}});
    ChapterThree chapter;
    EXPECT_EQ(chapter.Current(), "Story3-1");
    PlayMornings(chapter, 3);
    EXPECT_TRUE(Quests::Claimed("Story3-26"));
    EXPECT_TRUE(PlayerSkinManager::Instance()->IsSkinUnlocked("costume-festive"));
    EXPECT_EQ(Money(), 100000 + 80000 + 250000 + 250000 - 500000) << "the chapter's rewards, less the costume";
}

// Short of the costume's price and a day of stock, the festival waits at the gate and asks the careful player to keep
// the price aside; once it is bought, nothing more.
TEST_F(StoryErrands, TheFestivalWaitsForTheCostumeMoneyAndAsksForItToBeKeptAside) {
    std::vector<std::string> claimed;
    for (int step = 1; step <= 22; ++step) claimed.push_back(fmt::format("Story3-{}", step));
    StartGame({.money = 550000, .rank = 6, .claimed = claimed});
    ChapterThree chapter;
    EXPECT_EQ(chapter.Current(), "Story3-23");
    EXPECT_FALSE(chapter.Due());
    EXPECT_EQ(chapter.Pledged(), 500000);
    Game().AddCurrency(MoneyType::Lp, 50000);
    ASSERT_TRUE(chapter.Due());
    EXPECT_EQ(chapter.Run(player), "chapter 3 Story3-23 to Story3-26, bought costume-festive");
    EXPECT_EQ(chapter.Pledged(), 0);
    EXPECT_TRUE(chapter.Finished());
}

}  // namespace
}  // namespace pundo
