/*
 * Plays whole visits of diners, from taking a seat through the meal and the line at the till to
 * leaving, and checks money, tips, ratings, complaints and statistics on the way. Tests start a
 * game with a set number of seats, bring in diners through the DiningTest helpers and then serve,
 * disturb or ignore them. Timing a meal and settling a bill both wait on the diner's state, so
 * they have to follow its visit in order: serve, eat, pay. Patience, positions and events are
 * often set directly so that a test reaches its case without a long wait.
 */
#include "engine/ui/Text.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/CustomerCanvasScript.h"
#include "game/customers/CustomerCommentSystem.h"
#include "game/customers/CustomerData.h"
#include "game/customers/FloatingMoney.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/customers/dining/RestoTable.h"
#include "game/customers/dining/UITableComfort.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/player/PlayerScript.h"
#include "game/player/tools/fan/HotItemTargetInteract.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/quests/core/QuestManager.h"
#include "support/HeardSounds.h"
#include "support/game/DiningTest.h"

namespace pundo {
namespace {

class DineIn : public DiningTest {
protected:
    static float Stat(BusinessStatTypeEnum type) {
        return BusinessStatTrackingSystem::Existing()->GetTotalStatValue(type);
    }
    // A hidden label counts as empty, so text left in a label that is not on screen cannot satisfy
    // a check.
    static std::string Shown(Diner diner, std::string_view part) {
        const Ref<SceneObject> label = diner->canvas->Object()->FindDescendant(part);
        return label->IsActive() ? label->Get<Text>()->GetText() : "";
    }

    // Measures from the call, not from the first bite: called right after Serve it gives the whole
    // meal, called later only what is left of it.
    float TimeMeal(Diner diner) {
        const float start = Time::Now();
        EXPECT_TRUE(WaitUntil([&] { return !diner->IsCustomerEating(); }, 90));
        return Time::Now() - start;
    }

    // What the sale brings in.
    float Settle(Diner diner) {
        WaitFor(diner, State::WaitForPayment);
        // Read only once the diner is ready to pay, so that earlier income stays out of the
        // difference. The result holds price and tip together.
        const float before = Money();
        Cashier()->AutoCompletePayment();
        return Money() - before;
    }

    void WaitUntilLineHolds(int count) {
        // Throws instead of recording a failed expectation, because callers go on to index into
        // the line and would read past its end if it were too short.
        if (!WaitUntil([&] { return Count(Line().customerOnQueue) == count; }, 30)) {
            throw std::runtime_error(fmt::format("the line holds {}", Line().customerOnQueue.size()));
        }
        // The count says nothing about where the diners stand, so they get three more seconds
        // before callers compare positions.
        StepSeconds(3);
    }
};

TEST_F(DineIn, TheRightDishBringsATipAndAWrongOneDoublesTheMealAndPaysLittle) {
    StartGame({.seats = 1});
    const Diner content = SeatDiner();
    EXPECT_EQ(Shown(content, "Digits"), "01");
    const float price = content->CustomerOrder->CurrentPrice();
    const float meal = content->stat->eatingDuration - content->TargetSeat()->Table->eatingTimeReduction;
    const float rating = BusinessRatingSystem::Existing()->CurrentRating();
    // This half point must turn up again in the rating sum after the sale, on top of the diner's
    // own rating value.
    content->AddRatingAmountFlat("radio", 0.5f);
    Serve(content);
    EXPECT_NEAR(TimeMeal(content), meal, 0.1f);
    EXPECT_FALSE(Furniture().GetEmptySeat()) << "the seat is held until it leaves";

    const float tip = Settle(content) - price;
    EXPECT_GE(tip, content->stat->minTipMobile);
    EXPECT_LE(tip, content->stat->maxTipMobile);
    // Tips come in whole hundreds.
    EXPECT_EQ(std::fmod(tip, 100), 0);
    EXPECT_EQ(Shown(content, "Tip"), "+" + TextFormat::CurrencyMoney(tip) + " tip");
    EXPECT_EQ(Stat(BusinessStatTypeEnum::MoneyGained), price);
    EXPECT_EQ(Stat(BusinessStatTypeEnum::TipGained), tip);
    EXPECT_EQ(BusinessRatingSystem::Existing()->CurrentRating(), rating + content->stat->ratingValue + 0.5f);

    const Diner misserved = SeatDiner();
    EXPECT_EQ(misserved->custNum, 2);
    Serve(misserved, "pundo-komplit");
    EXPECT_NEAR(TimeMeal(misserved), 2 * meal, 0.1f);
    // The sum covers everything the sale brings in: 3000, whatever the dish on the ticket costs.
    EXPECT_EQ(Settle(misserved), 3000);
    EXPECT_EQ(misserved->GetRecentComplaint(), CustomerComplaint::WrongOrder);
    EXPECT_FALSE(content) << "it has long since walked off";
}

TEST_F(DineIn, TheBrothInThePotLengthensPatienceShortensTheMealAndRaisesTipExperienceAndRating) {
    StartGame({.seats = 1});
    BrothBuffManager& broth = *BrothBuffManager::Existing();
    broth.Load({"broth-lemon", 3});  // half as much patience again, a fifth off the meal
    const Diner calm = SeatDiner();
    // The broth multiplies the sum of the diner's and the seat's patience. With 100 and 20 that
    // makes 180, not the 170 that raising only the diner's own share would give.
    EXPECT_FLOAT_EQ(calm->Patience, (calm->stat->patience + calm->TargetSeat()->extraPatience) * 1.5f);
    const Ref<RestoTable> table = calm->TargetSeat()->Table;
    Serve(calm);
    // The fifth comes off after the table's reduction: 30 s less 5 s, times 0.8, is 20 s, where
    // the other order would give 19 s.
    EXPECT_NEAR(TimeMeal(calm), (calm->stat->eatingDuration - table->eatingTimeReduction) * 0.8f, 0.1f);
    Settle(calm);

    broth.Load({"broth-royal", 3});  // two and a half times the table's tip
    table->comfortIndicator->SetPoint(1000);
    const float tableTip = table->GetBaseTip();
    // With a table tip of 0 the factor of 2.5 would change nothing, and the bounds below would
    // prove nothing about the broth.
    ASSERT_GT(tableTip, 0);
    const Diner tipper = SeatDiner();
    Serve(tipper);
    TimeMeal(tipper);
    const float tip = Settle(tipper) - tipper->CustomerOrder->CurrentPrice();
    // Only the table's share is multiplied. A table tip of 500 moves both bounds up by 1250, while
    // the diner's own range keeps its width.
    EXPECT_GE(tip, tipper->stat->minTipMobile + 2.5f * tableTip);
    EXPECT_LE(tip, tipper->stat->maxTipMobile + 2.5f * tableTip);

    broth.Load({"broth-goat", 3});  // 6 more experience and one more star point
    const Diner pleased = SeatDiner();
    Serve(pleased);
    TimeMeal(pleased);
    // Experience and rating are read after the meal and before the payment, so the differences
    // hold only what the settlement awards.
    const float xp = BusinessTierSystem::Existing()->CurrXp();
    const float rating = BusinessRatingSystem::Existing()->CurrentRating();
    Settle(pleased);
    const int rankXp = BusinessTierSystem::Existing()->Xp_customerRank(pleased->CustomerSpawnRank());
    // The broth's 6 is added before the doubling: a rank worth 10 brings 32, not 26.
    EXPECT_EQ(BusinessTierSystem::Existing()->CurrXp() - xp, 2 * (rankXp + 6)) << "each award counts double";
    EXPECT_FLOAT_EQ(BusinessRatingSystem::Existing()->CurrentRating() - rating, pleased->stat->ratingValue + 1);
}

// What a diner says as it gives up: one that waited in vain for its bowl that it is impatient, one that ate and waited
// in vain at the till that it leaves without paying.
TEST_F(DineIn, ADinerWhoAteAndGivesUpAtTheTillSaysItLeavesWithoutPaying) {
    StartGame({.seats = 3});
    const auto said = [](const Diner& diner) {
        // Returns the text's ID rather than the words shown, so the checks hold in any language.
        return diner->Object()->FindDescendant("Words")->Get<LanguageText>()->StringID();
    };
    const Diner unserved = SeatDiner();
    const std::vector<Diner> fed = FeedDiners(2);
    WaitFor(fed.back(), State::WaitForPayment);
    // The diner at the front keeps its patience while it stands there, so the case needs one
    // further back.
    ASSERT_NE(Line().customerToServe, fed.back()) << "the second in line loses patience";

    unserved->CurrentPatience = 0;
    fed.back()->CurrentPatience = 0;
    WaitFor(unserved, State::WalkToDespawn, 1);
    WaitFor(fed.back(), State::WalkToDespawn, 1);
    EXPECT_THAT(said(unserved), testing::StartsWith("customer-impatient-"));
    EXPECT_EQ(said(fed.back()), "customer-leaves-unpaid");
    EXPECT_EQ(Money(), 0) << "neither paid";
}

TEST_F(DineIn, AnIgnoredDinerGivesUpItsTicketAndSeatAndOneWhoFindsItTooDearNeverOrders) {
    StartGame({.seats = 1});
    const Diner ignored = SeatDiner();
    // The only seat is taken, so this request must bring nobody, either now or queued for later
    // steps.
    Spawner().SpawnCustomer(CustomerCategory::CustomerPundo);
    Step(3);
    EXPECT_EQ(Count(Diners()), 1) << "there is no second seat";

    ignored->CurrentPatience = 2;
    // The limit lies just above the two seconds of patience left, so giving up late fails too.
    WaitFor(ignored, State::WalkToDespawn, 2.1f);
    EXPECT_EQ(ignored->GetRecentComplaint(), CustomerComplaint::OutOfPatience);
    EXPECT_EQ(OpenTickets(), 0);

    // With each dish at its highest price, the next diner finds none it is willing to pay for.
    for (const auto& dish : BusinessProductManager::Existing()->GetProducts<PundoProductContainer>()) {
        dish->SetPrice(dish->MaxPrice());
    }
    const Diner thrifty = SendForDiner();
    WaitFor(thrifty, State::WalkToDespawn);
    EXPECT_EQ(thrifty->GetRecentComplaint(), CustomerComplaint::ExpensivePrice);
    // The number stays 0 because it never placed an order.
    EXPECT_EQ(thrifty->custNum, 0);
    EXPECT_EQ(Money(), 0);
}

TEST_F(DineIn, ABowlFromTheBagIsKnownByItsNumberOnceTheTicketIsClosed) {
    StartGame({.seats = 1});
    const Diner diner = SeatDiner();
    const std::string dish = diner->CustomerOrder->ItemID();
    const Ref<SceneObject> bowl = Hold(dish, BowlProperties(dish, diner->custNum));
    const HeardSounds heard;
    // Dish and number both match, but the ticket is still open, so the bowl is refused: the diner
    // goes on waiting, and a notice and a sound report it.
    diner->giveInteraction->Execute();
    EXPECT_TRUE(diner->IsWaitingToBeServed());
    EXPECT_EQ(notices.back(), "popup-wrong-order-customer");
    EXPECT_EQ(heard.Count("Duck Fail"), 1);

    // Closing the ticket is the only change between the two attempts; the same bowl is now
    // accepted and used up.
    PundoSystem::Existing()->FinishOrderTicket(PundoSystem::Existing()->GetOrderTicket(diner));
    diner->giveInteraction->Execute();
    Step();
    EXPECT_TRUE(diner->IsCustomerEating());
    EXPECT_FALSE(bowl);
    EXPECT_EQ(OpenTickets(), 0);
}

TEST_F(DineIn, AFullLineTakesTheNextDinerAfterASaleAndDoesNotOutliveTheDay) {
    StartGame({.seats = 6});
    const int places = Line().maxQueueAmt();
    ASSERT_EQ(places, 4);
    // Two more diners than the line has places, so that diners[4] and diners[5] have to wait
    // outside it.
    const std::vector<Diner> diners = FeedDiners(places + 2);
    WaitUntilLineHolds(places);
    EXPECT_EQ(diners[4]->CurrentState(), State::WaitForCashierQueue);
    for (int i = 1; i < places; ++i) {
        EXPECT_NEAR(Distance(Line().customerOnQueue[i - 1]->Position(), Line().customerOnQueue[i]->Position()), 0.9f,
                    0.1f);
    }

    // Patience stands still for whoever is being served, however long the player takes.
    const float patienceAtTheFront = Line().customerToServe->CurrentPatience;
    StepSeconds(1);
    EXPECT_EQ(Line().customerToServe->CurrentPatience, patienceAtTheFront);
    Cashier()->AutoCompletePayment();
    WaitUntilLineHolds(places);
    // Comparing the two answers for inequality demands that exactly one of them has moved up,
    // without fixing which.
    EXPECT_NE(Contains(Line().customerOnQueue, diners[4]), Contains(Line().customerOnQueue, diners[5]));

    // The day ends while the line is full. If any of the old diners kept a place, the next one
    // could not reach the till and pay; its number also starts again at 1.
    Spawner().DespawnAllCustomers();
    Spawner().ResetNextDay();
    Furniture().OnDayChange();
    Step();
    const Diner next = FeedDiners(1).front();
    EXPECT_EQ(next->custNum, 1);
    EXPECT_GT(Settle(next), 0);
}

TEST_F(DineIn, EveryWayOfLeavingFreesThePlaceInLine) {
    StartGame({.seats = 5});
    FeedDiners(5);
    WaitUntilLineHolds(4);
    // A copy, since the live list shifts as diners leave and line[1] must go on meaning the same
    // diner.
    const std::vector<Diner> line = Line().customerOnQueue;
    Cashier()->InteractToCashierTable();
    Cashier()->OnInteractReceipt();
    ASSERT_TRUE(Cashier()->isOnTransaction);
    // A diner in the middle of paying does not react to a punch.
    EXPECT_FALSE(line[0]->Punched(false));

    // Leaving during the payment must cancel it: the transaction ends, the tenders disappear and
    // the receipt is back for the next diner.
    line[0]->ForceCustomerExit(true);
    EXPECT_FALSE(Cashier()->isOnTransaction);
    for (const char* tender : {"Cash", "Credit", "Qris"})
        EXPECT_FALSE(Cashier()->Object()->FindChild(tender)->IsActive());
    EXPECT_TRUE(Cashier()->Object()->FindChild("Receipt")->IsActive());
    line[1]->KillCustomer();
    // Taking the chair drives its diner off even though it has already got up and stands in line.
    line[2]->TargetSeat()->OnFurniturePickedUp();
    EXPECT_EQ(line[2]->GetRecentComplaint(), CustomerComplaint::InteruptWhileSitting);
    // Five were fed and three have gone; line[3] and the fifth, who had no place before, make two.
    WaitUntilLineHolds(2);
    EXPECT_EQ(Line().customerToServe, line[3]);

    // The second in line runs out of patience within the half second, which leaves line[3] alone
    // to pay. That is why just one served customer is counted at the end.
    Line().customerOnQueue[1]->CurrentPatience = 0.1f;
    StepSeconds(0.5f);
    Cashier()->AutoCompletePayment();
    EXPECT_FALSE(Line().IsCustQueueing());
    EXPECT_TRUE(WaitUntil([] { return Diners().empty(); }, 40));
    EXPECT_EQ(Stat(BusinessStatTypeEnum::RegularCustServed), 1);
}

TEST_F(DineIn, DinersWaitWhileTheOnlyCashierTableIsCarriedAndPayWhereItIsPutDown) {
    StartGame({.seats = 2});
    const Ref<CashierSystem> table = Cashier();
    const Ref<PickablesScript> item = table->Get<PickablesScript>();
    const Diner queueing = FeedDiners(1).front();
    WaitFor(queueing, State::WaitForPayment);
    // Lifting the table sends the diner who was about to pay back to waiting for a place, and one
    // who finishes eating meanwhile waits as well.
    item->OnItemPickedUp();
    const Diner late = FeedDiners(1).front();
    EXPECT_EQ(queueing->CurrentState(), State::WaitForCashierQueue);
    EXPECT_EQ(late->CurrentState(), State::WaitForCashierQueue);

    table->Object()->SetPosition({1.5f, 0, 12});
    item->CompletePlacement();
    // Registering explicitly after the placement must still leave one cashier, not the same table
    // twice.
    table->RegisterCashier();
    EXPECT_EQ(CashierManager::Existing()->RegisteredCashierCount(), 1);
    WaitUntilLineHolds(2);
    EXPECT_LT(Distance(Line().customerToServe->Position(), table->Position()), 1);
}

TEST_F(DineIn, ABurningBowlPausesTheMealAndDrivesTheDinerOffUnlessItIsCooled) {
    StartGame({.seats = 1});
    const Diner diner = SeatDiner();
    const Ref<HotItemTargetInteract> heat = diner->GetInChildren<HotItemTargetInteract>(Search::WithInactive);
    Serve(diner);
    StepSeconds(12);
    // Of a 20 s meal, 12 s are eaten. The 20 s that follow pass while the bowl burns and do not
    // count, so 8 s remain once it has cooled.
    diner->TriggerArsonistKidEvent(5);
    StepSeconds(20);
    heat->ReduceHeat(5);
    WaitFor(diner, State::Eat, 3);
    diner->ClearArsonistKidEvent();
    EXPECT_NEAR(TimeMeal(diner), 8, 0.2f);
    Settle(diner);

    const float money = Money();
    const Diner unlucky = SeatDiner();
    Serve(unlucky);
    unlucky->TriggerArsonistKidEvent(5);
    // Nobody cools this bowl, so the diner leaves within about 30 s and pays nothing.
    WaitFor(unlucky, State::WalkToDespawn, 30.1f);
    EXPECT_EQ(unlucky->GetRecentComplaint(), CustomerComplaint::AnnoyedByArsonistKid);
    EXPECT_EQ(Money(), money);
}

TEST_F(DineIn, ARunawayPaysWhenPunchedAndADinerOnAStolenChairGoesWithIt) {
    StartGame({.seats = 1});
    const Diner runaway = SeatDiner();
    // Set before the meal, so that the diner runs instead of joining the line when it has
    // finished.
    runaway->IsNotPaying = true;
    Serve(runaway);
    WaitFor(runaway, State::RunToDespawn);
    EXPECT_EQ(notices.back(), "notif-customer-gabayar");
    EXPECT_TRUE(runaway->Punched(false));
    EXPECT_FALSE(runaway->Punched(false));
    // The first punch brings in more than the bill itself; the second has no effect and is not
    // counted as another runaway.
    EXPECT_GT(Money(), runaway->PayAmount);
    EXPECT_EQ(Stat(BusinessStatTypeEnum::CustomerKabur), 1);
    EXPECT_TRUE(WaitUntil([&] { return !runaway; }, 3.2f));

    const Diner rider = SeatDiner();
    const Ref<RestoSeat> seat = rider->TargetSeat();
    Serve(rider);
    // Picking up an occupied seat normally drives its diner off at once. The flag and the call
    // below come first, so that the diner stays on the chair and moves with it until it is
    // released.
    seat->TakenByThief = true;
    rider->OnThiefTakeChair();
    seat->OnFurniturePickedUp();
    seat->Object()->SetPosition({0, 1, 2});
    EXPECT_LT(Distance(rider->Position(), seat->Position()), 0.1f);
    rider->OnReleaseFromSeatThief({0, 0, 2});
    WaitFor(rider, State::WalkToDespawn, 9.3f);
    EXPECT_EQ(rider->GetRecentComplaint(), CustomerComplaint::InteruptWhileSitting);

    const float money = Money();
    Build<FloatingMoney>("{template: Customers/FloatingMoney, FloatingMoney: 5000}")
        ->Object()
        ->SetPosition(PlayerScript::Existing()->Body()->Position());
    EXPECT_TRUE(WaitUntil([&] { return Money() == money + 5000; }, 1)) << "the money under the player's feet stays";
}

TEST_F(DineIn, TheTutorialBringsOneDinerWhoNeverGivesUpAndEatsQuickly) {
    StartGame({.tutorial = true, .seats = 1});
    QuestManager::Existing()->isInTutorial = true;
    // In the tutorial the till does not let the player in.
    Cashier()->InteractToCashierTable();
    EXPECT_FALSE(Cashier()->IsPlayerInteractingCashier());
    Spawner().SpawnCustomerTutorial();
    StartShift();
    StepSeconds(3);
    ASSERT_EQ(Count(Diners()), 1);
    const Diner diner = Diners().front();
    WaitFor(diner, State::WaitForOrder);
    // Patience would run out within the next second, yet the diner must still be there to be
    // served.
    diner->CurrentPatience = 0.1f;
    StepSeconds(1);
    Serve(diner, "pundo-komplit");
    EXPECT_NEAR(TimeMeal(diner), 5, 0.1f);
    EXPECT_FALSE(diner->HasBadExperience());
}

}  // namespace
}  // namespace pundo
