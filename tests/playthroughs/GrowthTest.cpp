/*
 * Buys each kind of growth the way a player does, by walking, tapping and pressing through the
 * driver, then checks both the screen and the managers behind it. The tests share a pattern: read
 * the old value, buy, compare, then restart the game and compare again, so that an effect which
 * lives only in the running game fails. The fixture's helpers open the PC, take pictures once the
 * screen is still, and confirm that a purchase has closed the PC. Old values have to be read
 * before the purchase, because the managers afterwards report only the new state.
 */
#include "engine/core/EnumNames.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/bills/BusinessBillsSystem.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/marketing/MarketingManager.h"
#include "game/progression/marketing/MarketingProductSpotManager.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// The purchases of growth, made on the PC and in the town as a player makes them.
class Growth : public DayTest {
protected:
    // Past the lesson that the PC begins with.
    void Complete(GameStart& start) override {
        // Put in front of the claims that the start already holds, which are kept.
        start.claimed.insert(start.claimed.begin(), {"tutor-beli-kursi-1", "tutor-beli-kursi-2"});
    }

    // Looked up at each call, so a test can go on using it after it has restarted the game.
    static BusinessUpgradeManager& Upgrades() { return *BusinessUpgradeManager::Existing(); }

    static std::string TextOf(Ref<SceneObject> label) { return label->Get<Text>()->GetText(); }

    // Once what is on the screen has come to rest, so that an app is not caught fading in over the desktop.
    void Picture(const std::string& name) {
        WaitForPicture(driver);
        driver.Screenshot(name);
    }

    // The PC on, from wherever the player is, and one of its apps open past its lesson's tip.
    void OpenApp(std::string_view app) {
        // The desktop's presence stands for the PC being on. A purchase that closes the PC
        // therefore needs no special care: the next call walks back and turns it on again.
        if (!Scenes::FindObject("PC Desktop")) player.UsePc();
        player.OpenApp(app);
        player.ReadTips();
    }

    // The purchase has closed the PC, past what it showed.
    static void ExpectBackInTheTown() {
        EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene());
        EXPECT_FALSE(Scenes::FindObject("PC Desktop"));
    }

    // Has to stay declared before driver: members are initialised in order of declaration, and
    // driver binds to a part of player.
    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

TEST_F(Growth, ABoughtCellOpensItsWallForFurnitureAndDinersAndAHigherRoomWaitsForItsRank) {
    StartGame({.money = 500'000});
    const Vec3 inTheCell{6, 0, 9};
    // Asked for before buying, since afterwards the next cell is a different one.
    const float price = Upgrades().GetNextRoomGridPrice(RoomGridFloor::Floor1).BuyPrice();
    StepSeconds(1);
    // Start and goal share z = 9, so the straight way between them runs along x through the cell's
    // wall. The same query is made again once the stool is down, and must then succeed.
    EXPECT_FALSE(Navigation::FindPath({1, 0, 9}, inTheCell).complete) << "the cell is walled off";

    OpenApp("Blueprint");
    Picture("growth-blueprint-rooms");
    player.BuyOnOpenApp("Blueprint", {"Floor1", "Buy"}, /*showsWhatItBuilt=*/true);
    ExpectBackInTheTown();
    EXPECT_EQ(Money(), 500'000 - price);
    // The index of the last cell opened, counted from 0. The first purchase thus gives 0: Cell0
    // loses its wall, Cell1 keeps it, and the app offers the next cell under the number 2.
    EXPECT_EQ(Upgrades().RoomGridCurrUnlocked(RoomGridFloor::Floor1), 0);

    RestartGame();
    WaitForGroundItems();
    EXPECT_EQ(Money(), 500'000 - price);
    EXPECT_FALSE(Find("Floor1 Cell0/Closed/West")->IsActive());
    EXPECT_TRUE(Find("Floor1 Cell1/Closed/West")->IsActive());
    OpenApp("Blueprint");
    EXPECT_EQ(TextOf(Stallkeeper::OnScreen("Blueprint App", {"Floor1", "Words", "Label"})),
              Localize("blueprint-room-grid-floor-1") + " 2");
    EXPECT_TRUE(Stallkeeper::OnScreen("Blueprint App", {"StockStorageRoom", "Locked"})->IsActive());
    EXPECT_EQ(
        TextOf(Stallkeeper::OnScreen("Blueprint App", {"StockStorageRoom", "Locked", "Rank", "Label"})),
        Localize("blueprint-unlock-req-lvl",
                 {{"{level}", Upgrades().GetRoom(BusinessRoomIDEnum::StockStorageRoom)->laundryRankRequirement}}));
    Picture("growth-blueprint-after-a-cell");
    player.LeavePc();

    // The first stool goes into the new cell, where the next diner sits down on it.
    const Ref<SceneObject> stool = OnTheGround("stool-red").at(0)->Object();
    driver.WalkTo(stool, 1.5f);
    player.HoldToPickUp(stool);
    player.PutDown(inTheCell);
    // The stool need not land exactly on the point aimed at, hence the wide tolerance.
    EXPECT_LT(FlatDistance(stool->Position(), inTheCell), 1.5f);
    EXPECT_TRUE(Navigation::FindPath({1, 0, 9}, inTheCell).complete);
    BusinessManager::Existing()->SetIsBusinessOpen(true);
    const Diner diner = SeatDiner();
    EXPECT_LT(FlatDistance(diner->Position(), stool->Position()), 1);
    Picture("growth-diner-in-a-new-cell");
}

TEST_F(Growth, UpgradesOnThePcFillTheCartHigherAndLengthenTheCashiersLine) {
    StartGame({.money = 1'000'000});
    PundoAssemblingSystem& cart = *PundoSystem::Existing()->assemblingSystem;
    const int stockBefore = cart.ingredients.at(0).maxStock;
    const int lineBefore = Line().maxQueueAmt();
    for (const char* row : {"GerobakPundo Row", "Cashier Row"}) {
        OpenApp("Upgrade");
        player.BuyOnOpenApp("Upgrade", {row, "Upgrade"}, /*showsWhatItBuilt=*/true);
        ExpectBackInTheTown();
    }
    EXPECT_EQ(Upgrades().GetFeatureCurrTier(BusinessFeatureIDEnum::GerobakPundo), 1);
    // The tier's value is rounded because the stock limit is a whole number. The comparison with
    // stockBefore that follows is needed too, as this one would also pass if the tier's value were
    // no higher than the old limit.
    EXPECT_EQ(cart.ingredients.at(0).maxStock,
              RoundToInt(Upgrades().GetFeatureCurrTierValue(BusinessFeatureIDEnum::GerobakPundo)));
    EXPECT_GT(cart.ingredients.at(0).maxStock, stockBefore);
    EXPECT_EQ(Line().maxQueueAmt(), lineBefore + 1);

    SaveAndRestart();
    WaitForGroundItems();
    // Fetched anew rather than through cart, which refers to the station from before the restart.
    EXPECT_GT(PundoSystem::Existing()->assemblingSystem->ingredients.at(0).maxStock, stockBefore);
    EXPECT_EQ(Line().maxQueueAmt(), lineBefore + 1);
}

// Of two discounts on the bills the larger counts; they do not add up.
TEST_F(Growth, TheBillSkillsCutTheNextBillsAndABookKeepsTheStallOpenLonger) {
    StartGame({.money = 1'000'000, .day = 2, .rank = 3});
    OpenApp("Skill");
    for (const char* skill : {"DiskonBills1", "DiskonBills2"}) {
        // Picking the skill comes first, as Learn and Confirm don't say which one is meant. The
        // name serves both as the row on the screen and as the SkillIDEnum entry, so the two must
        // match.
        driver.Tap(Stallkeeper::OnScreen("Skill App", {skill}));
        driver.Tap(Stallkeeper::OnScreen("Skill App", {"Learn"}));
        driver.Tap(Stallkeeper::OnScreen("Skill App", {"Confirm", "Yes"}));
        driver.WaitUntil(fmt::format("{} is learnt", skill),
                         [&] { return SkillManager::Instance()->IsSkillUnlocked(*ParseEnum<SkillIDEnum>(skill)); });
        // The second skill brings the reduction to 20, not to 10 + 20 = 30. The string_view makes
        // this compare the text; two plain char pointers would compare addresses.
        EXPECT_EQ(Business().billReduction, skill == std::string_view("DiskonBills1") ? 10 : 20);
    }
    Picture("growth-skill-bought");
    player.LeavePc();

    const float closing = Clock().nightStartsDayEnds;
    const std::string book = "JamKerja Stand/Book1/Offer/Copy";
    driver.WalkTo(book, 1.8f);
    player.ReadTips();
    driver.LookAt(book);
    Picture("growth-bookshop-prompt");
    driver.Press("Interact");
    driver.WaitUntil("the book is read", [] {
        return TokoBukuTeknikManager::Existing()->GetTeknikCurrLevel(TokoBukuTeknikTypeEnum::JamKerja) == 1;
    });
    Picture("growth-bookshop");
    EXPECT_EQ(Clock().nightStartsDayEnds,
              closing + TokoBukuTeknikManager::Existing()->GetCurrValue(TokoBukuTeknikTypeEnum::JamKerja));
    // Guards against a book whose value is 0, which would satisfy the equality above without
    // lengthening the day.
    EXPECT_GT(Clock().nightStartsDayEnds, closing);

    BusinessBillsSystem& bills = *Business().billSystem;
    const float fullBills = bills.WaterBillCost() + bills.ElectricityBillCost();
    PassNight();
    // With 20 percent off, full bills of 100 come to 80; added discounts would give 70.
    EXPECT_FLOAT_EQ(bills.TotalBill(), fullBills * 0.8f);

    SaveAndRestart();
    EXPECT_EQ(Business().billReduction, 20);
    EXPECT_EQ(Clock().nightStartsDayEnds,
              closing + TokoBukuTeknikManager::Existing()->GetCurrValue(TokoBukuTeknikTypeEnum::JamKerja));
}

TEST_F(Growth, AFlyerHiredForThreeDaysIsPaidShownFeltAndGoneAfterTheThirdNight) {
    StartGame({.money = 500'000});
    const auto rating = BusinessRatingSystem::Instance();
    // One point past the first star's milestone, so that the raise clears it by itself.
    rating->IncreaseRating(rating->StarMilestoneList().at(0) + 1);
    const Ref<MarketingProduct> flyer = MarketingManager::Existing()->GetMarketingProduct("flyer-plain");
    // A copy, so it keeps the delay from before the hire while the container's own changes.
    const Vec2 delayBefore = Spawner().GetContainer(CustomerCategory::CustomerPundo)->RandomSpawnDelay;

    OpenApp("Marketing");
    driver.Tap(Stallkeeper::OnScreen("Marketing App", {"flyer-plain", "Hire"}));
    driver.Tap("Spot A");
    driver.Tap(Stallkeeper::OnScreen("Spot Details", {"ThreeDays", "Hire"}));
    driver.Tap(Stallkeeper::OnScreen("Marketing App/Confirm", {"Yes"}));
    player.SitOutTheCutscene();
    ExpectBackInTheTown();
    // The hire price is per day and is paid up front: at 1,000 a day, 3,000 leaves the balance at
    // once.
    EXPECT_EQ(Money(), 500'000 - 3 * flyer->hirePrice);

    // The PC comes back after the cutscene, and the offer reads how long it still runs.
    OpenApp("Marketing");
    const Ref<SceneObject> running = Stallkeeper::OnScreen("Marketing App", {"flyer-plain", "Running"});
    EXPECT_TRUE(running->IsActive());
    EXPECT_EQ(TextOf(running->FindChild("Label")), Localize("ui-marketing-active-count-text", {{"{day}", 3}}));
    Picture("growth-marketing-running");
    player.LeavePc();

    const Ref<SceneObject> spot = Find("Flyer Spot A");
    EXPECT_TRUE(spot->IsActive());
    EXPECT_EQ(spot->FindDescendant("Sheet")->Get<Image>()->GetSprite(),
              MarketingManager::Existing()->flyerSprites.at(0));
    EXPECT_LT(Spawner().GetContainer(CustomerCategory::CustomerPundo)->RandomSpawnDelay.x, delayBefore.x);
    // From the road, which it faces.
    driver.WalkTo(spot->Position() + spot->Rotation() * Vec3(0, 0, 3.5f), 0.6f);
    driver.LookAt(spot->FindDescendant("Sheet"));
    Picture("growth-flyer-at-its-spot");

    PassNight();
    PassNight();
    // Restarting after two of the three nights also tests the count of days left. Were it set back
    // to three on loading, the flyer would still hang after the next night.
    SaveAndRestart();
    EXPECT_TRUE(Find("Flyer Spot A")->IsActive()) << "a hire lasts a restart";
    EXPECT_LT(Spawner().GetContainer(CustomerCategory::CustomerPundo)->RandomSpawnDelay.x, delayBefore.x);
    PassNight();
    EXPECT_FALSE(Find("Flyer Spot A")->IsActive());
    // Both parts of the delay must return exactly to what they were, so nothing of the flyer's
    // effect may linger.
    EXPECT_EQ(Spawner().GetContainer(CustomerCategory::CustomerPundo)->RandomSpawnDelay, delayBefore);
    EXPECT_FALSE(MarketingManager::Existing()->GetActiveProduct("flyer-plain"));
}

}  // namespace
}  // namespace pundo
