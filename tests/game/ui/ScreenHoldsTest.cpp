#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/data/ProjectFolder.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/claim/ClaimRewardScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/UIUtilityManager.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

class ScreenHoldsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        screens = GameUIScreensManager::Instance();
        pause = StandInScreen("{id: pausePanel, pauses: true}");
    }

    static UIUtilityManager& Windows() { return *UIUtilityManager::Instance(); }
    // Whether the escape key opens the pause panel now; closed again at once when it does.
    bool EscapePauses() {
        screens->OpenPauseScreen();
        const bool paused = screens->IsCurrent("pausePanel");
        if (paused) screens->CloseCurrOpenedScreen();
        return paused;
    }

    Ref<GameUIScreensManager> screens;
    Ref<OpenClosePopUp> pause;
};

// Three holders, each of the pause and escape or of one of them, let go in each of the six orders: the game stands
// until the last hold of the pause goes, and escape pauses again only once the last hold of escape has gone.
TEST_F(ScreenHoldsTest, NestedHoldsLetGoInAnyOrderAndOnlyTheLastGivesTimeAndEscapeBack) {
    struct Holder {
        std::string name;
        bool pause;
        bool escape;
    };
    const std::array<Holder, 3> holders{{{"station", false, true}, {"window", true, true}, {"claim", true, false}}};
    std::array<int, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(fmt::format("released in the order {}, {}, {}", order[0], order[1], order[2]));
        for (const Holder& holder : holders) {
            if (holder.pause) ScreenHolds::HoldPause(holder.name);
            if (holder.escape) ScreenHolds::HoldEscape(holder.name);
            // A second hold under one name is let go by the same one release.
            if (holder.pause) ScreenHolds::HoldPause(holder.name);
        }
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(EscapePauses());
        std::vector<const Holder*> left{&holders[0], &holders[1], &holders[2]};
        for (const int index : order) {
            const Holder& holder = holders[index];
            ScreenHolds::ReleasePause(holder.name);
            ScreenHolds::ReleaseEscape(holder.name);
            std::erase(left, &holder);
            const bool paused = std::ranges::any_of(left, [](const Holder* other) { return other->pause; });
            const bool escapeHeld = std::ranges::any_of(left, [](const Holder* other) { return other->escape; });
            EXPECT_EQ(Time::Scale(), paused ? 0 : 1) << "after " << holder.name;
            EXPECT_EQ(ScreenHolds::IsEscapeHeld(), escapeHeld) << "after " << holder.name;
            EXPECT_EQ(EscapePauses(), !escapeHeld) << "after " << holder.name;
            Step();
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// A cutscene beneath a pausing screen runs time until it lets go; a scale that something else set while nothing
// held the pause is left to it.
TEST_F(ScreenHoldsTest, TimeRunsBeneathThePauseForACutsceneAndAForeignScaleIsKept) {
    screens->OpenPauseScreen();
    ScreenHolds::HoldTimeRunning("crates");
    EXPECT_EQ(Time::Scale(), 1);
    ScreenHolds::HoldPause("window");
    ScreenHolds::ReleasePause("window");
    EXPECT_EQ(Time::Scale(), 1) << "the cutscene still runs";
    ScreenHolds::ReleaseTimeRunning("crates");
    EXPECT_EQ(Time::Scale(), 0) << "back in the paused screen";
    screens->CloseCurrOpenedScreen();
    EXPECT_EQ(Time::Scale(), 1);

    Time::SetScale(0.5f);
    ScreenHolds::ReleasePause("nobody");
    ScreenHolds::ReleaseTimeRunning("nobody");
    EXPECT_EQ(Time::Scale(), 0.5f) << "a slowdown keeps its own scale";
}

// Two windows that pause, one over the other: the one beneath keeps the game still and escape held when the one
// above closes.
TEST_F(ScreenHoldsTest, AWindowThatClosesOverAnotherLeavesTheOtherPaused) {
    Windows().ShowPopUpWindow(PopUpWindowTypeEnum::Notice, {{.contentStringID = "popup-error"}}, {}, true);
    Windows().ShowWarningQuestion("popup-in-shift-main-menu-warning-desc", {});
    Windows().ClosePopUpWindow2Btns();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(ScreenHolds::IsEscapeHeld());
    Windows().ClosePopUpWindow();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(EscapePauses());
}

// A window over a screen that does not pause itself but lies over the pause panel, and a claim over the pause
// panel: each gives the pause back to the panel as it goes.
TEST_F(ScreenHoldsTest, AWindowOrAClaimOverThePausePanelLeavesThePanelsPause) {
    StandInScreen("{id: pausePanelPage, over: PausePanel}");
    screens->OpenPauseScreen();
    ASSERT_TRUE(screens->Open("pausePanelPage"));
    Windows().ShowWarningQuestion("popup-in-shift-main-menu-warning-desc", {});
    EXPECT_EQ(Time::Scale(), 0);
    Windows().ClosePopUpWindow2Btns();
    EXPECT_EQ(Time::Scale(), 0) << "the pause panel lies beneath";
    screens->CloseCurrOpenedScreen();
    ASSERT_TRUE(screens->IsCurrent("pausePanel"));
    EXPECT_EQ(Time::Scale(), 0);

    const auto claim = screens->Screen<ClaimRewardScript>("claimRewardScreen");
    ASSERT_TRUE(claim);
    claim->Present({{RewardTypeEnum::Lp, 100}});
    claim->Claim();
    EXPECT_EQ(Time::Scale(), 0) << "the pause panel still pauses";
    screens->CloseCurrOpenedScreen();
    EXPECT_EQ(Time::Scale(), 1);

    claim->Present({{RewardTypeEnum::Lp, 100}});
    EXPECT_EQ(Time::Scale(), 0);
    claim->Claim();
    EXPECT_EQ(Time::Scale(), 1) << "over nothing, the game runs again";
}

// A station that holds escape keeps it held when a window over it closes.
TEST_F(ScreenHoldsTest, AWindowOverAStationLeavesTheStationsEscapeHeld) {
    ScreenHolds::HoldEscape("broth table");
    Windows().ShowWarningQuestion("popup-in-shift-main-menu-warning-desc", {}, false);
    Windows().ClosePopUpWindow2Btns();
    EXPECT_TRUE(ScreenHolds::IsEscapeHeld());
    EXPECT_FALSE(EscapePauses());
    ScreenHolds::ReleaseEscape("broth table");
    EXPECT_TRUE(EscapePauses());
}

// The files under src/ whose text holds the word, as paths under src/.
std::set<std::string> SourcesNaming(std::string_view word) {
    const auto root = ProjectFolder() / "src";
    std::set<std::string> naming;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        if (text.str().find(word) != std::string::npos) {
            naming.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return naming;
}

// The holds are the only say over the time scale for what shows over the game, and over escape: besides them, the
// scale is set only by the slowdown, by a load and by the main menu, none of which shows over the game, and no flag
// of escape is left to write.
TEST(ScreenHoldsSources, NothingButTheHoldsSetsTheTimeScaleForAScreenOrHoldsEscape) {
    const std::set<std::string> scaleSetters{
        "engine/core/Time.cpp", "game/ui/ScreenHolds.cpp", "game/combat/buffs/SlowMotionManager.cpp",
        "game/framework/scenes/SceneLoadManager.cpp", "game/framework/menu/MainMenuManager.cpp"};
    EXPECT_EQ(SourcesNaming("Time::SetScale("), scaleSetters);
    EXPECT_EQ(SourcesNaming("isEscapeDisabled"), std::set<std::string>{});
}

}  // namespace
}  // namespace pundo
