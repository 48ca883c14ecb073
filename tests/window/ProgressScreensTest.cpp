/*
 * Brings progress screens and HUD panels into a known state, then checks what they show and
 * pictures them. The figures are put straight into the ledger, the warnings, the boss display or
 * the comment feed instead of being played for, and the screen is opened afterwards. A picture is
 * taken once things are at rest, and a screen that is opened again is first closed and waited for,
 * so that one case does not run into the next.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/combat/EnemyBossHealthDisplay.h"
#include "game/customers/CustomerCommentSystem.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/progression/rating/UIAppRating.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/claim/ClaimRewardScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/hud/GameHud.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using ProgressScreens = GameTest;

TEST_F(ProgressScreens, ShowTheirFiguresAndClose) {
    StartGame();
    Driver driver(*this);
    const auto screens = GameUIScreensManager::Instance();
    // Opens a screen, checks one text on it, pictures it and closes it by the key, as a player
    // would. The state behind the text has to be set before the call. At the end the screen's
    // object must be inactive as well, not merely reported as closed.
    const auto look = [&](Ref<IUIScreen> screen, const char* text, const char* picture) {
        screens->OpenScreen(screen, true);
        WaitForPicture(driver);
        EXPECT_TRUE(driver.SeesText(text)) << text;
        driver.Screenshot(picture);
        const auto closed = ScreenClosed();
        driver.Press("CloseMenu");
        driver.WaitUntil("the screen has closed", closed);
        EXPECT_FALSE(screen->sceneObject()->IsActive()) << picture;
    };

    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::PyromaniacLady);
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::CartOutOfStock);
    const auto boss = GameHud::Instance()->bossHealthHUD->Get<EnemyBossHealthDisplay>();
    boss->SetBossHP(120, "warning-Kunti");
    boss->UpdateBossHealthUI(45);
    boss->DisplayHealth();
    DayNightManager::Instance()->timeOfDay = 17.4f;
    // A miss here is recorded and the test goes on, so the picture is still taken and shows what
    // the bar read instead.
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return driver.SeesText("45/120"); }));
    WaitForPicture(driver);
    driver.Screenshot("progress-hud-at-dusk");
    look(screens->Screen("permanentPopupPanelScreen"), "Out of stock", "progress-warnings");

    // The text is compared with the whole sum, so this holds only while a new game starts with
    // nothing gained.
    Ledger::AddStat(BusinessStatTypeEnum::MoneyGained, 12'450'000);
    look(Find<IUIScreen>("Statistics Screen"), "Lp12.450.000", "progress-statistics");
    Ledger::AddAchievement(AchievementGroup::RegulerCustomer, 90);
    look(screens->Screen("uiAchievement"), "90/250", "progress-achievements");

    using enum RewardTypeEnum;
    ClaimRewardScript::Show({{Lp, 25000}, {Crystal, 5}, {StoreXp, 40}, {FortuneTicket, 2}, {Item, 1, "nasi-bungkus"}});
    // The wait for the picture is given no panel here and would also be content before the rewards
    // have come up, so the panel itself is awaited first.
    driver.WaitUntil("the rewards are shown", [] { return IsAtRest(Scenes::FindObject("Claim Rewards")); });
    WaitForPicture(driver);
    driver.Screenshot("progress-rewards");
}

// The warnings panel is as high as what stands: the all-clear line, one or two warnings with no empty sheet under them,
// and a long list that scrolls within the window's full height.
TEST_F(ProgressScreens, TheWarningsPanelIsAsHighAsItsWarnings) {
    StartGame();
    Driver driver(*this);
    const auto screens = GameUIScreensManager::Instance();
    const auto warnings = PermanentNotifyManager::Instance();
    using enum PermanentNotifID;
    const PermanentNotifID raised[] = {ThiefSpotted, PyromaniacLady, Lalat, Kunti, BowlThief, StockThief, ItemThief};
    // Each round takes away whatever warnings stand, those of the new game included, and raises
    // the first few of the list. The counts pick the three cases below: 0 for the all-clear, 1 and
    // 2 for a window that fits its rows, 7 for a list that overflows.
    for (const int count : {0, 1, 2, 7}) {
        while (warnings->NotifyCount() > 0) warnings->RemoveNotify(warnings->GetNotifyData().front().notifID);
        for (int i = 0; i < count; ++i) warnings->AddNotify(raised[i]);
        const auto panel = screens->Screen("permanentPopupPanelScreen");
        screens->OpenScreen(panel, true);
        WaitForPicture(driver);
        const std::string picture = fmt::format("progress-warnings-{}", count);
        InEveryLanguage([&](Language, const std::string& suffix) {
            // Another language can change the length and the wrapping of the rows, so the panel
            // has to settle again each time.
            WaitForPicture(driver);
            driver.Screenshot(picture + "-" + suffix);
            driver.ExpectNoTextCutOff(picture + "-" + suffix);
        });
        // Screen heights count upwards, so min.y is the lower edge of an area.
        const Area window = Find<Rect>("Warnings Screen/Window")->ScreenArea();
        const Area list = Find<Rect>("Warnings Screen/Window/Body/Standing")->ScreenArea();
        const Area rows = Find<Rect>("Warnings Screen/Window/Body/Standing/Content")->ScreenArea();
        if (count == 0) {
            EXPECT_TRUE(driver.SeesText("All is well.")) << picture;
            EXPECT_LT(window.Size().y, 300) << picture;
        } else if (count <= 2) {
            // The gap under the last row: with the window's edge at 100 and the rows' at 150 it is
            // 50 and passes, at 170 it is 70 and leaves an empty strip.
            EXPECT_LT(rows.min.y - window.min.y, 60) << picture << ": the window ends under the last row";
            EXPECT_GE(rows.min.y, window.min.y) << picture << ": and holds it";
        } else {
            EXPECT_LE(window.Size().y, 521) << picture;
            EXPECT_GT(list.min.y, window.min.y) << picture;
            // The rows must be clearly taller than the list that holds them: for a list of 400
            // they have to pass 440, or there would be little to scroll.
            EXPECT_GT(rows.Size().y, list.Size().y + 40) << picture << ": more warnings than the window shows";
        }
        const auto closed = ScreenClosed();
        driver.Press("CloseMenu");
        driver.WaitUntil("the warnings have closed", closed);
    }
}

TEST_F(ProgressScreens, TheMilestoneBoardOpensTheMemories) {
    StartGame();
    Driver driver(*this);
    driver.Use("Milestone Board");
    WaitForPicture(driver);
    // Tips are read before the picture, and the board is then given time to settle again.
    Stallkeeper(*this).ReadTips();
    WaitForPicture(driver);
    driver.Screenshot("progress-milestone-board");
    driver.Tap("Memories Button");
    WaitForPicture(driver);
    driver.Screenshot("progress-memories");
    driver.Tap("Next Memory");
    WaitForPicture(driver);
    driver.ExpectNoTextCutOff("progress-memories-next");
    driver.Screenshot("progress-memories-next");
}

TEST_F(ProgressScreens, TheRatingAppListsOnlyCommentsItCanRead) {
    StartGame();
    Driver driver(*this);
    const auto feed = Build<CustomerCommentSystem>(R"(
      CustomerCommentSystem:
        customerNameID: [warning-Tuyul]
        commentContainer: [{commentType: FlyComplaint, ratingType: BadRating, commentStringID: [warning-Lalat-desc]}])");
    using enum CommentType;
    // Four saved comments, of which one can be read. The feed above has one name and one text,
    // both for FlyComplaint, so an index of -1 or 1 points outside the lists, and TuyulComplaint
    // has no texts at all. The app must leave those three out and show a single row.
    feed->Load({{FlyComplaint, 0, 0}, {FlyComplaint, -1, 0}, {FlyComplaint, 0, 1}, {TuyulComplaint, 0, 0}});
    const auto rating = BusinessRatingSystem::Instance();
    rating->IncreaseRating(rating->StarMilestoneList().at(2) * 0.7f);

    const auto app = Build<UIAppRating>("{template: Rating/App, name: Tested App, Canvas: {order: 200}}");
    const auto rowCount = [&] { return app->Object()->GetAllInChildren<UIRatingCommentEntry>().size(); };
    app->OpenMenu();
    EXPECT_EQ(rowCount(), 1u);
    // The feed is emptied and gets one new comment while the app stays open. Two rows would mean
    // that the old one was left standing, and none that the new one was not picked up.
    feed->Load({});
    feed->TrackCustomerComment(FlyComplaint);
    driver.Wait(0.5f);
    EXPECT_EQ(rowCount(), 1u);
    driver.Screenshot("progress-rating-app");
    app->OpenStarGuideWindow();
    driver.WaitForText("Satisfied customers");
}

}  // namespace
}  // namespace pundo
