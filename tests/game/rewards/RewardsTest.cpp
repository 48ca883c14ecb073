/*
 * Covers how rewards are granted, shown and claimed, how achievements are reported, and when
 * adverts show and pay. Many checks rest on two shared states, the time scale and whether a UI
 * panel is open, since claim screens and adverts must hand both back as they found them. The claim
 * screen only shows rewards, while ReceiveReward grants them. Adverts are asked for through
 * VelmarindoAdsManager and watched through Services::Adverts(), with counters in the callbacks
 * telling which end was reached.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/services/Services.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/MobileAchievementManager.h"
#include "game/items/ItemSaveData.h"
#include "game/items/interaction/kinds/GenericInteractOnlyOneTimeScript.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/quests/core/QuestManager.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/rewards/claim/ClaimRewardScript.h"
#include "game/rewards/shops/GenericShopLootboxScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Rewards = GameTest;
using Achievements = GameTest;
using Adverts = GameTest;

// Receives one table of rewards in a row and then checks each balance, so the indexes used further
// down follow the table's order.
TEST_F(Rewards, EachKindGrantsItsOwnThing) {
    using enum RewardTypeEnum;
    StartGame();
    const RewardData rewards[] = {{Lp, 5000},           {FortuneTicket, 2},         {StoreXp, 10},
                                  {CustBoost, 3},       {Item, 0, "pisang-goreng"}, {Item, 3.7f, "nasi-bungkus"},
                                  {Item, 1, "unknown"}, {Wardrobe, 1, "unknown"}};
    // The unknown item and the unknown wardrobe piece are received as well: an id that is not
    // found must neither stop the loop nor add anything.
    for (const RewardData& reward : rewards) reward.ReceiveReward();
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(Money(MoneyType::Ticket), 2);
    // The rank stands at 20 after a reward of 10, while the card below still reads 10 XP, so the
    // figure on a card is not the gain in rank.
    EXPECT_EQ(BusinessTierSystem::Instance()->CurrXp(), 20);
    EXPECT_EQ(Game().boostCustToken, 0);
    EXPECT_EQ(rewards[0].nameFinal(), "Lp5.000");
    EXPECT_EQ(rewards[2].nameFinal(), "10 XP");
    // An unknown wardrobe piece counts as not claimable, though receiving it above did no harm.
    EXPECT_FALSE(rewards[7].IsRewardClaimable());
    // Saving puts the live bag into the list that is counted next. The amounts 0 and 3.7 make four
    // entries together, all of them whole.
    Save().SaveAllData();
    EXPECT_EQ(Save().Part<ItemsSaved>().globalBagItemsList.size(), 4u);
}

TEST_F(Rewards, TheClaimScreenHoldsTheGameAndResetsItsCards) {
    using enum RewardTypeEnum;
    StartGame();
    Driver driver(*this);
    const auto screens = GameUIScreensManager::Instance();
    // The second call comes before the first is claimed. The first card must still be there, and a
    // single tap must close the screen for both.
    ClaimRewardScript::Show({{Lp, 12345}});
    ClaimRewardScript::Show({{Crystal, 777}});
    driver.WaitForText("12.345");
    EXPECT_EQ(Time::Scale(), 0);
    driver.Tap("Claim Rewards");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GameInputManager::Instance()->IsInUIPanel());
    // Nothing was received, only shown, so the balance has not moved.
    EXPECT_EQ(Money(), 0);

    // With the pause screen underneath, claiming must go back to a stopped game, not set the scale
    // to 1.
    screens->OpenPauseScreen();
    ClaimRewardScript::Show({{SiLambat, 12345, "nasi-bungkus"}});
    driver.WaitForText("Nasi bungkus");
    // This reward has the same amount as the first card but is shown by its name alone. The number
    // would appear if the card showed its amount or kept its old text.
    EXPECT_FALSE(driver.SeesText("12.345"));
    driver.Tap("Claim Rewards");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(GameInputManager::Instance()->IsInUIPanel());
}

// Every card is named in the player's words, the rank's points too. A reward mostly comes after a tip or a talk, which
// the page key closes; that key claims it as well, and shows as much.
TEST_F(Rewards, TheCardsAreNamedInWordsAndThePageKeyClaimsThem) {
    using enum RewardTypeEnum;
    StartGame();
    Driver driver(*this);
    ClaimRewardScript::Show({{Lp, 12345}, {StoreXp, 40}});
    driver.WaitForText("Rank XP");
    EXPECT_FALSE(driver.SeesText("StoreXp"));
    // The key is pressed only when the button has stopped moving, so the test does not depend on
    // how far it has slid in.
    driver.WaitUntil(
        "the claim button is at rest", [this] { return IsAtRest(Find("Claim Rewards")); }, 2);
    EXPECT_TRUE(Find("Claim Rewards/Key")->IsActive());
    driver.PressControl(Key::E);
    // The panel closes some frames after the press, and the time scale is read only after that.
    EXPECT_TRUE(driver.WaitAtMost(1, [] { return !GameInputManager::Instance()->IsInUIPanel(); }));
    EXPECT_EQ(Time::Scale(), 1);
}

// Uses the parcel twice, with the claim in between, and expects one payment of 10.
TEST_F(Rewards, APrizeIsGivenOnceAndShownOnTheClaimScreen) {
    StartGame();
    Driver driver(*this);
    const auto prize = Find("Wall Parcel")->Get<GenericInteractOnlyOneTimeScript>();
    const float before = Money(MoneyType::BuildingMaterial);
    // Switched on by hand and given a moment before it is used, so the test does not rest on how
    // the scene left it.
    prize->SetActive(true);
    StepSeconds(0.1f);
    prize->Execute();
    driver.WaitForText("You received");
    EXPECT_EQ(Time::Scale(), 0);
    driver.Tap("Claim Rewards");
    prize->Execute();
    // A second prize would have opened the claim screen again and stopped time, so a scale of 1
    // shows that the second use did nothing.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Money(MoneyType::BuildingMaterial), before + 10);
}

// A shop panel with tabs shows one page at a time, the first one on opening, even when no tab was chosen before.
TEST_F(Rewards, ATabbedShopPanelShowsThePageOfItsTab) {
    // TabSelected is already 0 while both pages are off. Opening must therefore show page A even
    // though the chosen tab does not change.
    const auto shop = Build<UIShopScript>(R"(
- name: Shop
  active: false
  UIShopScript: {TabSelected: 0, tabButtons: [./Tab A, ./Tab B], rightPanel: [./Page A, ./Page B]}
  children:
    - {name: Tab A, UITabButton: {}}
    - {name: Tab B, UITabButton: {}}
    - {name: Page A, active: false}
    - {name: Page B, active: false})");
    // Joins the names of all the pages that are on. Two at once would read "Page APage B" and none
    // would be empty, so one comparison catches both.
    const auto shown = [&] {
        std::string pages;
        for (const char* page : {"Page A", "Page B"})
            if (shop->Object()->FindChild(page)->IsActiveSelf()) pages += page;
        return pages;
    };
    shop->OpenMenu();
    EXPECT_TRUE(shop->Object()->IsActiveSelf());
    EXPECT_EQ(shown(), "Page A");
    shop->SwitchTab(1);
    EXPECT_EQ(shown(), "Page B");
    shop->SwitchTab(1);
    EXPECT_EQ(shown(), "Page B") << "the tab that is open stays open";
    shop->SwitchTab(0);
    EXPECT_EQ(shown(), "Page A");
}

// Goes from counting to reporting to claiming, with a restart in between that also ends the
// sign-in.
TEST_F(Achievements, AreReportedOnceWhenSignedInAndClaimedEvenWhenNot) {
    StartGame();
    // Counted before the sign-in, and not enough to complete anything that is reported.
    Ledger::AddAchievement(AchievementGroup::RegulerCustomer, 13);
    MobileAchievementManager::Instance()->SignInPlayer();
    ASSERT_TRUE(WaitUntil([] { return Services::Achievements().IsSignedIn(); }));
    // The second selfie comes when the achievement is already complete, and must not unlock it
    // again; the log is counted for that.
    for (int i = 0; i < 2; ++i) Ledger::AddAchievement(AchievementGroup::TakeSelfie);
    StepSeconds(1);
    EXPECT_EQ(Services::Achievements().ReportedProgress("ach-customers"), 0);
    EXPECT_EQ(Services::Achievements().ReportedProgress("ach-selfie"), 100);
    EXPECT_EQ(std::ranges::count(Logged(), "Achievement ach-selfie unlocked!"), 1);

    SaveAndRestart();
    // From here on the service is signed out, so claims have to work from the game's own save.
    ASSERT_FALSE(Services::Achievements().IsSignedIn());
    Driver driver(*this);
    const auto screens = GameUIScreensManager::Instance();
    screens->OpenScreen(screens->Screen("uiAchievement"), true);
    driver.WaitForText("10/10");
    // The 13 customers from before the restart are still counted.
    EXPECT_TRUE(driver.SeesText("13/250"));
    driver.Tap("ach-customers/Goals/Goal/Claim");
    driver.Tap("ach-selfie/Goals/Goal/Claim");
    EXPECT_TRUE(driver.SeesText("1 / "));
    // The eye takes the selfie achievement out of the list and leaves the customers, who still
    // have a goal ahead.
    driver.Tap("Eye");
    EXPECT_FALSE(Find("ach-selfie")->IsActive());
    EXPECT_TRUE(Find("ach-customers")->IsActive());

    // The test asks for no save before this restart, so the claims must have been saved when they
    // were made.
    RestartGame();
    EXPECT_EQ(Money(MoneyType::Crystal), 10);
    EXPECT_TRUE(AchievementManager::Instance()->IsAchievementClaimed("ach-customers"));
}

// First skips an advert, then lets one run to its end, all with the pause screen open.
TEST_F(Adverts, ARewardedOnePaysOnlyWhenWatchedEvenOverAPausedScreen) {
    StartGame();
    Driver driver(*this);
    GameUIScreensManager::Instance()->OpenPauseScreen();
    int paid = 0;
    int failed = 0;
    // Two counters show which callback ran and how often. Compared as a pair, they also catch an
    // advert that both pays and fails.
    const auto offer = [&] {
        VelmarindoAdsManager::Instance()->ShowRewarded(Unowned([&] { ++paid; }), Unowned([&] { ++failed; }));
    };
    const auto isReady = [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); };

    driver.WaitUntil("an advert is loaded", isReady);
    offer();
    driver.Tap("SkipAdvert");
    // Waiting for the next advert also gives the skipped one time to report its failure.
    driver.WaitUntil("the next is loaded", isReady);
    EXPECT_EQ(std::pair(paid, failed), std::pair(0, 1));
    EXPECT_EQ(notices, std::vector<std::string>{"ad-fail"});

    offer();
    // A second press fails at once, and leaves the first its reward.
    VelmarindoAdsManager::Instance()->ShowRewarded(Unowned([&] { paid += 100; }));
    // No other advert is ready until the first has run out. Had the refused press paid, the count
    // would be 101, not 1.
    driver.WaitUntil("it has been watched", isReady);
    EXPECT_EQ(std::pair(paid, failed), std::pair(1, 1));
    // The pause screen is still open, so the end of an advert must not set time going again.
    EXPECT_EQ(Time::Scale(), 0);
}

// Writes each series of calls as a string, A for an advert shown and a dot for none, so that the
// pacing can be read at a glance.
TEST_F(Adverts, InterstitialsArePacedAndSpareTheTutorial) {
    StartGame();
    const auto adverts = VelmarindoAdsManager::Instance();
    const auto pattern = [&](AdType moment, int calls) {
        std::string shown;
        int closed = 0;
        // Runs one round more than there are calls. The last one only waits for an advert to be
        // ready, so whatever follows does not start without one.
        for (int i = 0; i <= calls; ++i) {
            EXPECT_TRUE(WaitUntil([&] { return adverts->IsInterstitialAdvertisementReady(); }));
            if (i == calls) break;
            adverts->ShowInterstitial(moment, Unowned([&] { ++closed; }));
            shown += Services::Adverts().IsShowing() ? 'A' : '.';
            // Called after every request, shown or not, so no advert is left open for the next
            // round.
            Services::Adverts().Skip();
        }
        // The closing callback must run even when no advert was due, or the game would wait for it
        // forever.
        EXPECT_EQ(closed, calls);
        return shown;
    };
    // Every third call shows one.
    EXPECT_EQ(pattern(AdType::InterstitialMinigameBasket, 6), "..A..A");
    EXPECT_EQ(pattern(AdType::InterstitialClaimReward, 1), ".");
    EXPECT_EQ(pattern(AdType::InterstitialExitPC, 6), "......");
    BusinessStatTrackingSystem::Instance()->SetTotalStat(BusinessStatTypeEnum::CurrentDay, 11);
    // On the starting day six exits from the PC showed nothing; on day 11 the sixth does.
    EXPECT_EQ(pattern(AdType::InterstitialExitPC, 6), ".....A");

    QuestManager::Instance()->isInTutorial = true;
    EXPECT_EQ(pattern(AdType::InterstitialNextDay, 1), ".");
    // Raised by hand, as when the player comes back to the window. During the tutorial this shows
    // no advert, and once it is over the same event does.
    Application::OnFocusChanged().Raise(true);
    EXPECT_FALSE(Services::Adverts().IsShowing());

    QuestManager::Instance()->isInTutorial = false;
    Application::OnFocusChanged().Raise(true);
    EXPECT_TRUE(Services::Adverts().IsShowing());
}

// A fixture of its own, since a suite with parameters cannot share its name with the TEST_F
// adverts above.
class AdvertCard : public GameTest, public testing::WithParamInterface<Scheme> {};

// Shown while the player walks the town, the card frees the cursor for its button, and gives the controls back after.
TEST_P(AdvertCard, ItsButtonIsReachedByEveryDevice) {
    StartGame();
    Driver driver(*this, GetParam());
    int paid = 0;
    int failed = 0;
    driver.WaitUntil("an advert is loaded", [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); });
    // Without a locked cursor at the start, finding it free later would prove nothing about the
    // card.
    ASSERT_TRUE(World<Input>().IsCursorLocked());
    VelmarindoAdsManager::Instance()->ShowRewarded(Unowned([&] { ++paid; }), Unowned([&] { ++failed; }));
    // The wait's own result is not used; the check after it reports a cursor that stayed locked.
    driver.WaitAtMost(1, [] { return !World<Input>().IsCursorLocked(); });
    EXPECT_FALSE(World<Input>().IsCursorLocked());
    driver.Tap("SkipAdvert");
    // Ends on either callback, so a wrong payment shows up in the pair below and not as a wait
    // that ran out.
    driver.WaitAtMost(1, [&] { return paid + failed > 0; });
    EXPECT_EQ(std::pair(paid, failed), std::pair(0, 1)) << "skipped before its end";
    EXPECT_FALSE(Services::Adverts().IsShowing());
    EXPECT_TRUE(World<Input>().IsCursorLocked());
    EXPECT_FALSE(PlayerScript::Existing()->IsCursorEnabled());
}

INSTANTIATE_TEST_SUITE_P(, AdvertCard, testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
