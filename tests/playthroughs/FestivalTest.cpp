#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/UiGroup.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/Localize.h"
#include "game/quests/Quests.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/HeardSounds.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

std::vector<std::string> Steps(int first, int last) {
    std::vector<std::string> steps;
    for (int step = first; step <= last; ++step) steps.push_back(fmt::format("Story3-{}", step));
    return steps;
}

// Chapter 3 played as a player plays it: the talks, the places and the cutscenes of both parts.
class Festival : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    // The shops' tips are read once, long before the festival.
    void Complete(GameStart& start) override {
        DayTest::Complete(start);
        start.tipsRead.insert(start.tipsRead.end(),
                              {OneTimePopUpTypeEnum::TokoBuku, OneTimePopUpTypeEnum::TokoPakaian});
    }

    // The day's street thugs are met in tests of their own. The screen's fade is watched throughout.
    void Arrange(const GameStart& start) override {
        DayTest::Arrange(start);
        Find("Thugs")->SetActive(false);
        WatchTheFade();
    }

    void TearDown() override {
        afterEachFrame = nullptr;
        EXPECT_THAT(fadeFaults, testing::IsEmpty()) << "a fade cut short by another flashes the picture";
        DayTest::TearDown();
    }

    // A fade that another cuts into goes on from where the screen is: the picture never flashes whole from half-black.
    void WatchTheFade() {
        const Ref<UiGroup> fade = UIUtilityManager::Instance()->Object()->FindChild("Fade")->Get<UiGroup>();
        afterEachFrame = [this, fade, last = 0.0f]() mutable {
            const float alpha = fade && fade->Object()->IsActive() ? fade->Alpha() : 0;  // gone with a restart
            if (last - alpha > 0.25f) {
                fadeFaults.push_back(fmt::format("jumps from {:.2f} to {:.2f} after {}", last, alpha, LastDone()));
            }
            last = alpha;
        };
    }

    static std::string LastDone() {
        for (int step = 26; step > 0; --step) {
            if (Done(step)) return fmt::format("Story3-{}", step);
        }
        return "the start";
    }

    static bool InTimeline() { return GameInputManager::Instance()->IsInTimelineCutscene(); }
    static bool Done(int step) { return Quests::Claimed(fmt::format("Story3-{}", step)); }

    // Walks up to the character of the chapter's part, hears them out, and takes what the step gives.
    void Talk(std::string_view part, std::string_view who, int step, bool reward = false) {
        PictureLines(fmt::format("{}-{}", step, who));
        player.TalkTo(fmt::format("{}/{}", part, who), answer);
        player.onSight = [](std::string_view) {};
        if (reward) player.ClaimRewards();
        driver.WaitUntil(
            fmt::format("step {} is done", step), [&] { return Done(step); }, 5);
    }

    // Into a place of the chapter, until that step is done.
    void Enter(const std::string& zone, int step) {
        driver.WaitUntil(
            fmt::format("{} is there", zone), [&] { return Find(zone)->IsActive(); }, 5);
        player.WalkInto(zone);
        driver.WaitUntil(
            fmt::format("step {} is done", step), [&] { return Done(step); }, 5);
    }

    void Watch(std::string_view picture, bool another = false) { player.WatchCutscene(Picture(picture), another); }

    // The pad's pictures are named apart from the keys'.
    std::string Picture(std::string_view name) const {
        return fmt::format("festival{}-{}", GetParam() == Scheme::Gamepad ? "-pad" : "", name);
    }

    void PictureLines(std::string_view name) {
        int line = 0;
        player.onSight = [this, name, line](std::string_view what) mutable {
            if (what == "line") driver.Screenshot(Picture(fmt::format("{}-{}", name, ++line)));
        };
    }

    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
    int answer = 0;
    std::vector<std::string> fadeFaults;
};

TEST_P(Festival, PartOneGathersWhatMbahKartoCookedWith) {
    StartGame({.money = 10000, .rank = 6, .claimed = {"Story2-37"}});
    ASSERT_TRUE(Find("Chapter 3/Bibi")->IsActive()) << "out at once on a load past chapter 2 at the chapter's rank";
    Save().SetLanguageUsed(Language::Melayu);  // the longest words, and then the other language
    Talk("Chapter 3", "Bibi", 1);
    Talk("Chapter 3", "Hasan", 2);
    Talk("Chapter 3", "Darto", 3);
    EXPECT_TRUE(Find("Chapter 3/Market Coop")->IsActive());
    Talk("Chapter 3", "Teruk", 4);
    answer = 1;
    Talk("Chapter 3", "Bram", 5);
    answer = 0;
    Talk("Chapter 3", "Teruk", 6, true);
    Save().SetLanguageUsed(Language::Indonesia);
    Talk("Chapter 3", "Bibi", 7, true);
    EXPECT_FALSE(Find("Chapter 3/Market Coop")->IsActive());
    EXPECT_TRUE(Find("Chapter 3/Stall Chicken Basket")->IsActive());
    Talk("Chapter 3", "Darto", 8);
    Talk("Chapter 3", "Sari", 9);
    Enter("Chapter 3/Shallot Zone", 10);
    Watch("shallots");
    Enter("Chapter 3/Galangal Zone", 11);
    Watch("galangal");
    driver.Use("Chapter 3/Bibi/Talk");
    PictureLines("12-Bibi");
    player.Listen();
    Watch("first-pot");
    player.ClaimRewards();
    EXPECT_TRUE(Done(12)) << "at the end of the first pot";
    EXPECT_FALSE(Find("Chapter 3/Shallot Stall")->IsActiveSelf());
    EXPECT_FALSE(Find("Chapter 3 Part 2/Festival Ground")->IsActive()) << "part 2 waits for the morning";

    PassNight();
    EXPECT_TRUE(Find("Chapter 3 Part 2/Festival Ground")->IsActive());
    EXPECT_TRUE(QuestManager::Instance()->GetQuestChain("Story3-13")->IsFirstQuestAvailable());
}

// Part 2 up to the festival's morning: the entry form, the judge, Bram's truck, the rehearsal, Bu Sari's ladle, the
// dress code, and a night's sleep.
TEST_P(Festival, PartTwoGetsTheStallReadyForTheFestival) {
    StartGame({.money = 10000, .rank = 6, .claimed = Steps(1, 12)});
    ASSERT_TRUE(Find("Chapter 3 Part 2/Festival Ground")->IsActive());
    Save().SetLanguageUsed(Language::Indonesia);
    driver.sprint = true;
    driver.Use("Chapter 3 Part 2/Festival Ground/Festival Tent/Form");
    PictureLines("13-Hasan");
    player.Listen();
    driver.WaitUntil(
        "step 13 is done", [] { return Done(13); }, 5);
    EXPECT_FALSE(Find("Chapter 3 Part 2/Festival Ground/Festival Tent/Desk Hasan")->IsActiveSelf());
    Talk("Chapter 3 Part 2", "Laras", 14);
    Talk("Chapter 3 Part 2", "Bram", 15);
    Watch("truck");
    Talk("Chapter 3 Part 2", "Bibi", 16, true);
    Enter("Chapter 3 Part 2/Rehearsal Zone", 17);
    Watch("rehearsal");
    Save().SetLanguageUsed(Language::Melayu);
    Talk("Chapter 3 Part 2", "Sari", 18);
    Watch("ladle");
    EXPECT_TRUE(Find("Chapter 3 Part 2/Festival Ground/Festival Bunting")->IsActive());
    Talk("Chapter 3 Part 2", "Hasan", 19);
    Talk("Chapter 3 Part 2", "Ucok", 20);

    // To bed, in the back room.
    driver.WalkTo(Vec3(-4.3f, 0, 16.4f), 0.4f);
    driver.Use("Bed");
    driver.WaitUntil(
        "the night before has passed", [] { return Done(21); }, 10);
    driver.WaitUntil(
        "the hands are back", [] { return !GameInputManager::Instance()->IsInCutscene(); }, 5);
    driver.WaitUntil("the morning is in view", [] { return HasTheHandsBack() && IsFadeOver(); });
    Talk("Chapter 3 Part 2", "Bibi", 22);
    EXPECT_FALSE(Find("Chapter 3 Part 2/Festival Ground/Festival Bunting")->IsActive());
    EXPECT_TRUE(Find("Chapter 3 Part 2/Festival Crowd")->IsActive());
    EXPECT_TRUE(Find("Chapter 3 Part 2/Gate Zone")->IsActive());
}

// The contestants' gate refuses any other costume, and the cook-off runs on to the end of the story.
TEST_P(Festival, TheGateLetsInOnlyTheWeddingGuestAndTheStoryEndsOnTheStage) {
    StartGame({.money = 600000, .rank = 6, .claimed = Steps(1, 22)});
    const std::string gate = "Chapter 3 Part 2/Gate Zone";
    ASSERT_TRUE(Find(gate)->IsActive());
    const HeardSounds heard;
    driver.sprint = true;
    driver.WalkTo(gate, 0.3f);
    driver.WaitForText("Wedding Guest costume", 5);
    driver.WaitUntil("the notice has slid into place", HaveNoticesFadedIn);
    driver.Screenshot(Picture("wrong-costume"));
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_FALSE(Done(23));
    EXPECT_TRUE(Find(gate)->IsActive()) << "it may be tried again";

    // The costume, bought at the clothes shop and put on at the wardrobe.
    player.BuyClothes("costume-festive");
    EXPECT_TRUE(PlayerSkinManager::Instance()->IsSkinUnlocked("costume-festive"));
    player.onSight = [this](std::string_view what) {
        if (what == "wardrobe") ScreenshotInEveryLanguage(driver, Picture("wardrobe"));
    };
    player.Wear("costume-festive");

    Enter(gate, 23);
    EXPECT_EQ(heard.Count("Duck Fail"), 1) << "let in without a word";
    Watch("lineup", true);
    // The cooking follows the line-up at once, from the same black, and is already under way when the line-up's end
    // is seen.
    driver.WaitUntil(
        "the cooking is shown", [] { return static_cast<bool>(Scenes::FindObject("CookingCutscene")); }, 5);
    const Ref<SceneObject> judgesSign = Find("Chapter 3 Part 2/Laras/Sign");
    EXPECT_FALSE(judgesSign->IsActive()) << "the judge looks on without the sign of her talk to come";
    Watch("cooking");
    EXPECT_TRUE(judgesSign->IsActive());
    Talk("Chapter 3 Part 2", "Laras", 24, true);
    Talk("Chapter 3 Part 2", "Bram", 25);

    // Up the stage's steps, where the winner is called.
    PictureLines("winner");
    player.WalkInto("Chapter 3 Part 2/Steps Zone");
    // The stage, as the winner is called.
    player.onSight = [this, lines = player.onSight, line = 0](std::string_view what) mutable {
        if (what == "line" && ++line == 1) ScreenshotInEveryLanguage(driver, Picture("stage"));
        lines(what);
    };
    player.Listen();
    player.onSight = [this](std::string_view what) {
        if (what == "story end") ScreenshotInEveryLanguage(driver, Picture("end"));
    };
    player.CloseTheStoryEnd();
    EXPECT_TRUE(Done(26));
    EXPECT_FALSE(Find("Chapter 3 Part 2/Festival Crowd")->IsActiveSelf());

    SaveAndRestart();
    EXPECT_TRUE(Find("Chapter 3 Part 2/Festival Ground")->IsActive()) << "the ground stays, with its pennants";
    EXPECT_TRUE(Find("Chapter 3 Part 2/Festival Ground/Festival Pennants")->IsActive());
    EXPECT_FALSE(Find("Chapter 3 Part 2/Festival Crowd")->IsActiveSelf());
    EXPECT_FALSE(Find("Chapter 3 Part 2/Bram")->IsActiveSelf());
}

// Once by keys and the mouse, once by the pad alone.
INSTANTIATE_TEST_SUITE_P(, Festival, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

using FestivalByPad = Festival;

// The same gate by the gamepad: refused in the player's own clothes, let in in the Wedding Guest.
TEST_P(FestivalByPad, TheGateRefusesAnyOtherCostume) {
    StartGame({.rank = 6, .claimed = Steps(1, 22)});
    const std::string gate = "Chapter 3 Part 2/Gate Zone";
    ASSERT_TRUE(Find(gate)->IsActive());
    const HeardSounds heard;
    driver.WalkTo(gate, 0.3f);
    driver.WaitForText("Wedding Guest costume", 5);
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    driver.WaitUntil("the notice has slid into place", HaveNoticesFadedIn);
    driver.Screenshot(Picture("gate-refusal-english"));
    driver.Walk({0, -1}, 1.5f);
    EXPECT_FALSE(Done(23));
    // Each time, in each language; the same notice is not shown again while it is up.
    const auto refusal = [] { return Localize("ch3-wrong-skin-popup").substr(0, 16); };
    for (const auto& [language, name] : {std::pair(Language::Indonesia, "indonesian"), {Language::Melayu, "malay"}}) {
        const std::string shown = refusal();
        driver.WaitUntil("the notice has gone", [&] { return !driver.SeesText(shown); });
        Save().SetLanguageUsed(language);
        driver.WalkTo(gate, 0.3f);
        driver.WaitForText(refusal(), 5);
        driver.WaitUntil("the notice has slid into place", HaveNoticesFadedIn);
        driver.Screenshot(Picture(fmt::format("gate-refusal-{}", name)));
        driver.Walk({0, -1}, 1.5f);
    }
    Save().SetLanguageUsed(Language::English);
    EXPECT_EQ(heard.Count("Duck Fail"), 3);
    EXPECT_FALSE(Done(23));

    const auto skins = PlayerSkinManager::Instance();
    skins->GetEquippedSkinsData().SetEquippedSkin(
        PlayerSkinItemType::CostumeSet, Find<StoryCh3Pt2SceneInstance>("Chapter 3 Part 2")->playerSkinToCheck);
    Enter(gate, 23);
    Watch("lineup-pad");
}

INSTANTIATE_TEST_SUITE_P(, FestivalByPad, testing::Values(Scheme::Gamepad), testing::PrintToStringParamName());

// A game loaded at any step of the chapter finds that step where it was left: its person out to talk to, or its place
// to go into, and the guide on it.
struct StepShown {
    int step;
    const char* shown;  // the person or place of the step
};

class FestivalLoads : public DayTest, public testing::WithParamInterface<StepShown> {};

TEST_P(FestivalLoads, AtItsStepWithItsPersonOrPlaceOut) {
    const auto [step, shown] = GetParam();
    std::vector<std::string> claimed = Steps(1, step - 1);
    claimed.push_back("Story2-37");
    StartGame({.money = 10000, .day = 20, .rank = 7, .claimed = claimed});
    EXPECT_TRUE(Find(shown)->IsActive()) << shown;
    if (const auto talk = Find(shown)->FindChild("Talk")) {
        EXPECT_TRUE(talk->IsActive()) << "it may be talked to";
    }
    for (const char* zone : {"Chapter 3/Shallot Zone", "Chapter 3/Galangal Zone", "Chapter 3 Part 2/Rehearsal Zone",
                             "Chapter 3 Part 2/Gate Zone", "Chapter 3 Part 2/Steps Zone"}) {
        if (std::string_view(zone) == shown) continue;
        EXPECT_FALSE(Find(zone)->IsActive()) << zone << " waits for its own step";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , FestivalLoads,
    testing::Values(StepShown{1, "Chapter 3/Bibi"}, StepShown{2, "Chapter 3/Hasan"}, StepShown{3, "Chapter 3/Darto"},
                    StepShown{4, "Chapter 3/Teruk"}, StepShown{5, "Chapter 3/Bram"}, StepShown{6, "Chapter 3/Teruk"},
                    StepShown{7, "Chapter 3/Bibi"}, StepShown{8, "Chapter 3/Darto"}, StepShown{9, "Chapter 3/Sari"},
                    StepShown{10, "Chapter 3/Shallot Zone"}, StepShown{11, "Chapter 3/Galangal Zone"},
                    StepShown{12, "Chapter 3/Bibi"},
                    StepShown{13, "Chapter 3 Part 2/Festival Ground/Festival Tent/Form"},
                    StepShown{14, "Chapter 3 Part 2/Laras"}, StepShown{15, "Chapter 3 Part 2/Bram"},
                    StepShown{16, "Chapter 3 Part 2/Bibi"}, StepShown{17, "Chapter 3 Part 2/Rehearsal Zone"},
                    StepShown{18, "Chapter 3 Part 2/Sari"}, StepShown{19, "Chapter 3 Part 2/Hasan"},
                    StepShown{20, "Chapter 3 Part 2/Ucok"},
                    StepShown{21, "Chapter 3 Part 2/Festival Ground/Festival Bunting"},
                    StepShown{22, "Chapter 3 Part 2/Bibi"}, StepShown{23, "Chapter 3 Part 2/Gate Zone"},
                    StepShown{24, "Chapter 3 Part 2/Laras"}, StepShown{25, "Chapter 3 Part 2/Bram"},
                    StepShown{26, "Chapter 3 Part 2/Steps Zone"}),
    [](const auto& info) { return fmt::format("Step{}", info.param.step); });

}  // namespace
}  // namespace pundo
