/*
 * Pictures what a growing business brings: the PC's apps, a hired advert, the ATM, the decorated
 * stall, the billboards, the challenge panel and the cutscenes of purchases. Some tests tap
 * through the screens as a player would, while others write the save or call the managers directly
 * to reach a state quickly. Still views go through Shoot, which waits, takes the picture and
 * checks for cut-off text; cutscenes are pictured through the Stallkeeper at set moments instead.
 */
#include "engine/ui/UiQueries.h"
#include "game/framework/GameManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/marketing/MarketingManager.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/QuestsHud.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class GrowthPictures : public ShoppingTest {
protected:
    static void Shoot(Driver& driver, const std::string& name) {
        WaitForPicture(driver);
        driver.Screenshot("growth-" + name);
        driver.ExpectNoTextCutOff(name);
    }
};

TEST_F(GrowthPictures, EveryAppOpensFromItsIconWithNoTextCutOff) {
    StartGame({.money = 500000, .rank = 3});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.UsePc();
    Shoot(driver, "desktop");
    for (const std::string app : {"Blueprint", "Upgrade", "Skill", "Marketing"}) {
        driver.Tap(app + " Icon");
        WaitForPicture(driver);
        // Tips that come up with an app are read away first, so that the picture shows the app
        // itself.
        player.ReadTips();
        Shoot(driver, app);
        if (app == "Skill") {
            driver.Tap("DecreaseDeliveryTime");
            Shoot(driver, "Skill-delivery");
        }
        // Back to the desktop, where the next app's icon is tapped.
        driver.Tap("PC Back");
    }
}

TEST_F(GrowthPictures, AStarredStallHiresAdvertisingForASpotAndATime) {
    StartGame({.money = 500000, .rank = 3});
    const auto rating = BusinessRatingSystem::Instance();
    rating->IncreaseRating(rating->StarMilestoneList().at(2));
    Driver driver(*this);
    driver.Use("PC");
    driver.Tap("Marketing Icon");
    WaitForPicture(driver);
    Stallkeeper(*this).ReadTips();
    Shoot(driver, "marketing-offers");
    driver.Tap(Find("Marketing App")->FindDescendant("Hire"));
    Shoot(driver, "marketing-spots");
    driver.Tap("Spot A");
    Shoot(driver, "marketing-how-long");
    driver.Tap(Find("Spot Details")->FindDescendant("ThreeDays")->FindChild("Hire"));
    Shoot(driver, "marketing-confirm");
    driver.Tap(Find("Marketing App/Confirm")->FindDescendant("Yes"));
    // The advert's cutscene just after its black, and just before its end.
    Stallkeeper(*this).WatchCutscene([&](std::string_view moment) {
        // Shoot is not used here, as its wait could run past the moment that is to be pictured.
        const std::string name = fmt::format("marketing-cutscene-{}", moment);
        driver.ExpectNoTextCutOff(name);
        driver.Screenshot("growth-" + name);
    });
    driver.WaitUntil("the view is back", HasTheHandsBack, 30);
    Shoot(driver, "marketing-done");
    // Checks that the hire was paid for without fixing its price.
    EXPECT_LT(GameManager::Instance()->GetCurrency(MoneyType::Lp), 500000);
}

TEST_F(GrowthPictures, TheAtmChargesForWholeUnitsOnly) {
    StartGame({.money = 500000});
    Driver driver(*this);
    driver.Use("ATM Plot/ATM");
    Shoot(driver, "atm");
    driver.Tap("Buy Material");
    for (const char digit : std::string("250000"))
        driver.Tap(Find("Atm Screen")->FindDescendant(std::string("Key") + digit));
    Shoot(driver, "atm-amount");
    driver.Tap("Trade");
    Shoot(driver, "atm-confirm");
    driver.Tap(Find("Atm Screen/Confirm")->FindDescendant("Yes"));
    EXPECT_TRUE(
        driver.WaitAtMost(1, [] { return GameManager::Instance()->GetCurrency(MoneyType::BuildingMaterial) == 2; }));
    // A unit costs 100000, so the 250000 typed in buys 2 units for 200000. The 50000 left over is
    // not charged: 500000 - 200000 = 300000.
    EXPECT_EQ(GameManager::Instance()->GetCurrency(MoneyType::Lp), 300000);
}

// Every feature at its last tier, with the drinks and the crackers, at the top rank.
TEST_F(GrowthPictures, TheLastTiersDecorateTheStall) {
    StartGame(
        {.rank = 7, .prepare = [](OfflineDataManager& save) {
             using enum BusinessFeatureIDEnum;
             // The first entry alone spells out std::pair, because the list's element type is
             // deduced from it; the braced entries after it are converted to that type. Whatever
             // entry comes first has to name the type.
             for (const auto [feature, tier] : {std::pair(GerobakPundo, 4),
                                                {MejaPesan, 3},
                                                {Cashier, 6},
                                                {PotKaldu, 3},
                                                {RakKaldu, 3},
                                                {Bag, 3},
                                                {Drink, 0},
                                                {Kerupuk, 0}}) {
                 save.Part<ProgressionSaved>().businessFeatureUnlockedList.push_back({static_cast<int>(feature), tier});
             }
         }});
    Driver driver(*this);
    // Each from the side that it is used from, a step aside, looking up at what hangs over it.
    for (const char* spot : {"Cart Spot", "Serving Table Spot", "Cashier Spot", "Pot Spot"}) {
        const Ref<SceneObject> place = Find(spot);
        // The offset is turned with the place, so the player ends up in front of it whichever way
        // it faces: for a place turned by 180 degrees, (0.6, 0, 2.8) becomes (-0.6, 0, -2.8).
        driver.WalkTo(place->Position() + place->Rotation() * Vec3(0.6f, 0, 2.8f), 0.6f);
        driver.LookAt(place->Position() + Vec3(0, 1.8f, 0));
        Shoot(driver, fmt::format("tiers-{}", spot));
    }
    // Both hang in the bedroom.
    const Vec3 hook = Find("Bag Hook")->Position();
    // Unlike the spots above, these offsets follow the world's axes, and the certificates' view is
    // given in fixed coordinates, which have to be changed by hand if the certificates are moved.
    for (const auto& [name, from, at] : {std::tuple("bag-hook", hook + Vec3(-0.3f, 0, 2.3f), hook + Vec3(0, 1.5f, 0)),
                                         {"certificates", Vec3(-2.4f, 0, 16.6f), Vec3(-1.1f, 2.5f, 16.25f)}}) {
        driver.WalkTo(from, 0.4f);
        driver.LookAt(at);
        Shoot(driver, name);
    }
}

TEST_F(GrowthPictures, ABillboardShowsItsPosterOnlyWhileHired) {
    StartGame();
    // One hire is made, yet both boards are pictured. No expectation compares them, so the poster
    // has to be judged from the two pictures.
    ASSERT_TRUE(MarketingManager::Existing()->ActivateProduct("billboard-street", 3, 0));
    Driver driver(*this);
    for (const char* spot : {"Billboard Spot A", "Billboard Spot B"}) {
        const Ref<SceneObject> board = Find(spot);
        driver.WalkTo(board->Position() + board->Rotation() * Vec3(0, 0, 7), 1);
        driver.LookAt(board->FindDescendant("Sheet"));
        Shoot(driver, spot);
    }
}

TEST_F(GrowthPictures, TheChallengePanelListsTheNextRanksGoals) {
    StartGame({.rank = 5});
    FillRankBar();
    // The amounts are recorded before the panel is set, which then has them to show. Progress
    // appears in whole numbers: 12.5 has to read as 12 of 50, neither with its fraction nor
    // rounded up to 13.
    Ledger::AddChallenges(BusinessTierObjTypeEnum::CreatePundoFast, 12.5f);
    Ledger::AddChallenges(BusinessTierObjTypeEnum::UpgradeGerobakPundo, 4);
    QuestsHud::SetMarkedChallengeHud();
    Driver driver(*this);
    Shoot(driver, "challenge-panel");
    EXPECT_TRUE(driver.SeesText("12/50"));
    EXPECT_TRUE(driver.SeesText("1/1"));
}

// Each purchase's cutscene, just after its black and just before its end signal.
TEST_F(GrowthPictures, TheCutscenesLookAtWhatWasBought) {
    StartGame({.money = 1e8f, .rank = 7});
    GameManager::Instance()->AddCurrency(MoneyType::BuildingMaterial, 100);
    const auto upgrades = BusinessUpgradeManager::Existing();
    Stallkeeper player(*this);
    // Waits for the cutscene to hand control back, so that the next purchase does not start during
    // the last one's scene.
    const auto shoot = [&](const std::string& name) {
        player.WatchCutscene("growth-cutscene-" + name);
        player.driver.WaitUntil("the view is back", HasTheHandsBack, 30);
    };
    // The purchases are asserted, not just expected: if one is refused, the test ends there
    // instead of watching for a cutscene that no purchase has started.
    ASSERT_TRUE(upgrades->UnlockRoomGrid(RoomGridFloor::Floor1));
    shoot("floor1-cell");
    ASSERT_TRUE(upgrades->UnlockRoomGrid(RoomGridFloor::Floor2));
    shoot("floor2-cell");
    ASSERT_TRUE(upgrades->UpgradeFeature(BusinessFeatureIDEnum::GerobakPundo));
    shoot("cart");
    ASSERT_TRUE(upgrades->UpgradeFeature(BusinessFeatureIDEnum::Bag));
    shoot("bag");
    ASSERT_TRUE(upgrades->UnlockRoom(BusinessRoomIDEnum::StockStorageRoom));
    shoot("storage-room");
    // The numbering goes on from the floor2-cell picture above, which counts as the first: cell 0
    // gives floor2-cell2 and cell 1 gives floor2-cell3.
    for (int cell = 0; cell < 2; ++cell) {
        ASSERT_TRUE(upgrades->UnlockRoomGrid(RoomGridFloor::Floor2));
        shoot(fmt::format("floor2-cell{}", cell + 2));
    }
    ASSERT_TRUE(upgrades->UnlockRoom(BusinessRoomIDEnum::BalconyRoom));
    shoot("balcony");
}

}  // namespace
}  // namespace pundo
