#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/UiQueries.h"
#include "game/quests/Quests.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

struct Sitting {
    Scheme scheme;
    Language language;
    int answer;             // given at every choice
    std::string_view name;  // of the pictures
    std::string_view testName;
};

// The whole of chapter 2 played through by the player, from the first morning that finds it open to Bram's
// challenge: every line of its talks, and the first and the last picture of each cutscene, in each language.
class ChapterTwoPictures : public GameTest, public testing::WithParamInterface<Sitting> {
protected:
    void SetUp() override {
        const Sitting sitting = GetParam();
        std::vector<std::string> claimed;
        for (int step = 1; step <= 28; ++step) claimed.push_back(fmt::format("Story1-{}", step));
        StartGame({.money = 50000,
                   .rank = 3,
                   .claimed = claimed,
                   .tipsRead = {OneTimePopUpTypeEnum::ToolPentungan},
                   .prepare = [&](OfflineDataManager& save) { save.languageUsed = sitting.language; }});
        player.onSight = [this](std::string_view what) { Picture(what); };
        Find("Thugs")->SetActive(false);  // the street's thugs are met elsewhere
    }

    void Picture(std::string_view what) {
        const std::string name = fmt::format("ch2{}-{:02}-{}-{}", GetParam().name, Step(), picture++, what);
        driver.ExpectNoTextCutOff(name);
        driver.Screenshot(name);
    }

    // The number of the step that is under way.
    static int Step() {
        for (int step = 1; step <= 37; ++step) {
            if (!Quests::Claimed(fmt::format("Story2-{}", step))) return step;
        }
        return 38;
    }

    void Talk(const std::string& who) {
        player.TalkTo(Find(who), GetParam().answer);
        AfterStep();
    }

    // Until it has played to its end: its first picture once the fade has shown it, and its last before the fade out.
    void Watch(std::string_view name) {
        player.WatchCutscene([&](std::string_view moment) { Picture(fmt::format("{}-{}", name, moment)); });
        driver.WaitUntil("the view is back", [] { return IsViewSettled() && IsFadeOver(); });
        AfterStep();
    }

    void Into(const std::string& zone) { player.WalkInto(Find(zone)); }

    // The tool wheel is read in English by the test player, so the baton is taken out in English. The fight is
    // pictured once it is in hand, back in the sitting's language so that the HUD reads as the player's does, and the
    // win in the frame in which the last boss falls, before the fade to black that follows has darkened it.
    void Fight(std::string_view arena) {
        Save().SetLanguageUsed(Language::English);
        bool won = false;
        const auto pictures = player.onSight;
        player.onSight = [&](std::string_view what) {
            if (what == "fight") {
                Save().SetLanguageUsed(GetParam().language);
                driver.WaitForStillTexts();
            }
            if (what == "won") {
                won = true;
                EXPECT_LT(FadeDarkness(), 0.05f) << "the win is pictured before the fade darkens it";
            }
            Picture(what);
        };
        try {
            player.FightBosses(Find(arena));
        } catch (const DriverError&) {
            player.onSight = pictures;
            Picture("lost");
            throw;
        }
        player.onSight = pictures;
        EXPECT_TRUE(won) << "the last blow is pictured";
    }

    void PutAwayBaton() {
        Save().SetLanguageUsed(Language::English);
        player.PutAwayTool();
        Save().SetLanguageUsed(GetParam().language);
    }

    void AfterStep() {
        if (driver.WaitAtMost(1.5f, [] { return static_cast<bool>(Scenes::FindObject("Claim Rewards")); })) {
            player.ClaimRewards();
        }
    }

    Stallkeeper player{*this, GetParam().scheme};
    Driver& driver = player.driver;
    int picture = 0;
};

TEST_P(ChapterTwoPictures, TheChapterIsPlayedToItsEndAndEveryLineFits) {
    const auto one = StoryReferenceManager::Instance()->GetStoryInstance<StoryCh2Pt1SceneInstance>();
    const auto two = StoryReferenceManager::Instance()->GetStoryInstance<StoryCh2Pt2SceneInstance>();
    ASSERT_EQ(one->CurrQuestID(), "Story2-1");
    Picture("opened");

    Talk("Chapter 2/Darto");
    Talk("Chapter 2/Bram");
    Talk("Chapter 2/Bibi");
    Watch("q4");
    Talk("Chapter 2/Somad");
    Watch("q6");
    Talk("Chapter 2/Hasan");
    Watch("q8");
    Talk("Chapter 2/Bibi");
    Talk("Chapter 2/Darto");
    Into("Chapter 2/Follow Zone");
    Watch("q11");
    Watch("q12");
    Fight("Chapter 2/Alley Fight");
    Watch("q13");
    PutAwayBaton();
    Talk("Chapter 2/Darto");
    Into("Chapter 2/Folder Zone");
    Watch("q15");
    Talk("Chapter 2/Bibi");
    Talk("Chapter 2/Darto");
    Talk("Chapter 2/Hasan");
    for (int bed = 0; bed < 2 && !Quests::Claimed("Story2-19"); ++bed) {
        driver.Use("Bed");
        driver.WaitAtMost(4, [] { return Quests::Claimed("Story2-19"); });
    }
    driver.WaitUntil("part 1 is done", [] { return Quests::Claimed("Story2-19"); });
    driver.WaitUntil("the view is back", [] { return IsViewSettled() && IsFadeOver(); });
    AfterStep();
    ASSERT_EQ(two->CurrQuestID(), "Story2-20");

    Talk("Chapter 2 Part 2/Hasan");
    Talk("Chapter 2 Part 2/Bram");
    Talk("Chapter 2 Part 2/Somad");
    Talk("Chapter 2 Part 2/Darto");
    Talk("Chapter 2 Part 2/Bibi");
    Into("Chapter 2 Part 2/Graveyard Zone");
    Watch("q25");
    Talk("Chapter 2 Part 2/Bibi");
    driver.Use("Chapter 2 Part 2/Karto Grave");
    Watch("q28");
    Talk("Chapter 2 Part 2/Hasan");
    Into("Chapter 2 Part 2/Petition Zone");
    Watch("q30");
    Talk("Chapter 2 Part 2/Darto");
    Into("Chapter 2 Part 2/Garage Zone");
    Watch("q32");
    Watch("q33");
    Fight("Chapter 2 Part 2/Garage Fights");
    Watch("q34");
    Watch("q35");
    PutAwayBaton();
    Talk("Chapter 2 Part 2/Bibi");
    Watch("q36");
    Watch("q37");
    EXPECT_TRUE(Quests::Claimed("Story2-37"));
    EXPECT_EQ(two->CurrQuestID(), "");
    Picture("done");
}

INSTANTIATE_TEST_SUITE_P(
    Sittings, ChapterTwoPictures,
    testing::Values(Sitting{Scheme::KeyboardAndMouse, Language::English, 0, "", "KeyboardInEnglish"},
                    Sitting{Scheme::Gamepad, Language::Indonesia, 1, "-id", "GamepadInIndonesian"},
                    Sitting{Scheme::KeyboardAndMouse, Language::Melayu, 1, "-ms", "KeyboardInMalay"}),
    [](const auto& info) { return std::string(info.param.testName); });

}  // namespace
}  // namespace pundo
