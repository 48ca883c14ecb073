/*
 * Plays the paid adverts, the advert present, the magic fridge and the exclusive store in a
 * running game, then restarts from the save to see what was kept. Tests with a Driver or
 * Stallkeeper press controls as a player would, while the present and the fridge are called
 * directly and moved on with Step or StepSeconds. The day is shared through the CurrentDay
 * statistic, which SetDay writes before the present is told to look or the clock starts a day.
 * Objects met after a restart are found afresh, since the earlier references belong to the game
 * that ended.
 */
#include "engine/core/Lists.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/framework/GameManager.h"
#include "game/progression/level/RatingManager.h"
#include "game/rewards/exclusive/ExclusiveStoreUIScript.h"
#include "game/rewards/exclusive/NewItemNotifier.h"
#include "game/rewards/fridge/KulkasAjaib.h"
#include "game/rewards/offers/AdvertOffers.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/ItemsTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class Offers : public ItemsTest {
protected:
    // Past the lesson on the PC's shops, whose blocker would cover the desktop.
    void Complete(GameStart& start) override {
        // Added in front of what the start already lists, so claims a test asked for itself are
        // kept.
        start.claimed.insert(start.claimed.begin(), {"tutor-beli-kursi-1", "tutor-beli-kursi-2"});
    }

    static bool AdvertReady() { return Services::Adverts().CanShow(AdvertKind::Rewarded); }

    // Writes the statistic alone: the clock does not move and no day change is raised. A test must
    // follow it with CheckCurrentDaySetActive or StartANewDay before it looks at the present.
    static void SetDay(int day) {
        BusinessStatTrackingSystem::Instance()->SetTotalStat(BusinessStatTypeEnum::CurrentDay, static_cast<float>(day));
    }

    // The path must lead to an object with a Text, as neither lookup is checked here.
    std::string Shown(std::string_view path) { return Find(path)->Get<Text>()->GetText(); }
};

// Kept apart from Offers because googletest does not let TEST_F and TEST_P share one suite; only
// the advert money is worth a run for each scheme.
class OffersBy : public Offers, public testing::WithParamInterface<Scheme> {};

// By keys and by pad, on the PC's advert app.
TEST_P(OffersBy, AdvertMoneyGrowsEverySixthAdvertAndAnUnfinishedOnePaysNothing) {
    StartGame();
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    // Part of every picture's name, so the runs for the two schemes do not write to the same one.
    const std::string scheme = testing::PrintToString(GetParam());
    player.UsePc();
    const Ref<SceneObject> app = player.OpenApp("Ads");
    // Readings, pictures and taps start once the window has stopped moving.
    driver.WaitUntil(
        "the advert app is at rest", [&] { return IsSettled(app); }, 3);
    const auto bar = Find("Ads Level/Bar")->Get<Slider>();
    EXPECT_EQ(Shown("Ads Level/Number"), "0");
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(Shown("Ads Pay/Amount"), "Lp152");
    driver.Screenshot("advert-money-" + scheme);

    float paid = 0;
    // Six full views at 152 each bring 912. The level rises on the sixth alone, so the rate stays
    // the same through the whole loop.
    for (int advert = 1; advert <= 6; ++advert) {
        // Each advert has to load anew, and pressing Watch before that would show none.
        driver.WaitUntil("an advert is loaded", AdvertReady, 30);
        driver.Tap("Ads App/Window/Body/Ads Body/Watch");
        driver.WaitUntil(
            "the advert is watched", [] { return !Services::Adverts().IsShowing(); }, 30);
        // Put in place before ClaimRewards runs. It pictures the first round only, as later rounds
        // would use the same name again.
        player.onSight = [&](std::string_view) {
            if (advert == 1) driver.Screenshot("advert-money-paid-" + scheme);
        };
        player.ClaimRewards();
        paid += 152;
        // The payment may land a few frames after the claim, hence the wait. Whole sums this small
        // are exact in a float, so == is enough.
        EXPECT_TRUE(driver.WaitAtMost(1, [&] { return Money() == paid; })) << advert << ": " << Money();
        // Five watched adverts leave the bar at 0.8, not at 5/6 and not full; the sixth then
        // empties it.
        if (advert == 5) {
            EXPECT_FLOAT_EQ(bar->Value(), 0.8f) << "the bar stands at its fifth step";
        }
    }
    // The sixth view turns into a level: progress goes back to 0 and the next advert is worth 156
    // instead of 152.
    EXPECT_EQ(Save().adLevel, 1);
    EXPECT_EQ(Save().adProgress, 0);
    EXPECT_EQ(Shown("Ads Pay/Amount"), "Lp156");
    EXPECT_EQ(bar->Value(), 0);

    driver.WaitUntil("an advert is loaded", AdvertReady, 30);
    driver.Tap("Ads App/Window/Body/Ads Body/Watch");
    // Skip needs an advert on the screen, so the test waits for it to show before closing it.
    driver.WaitUntil(
        "the advert shows", [] { return Services::Adverts().IsShowing(); }, 1);
    Services::Adverts().Skip();
    driver.Wait(0.5f);  // the picture's moment, with the notice slid in
    // Only the last notice is compared, since the paid rounds may have left others before it.
    EXPECT_EQ(notices.back(), "ad-fail");
    EXPECT_EQ(Money(), paid) << "an advert closed early pays nothing";
    driver.Screenshot("advert-money-failed-" + scheme);

    SaveAndRestart();
    EXPECT_EQ(Save().adLevel, 1) << "the level is kept";
}

// The prefix is empty, so a test's name ends simply in the printed scheme. That printed name may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, OffersBy, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// Checks that an odd day hides the box and an even one shows it, and that the things it drops are
// saved where they lie.
TEST_F(Offers, ThePresentComesOnEvenDaysAndWhatItGivesStaysWhereItFell) {
    StartGame({.day = 7});
    const auto present = Find("Advert Present")->Get<AdsPresent>();
    SetDay(7);
    present->CheckCurrentDaySetActive();
    EXPECT_FALSE(Find("Advert Present/Box")->IsActiveSelf());
    SetDay(8);
    present->CheckCurrentDaySetActive();
    EXPECT_TRUE(Find("Advert Present/Box")->IsActiveSelf());

    // Things already on the ground are counted first, so only the present's own are measured.
    const int before = static_cast<int>(Store().GroundItems().size());
    present->SpawnRewardedAds();
    Step(3);
    EXPECT_FALSE(Find("Advert Present/Box")->IsActiveSelf());
    // The number given is not fixed, so it is measured here and the same number is expected after
    // the restart.
    const int spawned = static_cast<int>(Store().GroundItems().size()) - before;
    EXPECT_GE(spawned, 1) << "the first table always gives something";
    SaveAndRestart();
    // The saved things need time to come back, and counting at once could find too few.
    WaitForGroundItems();
    EXPECT_EQ(static_cast<int>(Store().GroundItems().size()), before + spawned)
        << "its things are there after a restart";
    EXPECT_FALSE(Find("Advert Present/Box")->IsActiveSelf()) << "claimed today, so still gone";
}

// A load raises the clock's day change, which is no new day: a present claimed today is not given again by a restart
// or by the load's day change, and the next morning lets it come again on the next even day.
TEST_F(Offers, AClaimedPresentIsNotGivenAgainAfterALoadAndComesBackOnTheNextEvenDay) {
    StartGame({.day = 8});
    // Both helpers look everything up on each call, so they work before and after the restart
    // alike.
    const auto box = [this] { return Find("Advert Present/Box")->IsActiveSelf(); };
    const auto claimed = [] {
        return Contains(OfflineDataManager::Instance()->genericSavedStringList,
                        std::string(AdsPresent::ADS_PRESENT_ID));
    };
    SetDay(8);
    Find("Advert Present")->Get<AdsPresent>()->CheckCurrentDaySetActive();
    // Asserted, because without a box to claim the rest of the test would prove nothing.
    ASSERT_TRUE(box());
    Find("Advert Present")->Get<AdsPresent>()->SpawnRewardedAds();
    Step(3);
    ASSERT_TRUE(claimed());

    SaveAndRestart();
    Step(3);
    // Taken again after the restart, as the earlier present is gone with the old game.
    const auto present = Find("Advert Present")->Get<AdsPresent>();
    const auto clock = DayNightManager::Instance();
    EXPECT_EQ(present->getCurrentDay(), 8);
    EXPECT_FALSE(box()) << "claimed today, so still gone after the restart";
    EXPECT_TRUE(claimed());
    int changes = 0;
    // A listener of the test's own proves that the day change really was raised. Without it, a
    // hidden box could just mean that nothing happened.
    clock->OnChangeDay.Add(present, [&] { ++changes; });
    clock->StartANewDay(true, clock->timeOfDay);  // as a load does
    EXPECT_EQ(changes, 1);
    present->CheckCurrentDaySetActive();
    EXPECT_FALSE(box()) << "the load's day change gives it not again";
    EXPECT_TRUE(claimed());

    SetDay(9);
    // The day is set before the clock starts it, because the present judges the day when the
    // change arrives. False marks a real new day, which drops the claim; true above did not.
    clock->StartANewDay(false, 0);
    EXPECT_FALSE(claimed()) << "a new day lets the claim go";
    EXPECT_FALSE(box()) << "an odd day";
    // The claim already went on day 9, so day 10 needs only to be even.
    SetDay(10);
    clock->StartANewDay(false, 0);
    EXPECT_TRUE(box()) << "the next even day";
}

TEST_F(Offers, TheMagicFridgeGivesOnceADayWhereverItStands) {
    StartGame({.day = 5});
    SetDay(5);
    const auto fridge = Build<KulkasAjaib>("{template: Items/Household/MagicFridge, at: [-2, 0, 11]}");
    // Called by hand, since the fridge is built straight into the scene and not put down by the
    // player.
    fridge->OnFurniturePlace();
    Step(2);
    const int before = static_cast<int>(Store().GroundItems().size());
    fridge->OnInteract();
    StepSeconds(0.5f);
    // Comes 0.5 s into the first glow. If it started the glow over, the item would come at about
    // 1.5 s, after the count at 1.2 s; if it gave a second item, the count would be one too high.
    fridge->OnInteract();
    EXPECT_TRUE(fridge->IsInteracting()) << "a second go during the glow does nothing";
    StepSeconds(0.7f);
    EXPECT_EQ(static_cast<int>(Store().GroundItems().size()), before + 1) << "something pops out after a second";
    // The fridge keeps the day of its last gift as text, and that is what the next use is checked
    // against.
    EXPECT_EQ(fridge->GetItemProperties(), "5");

    {
        const HeardSounds heard;
        fridge->OnInteract();
        EXPECT_EQ(notices.back(), "kuah-minigame-cook-once-aday");
        EXPECT_EQ(heard.Count("Duck Fail"), 0) << "the fridge says so without the sound";
    }
    // A second fridge that takes over the first one's properties stands for the same fridge
    // carried elsewhere.
    const auto moved = Build<KulkasAjaib>("{template: Items/Household/MagicFridge, at: [2, 0, 11]}");
    moved->SetItemProperties(fridge->GetItemProperties());
    // A notice is not repeated while its earlier showing lasts, so this wait lets the last one run
    // out. Clearing the list then leaves exactly one to expect.
    StepSeconds(4.5f);
    notices.clear();
    moved->OnInteract();
    EXPECT_EQ(notices, std::vector<std::string>{"kuah-minigame-cook-once-aday"}) << "the day goes with the fridge";

    SetDay(6);
    moved->OnInteract();
    // Day 6 differs from the stored 5, so the fridge gives again and stores the new day once its
    // second is over.
    EXPECT_TRUE(WaitUntil([&] { return moved->GetItemProperties() == "6"; }, 1.5f)) << "the new day gives nothing";
    // Text that is no number is read as -1 and does not fail.
    moved->SetItemProperties("damaged");
    EXPECT_EQ(moved->GetItemProperties(), "-1");
}

TEST_F(Offers, TheExclusiveStoreMarksNewGoodsAndSellsEachOnce) {
    // The lamp takes 150000 of this and leaves 50000, too little for the banner.
    StartGame({.money = 200000});
    Driver driver(*this);
    EXPECT_TRUE(Find("Exclusive Button/New")->IsActiveSelf()) << "new goods show on the button";
    driver.Press("Exclusive Store");
    EXPECT_TRUE(driver.WaitAtMost(2, [] {
        return GameUIScreensManager::Instance()->IsCurrent("exclusiveStoreScreen") && IsScreenSettled();
    })) << "the store is not open and at rest";
    EXPECT_FALSE(Find("Exclusive Button/New")->IsActiveSelf()) << "seen once the tab is open";
    // The good's id is saved once it has been seen, which keeps the mark off the button after the
    // restart.
    EXPECT_TRUE(Contains(Save().genericSavedStringList, std::string("exclusive-good-1")));

    // Read before buying, so the lamp's share shows as exactly one more.
    const float plain = RatingManager::Instance()->currXPIncrease();
    driver.Tap("Exclusive Pages/Decor/Goods/Lamp/Buy");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return Money() == 50000; })) << Money();
    EXPECT_TRUE(Contains(Save().buyableUnlockedList, std::string("1")));
    EXPECT_TRUE(driver.SeesText("Golden lamp"));
    EXPECT_EQ(RatingManager::Instance()->currXPIncrease(), plain + 1) << "the lamp brings popularity";
    // The card of the bought lamp is claimed first, so that it does not cover the banner's button.
    driver.TapText("Claim");
    driver.Tap("Exclusive Pages/Decor/Goods/Grand Banner/Buy");
    // The list is tested for being empty first, because back() on an empty vector is undefined.
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !notices.empty() && notices.back() == "popup-no-money"; }))
        << "the dear banner is not refused";

    driver.Tap("Exclusive Tabs/Crates");
    driver.Tap("Open Crates");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return IsSettled(Find("Lootbox Screen")); }))
        << "the crate shop opens over the store";
    driver.Tap("Lootbox Screen/Window/Header/Close");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !Find("Lootbox Screen")->IsActiveSelf(); }))
        << "the crate shop stays";
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsCurrent("exclusiveStoreScreen")) << "and closes back to it";

    SaveAndRestart();
    EXPECT_FALSE(Find("Exclusive Button/New")->IsActiveSelf());
    EXPECT_FALSE(Find("Exclusive Store")->IsActiveSelf());
    // Read before the store opens: if opening it applied the lamp again, the value afterwards
    // would be higher by one.
    const float restarted = RatingManager::Instance()->currXPIncrease();
    ExclusiveStoreUIScript::Open();
    Step(3);
    EXPECT_EQ(RatingManager::Instance()->currXPIncrease(), restarted)
        << "the lamp's popularity counted before the store opened, and counts once";
    EXPECT_TRUE(Find("Exclusive Pages/Decor/Goods/Lamp/Owned")->IsActiveSelf()) << "bought for good";
    EXPECT_FALSE(Find("Exclusive Pages/Decor/Goods/Lamp/Buy")->IsActiveSelf()) << "its tag stands alone";
}

}  // namespace
}  // namespace pundo
