/*
 * Runs the fridge, stock boxes, cracker can and broth table inside a started game, and checks how
 * drinks reach diners. Stock enters an object as property text, is moved by calls on its rows or
 * box, and is read back as counts or as text in the same form. The games start closed, so tests
 * that need diners open the business themselves before seating them. The later tests go through
 * the player's list of reachable triggers, partly filled by hand, and then press the interact key;
 * what matters there is the order in which look and body enter and leave a reach.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/customers/CustomerData.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/items/inventory/StoreItemCountService.h"
#include "game/items/world/ItemLayers.h"
#include "game/kitchen/PlayerHands.h"
#include "game/kitchen/broth_table/screens/TableLabels.h"
#include "game/kitchen/broth_table/screens/UIMiniGameKuah.h"
#include "game/kitchen/crackers/CrispCan.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/kitchen/shelves/ItemShelfContainer.h"
#include "game/kitchen/shelves/Refrigerator.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/BrothTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class SideProducts : public BrothTest {
protected:
    // Writes the properties before handing out the component, so the caller finds the rows or box
    // already stocked. Two objects placed this way in one test share the same spot, which is why
    // those tests call methods directly instead of aiming at them.
    template <class T>
    Ref<T> PlaceWith(std::string_view id, const std::string& properties) {
        const Ref<SceneObject> object = Place(id, {1, 0, 13});
        ItemPropertiesUtility::Write(object, properties);
        return object->Get<T>();
    }
};

// Each case writes a text and expects the normalised form back, so the parser and the writer are
// checked together.
TEST_F(SideProducts, ABadPropertyEntryIsSkippedAndTheRestKept) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    // Fridge entries are product~row~amount. From the long list just the last survives, with 999
    // cut to the 10 that row takes: row 4 and row -1 do not exist, one entry has no amount, tea is
    // no drink of the fridge and one entry is empty. The can lists its three kinds even at 0, and
    // "2#7" names a kind by number. For a box, a first flag of TRUE goes with a count of 0,
    // whatever count was given; empty text gives a box of 12.
    const struct {
        const char *item, *given, *kept;
    } cases[] = {
        {"drink-refigerator", "drink-qamua~0~5|drink-unta~2~0^more", "drink-qamua~0~5|drink-unta~2~0"},
        {"drink-refigerator", "drink-qamua~4~5|drink-qamua~-1~5|drink-qamua~1|tea~1~1||drink-unta~3~999",
         "drink-unta~3~10"},
        {"kaleng-kerupuk", "KerupukPutih|Chips#3||2#7", "KerupukPutih#0|KerupukRambak#7|KerupukKulit#0"},
        {"drink-unta-stock-box", "", "FALSE|FALSE|12"},
        {"drink-unta-stock-box", "TRUE|TRUE|7", "TRUE|TRUE|0"},
        {"drink-unta-stock-box", "FALSE|maybe|7", "FALSE|FALSE|7"},
        {"drink-unta-stock-box", "FALSE|true", "TRUE|TRUE|0"},
    };
    for (const auto& [item, given, kept] : cases) {
        const Ref<SceneObject> object = PlacedObjectStorage::Spawn(*Item(item), {1, 0, 13});
        ItemPropertiesUtility::Write(object, given);
        EXPECT_EQ(ItemPropertiesUtility::Read(object), kept) << given;
        // Reads again after two frames, since start-up or per-frame code of the object could still
        // overwrite what was written.
        Step(2);
        EXPECT_EQ(ItemPropertiesUtility::Read(object), kept) << given;
        // The next case spawns at the same position, so this one has to go first.
        Destroy(object);
    }
}

// First shows that a refused use changes nothing, then repeats the same calls with free hands to
// show that the refusal came from the hands.
TEST_F(SideProducts, BusyHandsTakeNothingFromARowOrABox) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    const auto row = PlaceWith<Refrigerator>("drink-refigerator", "drink-qamua~0~2")->itemContainer.at(0);
    const auto box = PlaceWith<BaseStockBox>("drink-qamua-stock-box", "FALSE|TRUE|3");
    PlayerHands().SetCanPickupThrowSwitch(false);
    row->IndividualTakeOrPutItem();
    box->IndividualTakeOrPutItem();
    EXPECT_EQ(row->currentItemAmount(), 2);
    EXPECT_EQ(box->ContentAmount(), 3);
    // Counts alone would miss a drink that was half picked up: one on its way to the hand could
    // already have another layer or a colliding body.
    for (const Ref<SceneObject>& drink : {row->GetItemOnDisplay(), box->GetItemOnDisplay()}) {
        EXPECT_EQ(drink->Layer(), ItemLayers::kDefault);
        EXPECT_FALSE(drink->Get<RigidBody>()->DetectsCollisions());
    }

    // With the hands free one drink travels from row to box: the row goes from 2 to 1, the box
    // from 3 to 4, and the hand ends empty.
    PlayerHands().SetCanPickupThrowSwitch(true);
    row->IndividualTakeOrPutItem();
    // Taking and putting are two separate uses, so half a second of game time lies between them.
    StepSeconds(0.5f);
    box->IndividualTakeOrPutItem();
    EXPECT_EQ(row->currentItemAmount(), 1);
    EXPECT_EQ(box->ContentAmount(), 4);
    EXPECT_FALSE(HeldObject());
}

// No item of the town brings a shelf layout of its own; one that did would be laid out by it, not by the row's table.
TEST_F(SideProducts, AnItemsOwnLayoutComesBeforeTheRowsTable) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    const auto fridge = PlaceWith<Refrigerator>("drink-refigerator", "");
    const Ref<BuildItem> drink = Item("drink-unta");
    // Row 1 gets the drink without a layout of its own and serves as the yardstick for row 0.
    const auto byTable = fridge->itemContainer.at(1);
    byTable->StaffPutStock(drink, Instantiate(drink->Prefab()));
    ASSERT_EQ(byTable->currentItemAmount(), 1);

    const auto byItem = fridge->itemContainer.at(0);
    const Ref<SceneObject> bottle = Instantiate(drink->Prefab());
    // The layout sits on this one bottle, not on the shared prefab, so the bottle in row 1 is
    // unaffected. One by two places gives the display limit of 2 checked below.
    bottle->Add<ItemGridConfiguration>([](ItemGridConfiguration& own) {
        own.rowSize = 1;
        own.columnSize = 2;
        own.itemRotation = {0, 90, 0};
    });
    byItem->StaffPutStock(drink, bottle);
    EXPECT_EQ(byItem->MaxItemDisplay(), 2);
    EXPECT_GT(byTable->MaxItemDisplay(), 2) << "the row's own table holds more of the drink";
    // The turn is compared with a tolerance because angles read back from a rotation are seldom
    // exact.
    EXPECT_NEAR(bottle->LocalEuler().y, 90, 0.1f);
}

// Follows one fridge through a whole life: mixed products refused, reserved by staff, emptied,
// restocked with another drink, cleared into a box and emptied again. The steps build on each
// other, so a changed amount early on shifts the later numbers.
TEST_F(SideProducts, ARowKeepsToOneProductAndServesTheStaff) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    const auto fridge = PlaceWith<Refrigerator>("drink-refigerator", "drink-qamua~0~3|drink-unta~1~7");
    const auto row = fridge->itemContainer.at(0);
    EXPECT_FALSE(row->AddItem(Item("drink-unta")));
    // Row 2 is still empty, so the refusal here is about the kind of product and not about a mix.
    EXPECT_FALSE(fridge->itemContainer.at(2)->AddItem(Item("kerupuk-putih")));

    // The staff member is set before the rows are closed; the notice checked below is the one
    // about staff using the refrigerator.
    fridge->reservedStaff = Cashier();
    fridge->DisableAllRowInteraction(true);
    const HeardSounds heard;
    row->TakeItemToBox();
    row->TakeItemToBox();
    EXPECT_EQ(heard.Count("Duck Fail"), 1) << "a held button asks again at once, and the sound rests";
    // Longer than the rest of the sound, so the third request is heard again.
    StepSeconds(1.1f);
    row->TakeItemToBox();
    EXPECT_EQ(heard.Count("Duck Fail"), 2);
    EXPECT_EQ(notices.back(), "staff-drink-is-using-refrigerator");
    EXPECT_FALSE(fridge->CanPickUp());
    // Even the row's own product is refused while the rows are closed to the player, yet taking by
    // amount still works for the staff.
    EXPECT_FALSE(row->AddItem(Item("drink-qamua")));
    // A request for more than is there fails as a whole: asking for 4 of 3 takes none, so the next
    // line can still take all 3.
    EXPECT_FALSE(row->TakeItem(4));
    EXPECT_TRUE(row->TakeItem(3));
    // An emptied row no longer counts as containing the drink but still remembers it, so a search
    // for the product's row finds it.
    EXPECT_FALSE(fridge->IsFridgeContainItem(*Item("drink-qamua")));
    EXPECT_EQ(fridge->GetRowWithItem(*Item("drink-qamua")), row);

    fridge->DisableAllRowInteraction(false);
    // An empty row accepts a new product in place of the remembered one. The shelf count becomes
    // 8: the 7 in row 1 and this one.
    row->StaffPutStock(Item("drink-unta"), Instantiate(Item("drink-unta")->Prefab()));
    EXPECT_EQ(StoreItemCountService::Instance()->GetCount("drink-unta", StoreLocation::ItemShelf), 8);
    // The 7 drinks leave row 1 in a box that ends up in the hand. The cleared row also forgets its
    // product, so the fridge's text lists row 0 alone.
    EXPECT_TRUE(fridge->itemContainer.at(1)->ClearRowAndTakeBox());
    EXPECT_EQ(ItemPropertiesUtility::Read(HeldObject()), "FALSE|TRUE|7");
    EXPECT_EQ(fridge->GetItemProperties(), "drink-unta~0~1");

    // The drink comes out detached from the shelf, so it no longer moves or disappears with the
    // fridge.
    const Ref<SceneObject> last = row->TakeItemFromShelf();
    EXPECT_FALSE(last->Parent());
    EXPECT_TRUE(fridge->IsShelfEmpty());
    EXPECT_FALSE(row->isProductCountSufficient(1));
    EXPECT_FALSE(row->IsShelfMaxedForStaff(last));
    // While staff is putting stock the row's collider is off, so it can't be hit by a look; the
    // closing call must follow or the row stays out of reach.
    row->StaffStartPuttingStock();
    EXPECT_FALSE(row->Get<Collider>()->IsEnabled());
    row->StaffDonePutStock();
    EXPECT_TRUE(row->Get<Collider>()->IsEnabled());
}

// Parts of the kitchen that only later staff and scene bindings will call.
TEST_F(SideProducts, TheOperationsKeptForStaffAndBindingsDoWhatTheySay) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    // Keeps the reference from the start, as the object is about to be switched off and on.
    const Ref<SceneObject> start = Find("Broth Table Front");
    Table().ActiveDeactiveInteraction(false);
    EXPECT_FALSE(start->IsActiveSelf()) << "idle";
    Table().ActiveDeactiveInteraction(true);
    EXPECT_TRUE(start->IsActiveSelf());
    // From here a mini game is prepared, and the same call that hid the object when idle must
    // leave it alone.
    Table().PrepareMiniGame();
    Table().ActiveDeactiveInteraction(false);
    EXPECT_TRUE(start->IsActiveSelf()) << "cooking";

    // Slots fill in the order of adding: red onion in slot 0, lime in slot 1. Putting the lime in
    // the pot must therefore pick its slot by ingredient and not take the first one.
    Table().UI->AddIngredient(KuahIngredient::RedOnion);
    Table().UI->AddIngredient(KuahIngredient::Lime);
    Table().UI->SetSpecificIngredientToPot(KuahIngredient::Lime);
    EXPECT_NE(Table().UI->ingredientSlots.at(0)->CurrentStatus(), KuahIngredientIndicator::IngredientStatus::InPot);
    EXPECT_EQ(Table().UI->ingredientSlots.at(1)->CurrentStatus(), KuahIngredientIndicator::IngredientStatus::InPot);
    Table().CancelMinigame(true);

    const auto pips = Find<UIFloatingKaldu>("Fire Level");
    pips->ShowCanvas(false);
    // The canvas may take a moment to hide or show, so both directions are awaited instead of
    // checked at once.
    EXPECT_TRUE(WaitUntil([&] { return !pips->Object()->IsActiveSelf(); }, 1)) << "the fire's pips stay";
    pips->ShowCanvas(true);
    EXPECT_TRUE(WaitUntil([&] { return pips->Object()->IsActiveSelf(); }, 1)) << "the fire's pips do not come back";

    const auto fridge = PlaceWith<Refrigerator>("drink-refigerator", "drink-qamua~0~2");
    fridge->EnableShelfStocking(false);
    for (const auto& row : fridge->itemContainer) EXPECT_FALSE(row->IsStockingEnable());
    fridge->EnableShelfStocking(true);
    for (const auto& row : fridge->itemContainer) EXPECT_TRUE(row->IsStockingEnable());

    const auto box = PlaceWith<BaseStockBox>("drink-qamua-stock-box", "FALSE|TRUE|3");
    box->SetContentLocalScale(Vec3(0.5f));
    // Goes up from the displayed drink to its parent to reach its siblings too, as the scale has
    // to apply to the whole content.
    for (const Ref<SceneObject>& drink : box->GetItemOnDisplay()->Parent()->Children()) {
        EXPECT_EQ(drink->LocalScale(), Vec3(0.5f));
    }
}

// A can below its limit takes a whole pack even if that goes over, and refuses the next. Diners at
// the table then eat from it, and once emptied it may change to another kind.
TEST_F(SideProducts, ACanOverflowsOnceAndFeedsTheDinersOfItsTable) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    Driver driver(*this);
    // The offset lifts the can to table height at the first table, where the diner seated later
    // can reach it.
    const auto can =
        Place("kaleng-kerupuk", Find("First Table Spot")->Position() + Vec3(0.2f, 0.76f, 0))->Get<CrispCan>();
    ASSERT_TRUE(can->AddStock(CrispType::KerupukPutih, 19));
    Hold("kerupuk-putih");
    driver.Use(can);
    EXPECT_TRUE(driver.WaitAtMost(0.5f, [] { return !HeldObject(); })) << "the cracker stays in hand";
    // The pack from the hand went in at 19, so the can is now past its limit and refuses ten more
    // with a notice.
    EXPECT_FALSE(can->AddStock(CrispType::KerupukPutih, 10));
    EXPECT_EQ(notices.back(), "ui-popup-crips-can-full");
    // Another kind is refused with a different notice, and the pack stays in the hand instead of
    // being lost.
    can->AddStock(Hold("kerupuk-kulit"));
    EXPECT_EQ(notices.back(), "can-already-contain");
    EXPECT_TRUE(HeldObject());

    // A chance of 100 takes luck out of whether the diner wants a cracker.
    can->GetCurrentCrispContainer()->buyChances = 100;
    // Loaded before the diner sits down, as the patience is compared right after seating.
    Buffs().Load({"broth-lemon", 2});
    BusinessManager::Instance()->SetIsBusinessOpen(true);
    const Diner diner = SeatDiner();
    EXPECT_GE(diner->Patience, diner->stat->patience * 1.5f);
    Serve(diner);
    driver.WaitUntil(
        "a cracker is taken", [&] { return diner->IsKerupukOrderTaken; }, 40);
    // 28 is more than the 19 put in first, even after the diner has eaten, so the pack from the
    // hand was added in full.
    EXPECT_EQ(can->GetCurrentCrispContainer()->CurrentCapacity(), 28);

    // Asking for 99 of 28 succeeds and empties the can, unlike a fridge row, which refuses a
    // request larger than its stock. The next line relies on the can being empty.
    EXPECT_TRUE(can->TakeCrisp(99));
    EXPECT_TRUE(can->AddStock(CrispType::KerupukKulit, 10));
}

// Here the diners choose for themselves whether to order a drink, so the test seats them until one
// does.
TEST_F(SideProducts, AThirstyDinerTakesTheOrderedDrinkFromTheHand) {
    constexpr int kMoreSeats = 5;
    StartGame({.rank = 3, .seats = kMoreSeats + 1, .open = false});
    Driver driver(*this);
    BusinessManager::Instance()->SetIsBusinessOpen(true);
    Diner diner = SeatDiner();
    // One diner is already seated, so at most five more fill the six seats; the loop stops at the
    // first with an order.
    for (int seat = 0; seat < kMoreSeats && !diner->CustomerDrinkOrder; ++seat) diner = SeatDiner();
    // Stops the test if nobody ordered, since the next line reads the order.
    ASSERT_TRUE(diner->CustomerDrinkOrder);
    Hold(diner->CustomerDrinkOrder->ItemID());
    driver.Use(diner);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return diner->IsDrinkOrderGiven; })) << "the diner takes no drink";
    EXPECT_FALSE(HeldObject());
}

// The body walks into a diner's reach while the look is on it, then the look moves on to the next diner: that one is
// offered first, and the first is offered no more, so that a drink for the second is neither refused by the first
// nor left in the hand, with every use of anything handing it to the first again.
TEST_F(SideProducts, AHandedDrinkGoesToTheDinerInViewAndNotToTheOneAtTheElbow) {
    StartGame({.rank = 3, .seats = 6, .open = false});
    Driver driver(*this);
    BusinessManager::Instance()->SetIsBusinessOpen(true);
    const Diner elbow = SeatDiner();
    const Diner aimed = SeatDiner();
    // Sets the order by hand so that the outcome does not hang on what the diner would have
    // chosen.
    const auto thirsty = [](Diner diner, std::string_view drink) {
        diner->HasDrinkOrder = true;
        diner->IsDrinkOrderGiven = false;
        diner->CustomerDrinkOrder = BusinessProductManager::Instance()->GetProductContainer(drink);
        diner->Object()->FindDescendant("Reach")->FindChild("Drink")->SetActive(true);
    };
    // The two orders differ on purpose: the drink in hand fits the second diner alone, so offering
    // it to the first would bring up the wrong-order notice.
    thirsty(elbow, "drink-teh-susbro");
    thirsty(aimed, "drink-qamua");
    Hold("drink-qamua");
    // Looking at the sky, so that only these calls fill the list.
    PlayerScript::Existing()->TeleportPlayer({-2, 0, 11}, {-85, 0, 0}, true, true);
    PlayerInteractScript& reach = *PlayerScript::Existing()->playerInteractScript;
    // A few frames running: the teleport takes the body and the look there a frame or two later.
    int still = 0;
    driver.WaitUntil("the player stands there with nothing in reach", [&] {
        const bool clear = !reach.FirstTrigger() && PlayerScript::Existing()->CanHandsAct();
        // Counts frames in a row, starting over at the first bad one: clear, clear, blocked, clear
        // gives 1, 2, 0, 1. Five are needed.
        return (still = clear ? still + 1 : 0) >= 5;
    });
    const Ref<SceneObject> elbowReach = elbow->Object()->FindDescendant("Reach");
    // The same reach enters twice and leaves once, as look and body report separately to one list.
    // What is left of the first diner must not come before the second.
    reach.TriggerEnter(*elbowReach);  // the look
    reach.TriggerEnter(*elbowReach);  // the body
    reach.TriggerExit(*elbowReach);   // the look moves on
    reach.TriggerEnter(*aimed->Object()->FindDescendant("Reach"));
    ASSERT_TRUE(reach.FirstTrigger());
    // The trigger belongs to a part below the diner, so the check is for being inside the diner
    // and not for equality.
    EXPECT_TRUE(reach.FirstTrigger()->Object()->IsWithin(*aimed->Object()));
    driver.Press("Interact");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return aimed->IsDrinkOrderGiven; })) << "the diner in view takes no drink";
    EXPECT_FALSE(elbow->IsDrinkOrderGiven);
    EXPECT_FALSE(HeldObject());
    EXPECT_FALSE(Contains(notices, "popup-wrong-order-customer"));
    EXPECT_FALSE(reach.FirstTrigger()) << "nothing is in reach any more";
}

// The body stands in the reach of one diner while the look goes from the next one to that one's reach: the drink goes
// to the one in view, though the one at the elbow came first into the list.
TEST_F(SideProducts, ADrinkGoesToTheDinerInViewThoughTheBodyStandsInTheReachOfAnother) {
    StartGame({.rank = 3, .seats = 6, .open = false});
    Driver driver(*this);
    BusinessManager::Instance()->SetIsBusinessOpen(true);
    const Diner elbow = SeatDiner();
    const Diner aimed = SeatDiner();
    // Different drinks again, so a hand-over to the wrong diner would show as a notice.
    for (const auto& [diner, drink] : {std::pair{elbow, "drink-teh-susbro"}, {aimed, "drink-qamua"}}) {
        diner->HasDrinkOrder = true;
        diner->IsDrinkOrderGiven = false;
        diner->CustomerDrinkOrder = BusinessProductManager::Instance()->GetProductContainer(drink);
        diner->Object()->FindDescendant("Reach")->FindChild("Drink")->SetActive(true);
    }
    Hold("drink-qamua");
    PlayerInteractScript& reach = *PlayerScript::Existing()->playerInteractScript;
    const Ref<SceneObject> aimedReach = aimed->Object()->FindDescendant("Reach");
    driver.WalkTo(aimedReach, 1.2f);
    const Vec3 eye = PlayerScript::Existing()->Position();
    // Aims at the floor three tenths of the way to the diner. With the eye at (0, 1.6, 0) and the
    // diner at z = 2 that is (0, 0, 0.6). This keeps the diner out of view until the other one has
    // entered the list.
    driver.LookAt(Vec3(eye.x, 0, eye.z) + (aimed->Position() - eye) * Vec3(0.3f, 0, 0.3f));  // the floor before it
    reach.TriggerEnter(*elbow->Object()->FindDescendant("Reach"));                           // the body
    // Now the real look adds the second diner, later than the one at the elbow, and must still
    // win.
    driver.LookAt(aimedReach);
    ASSERT_TRUE(reach.FirstTrigger());
    EXPECT_TRUE(reach.FirstTrigger()->Object()->IsWithin(*aimed->Object()));
    driver.Press("Interact");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return aimed->IsDrinkOrderGiven; })) << "the diner in view takes no drink";
    EXPECT_FALSE(elbow->IsDrinkOrderGiven);
    EXPECT_FALSE(HeldObject());
    EXPECT_FALSE(Contains(notices, "popup-wrong-order-customer"));
}

// The body brushes past a diner while the look rests on it, and steps out of its reach again: the diner is still
// offered, and takes the drink, without the look having to go away and come back.
TEST_F(SideProducts, ADinerInViewStaysOfferedWhenTheBodyLeavesItsReach) {
    StartGame({.rank = 3, .seats = 6, .open = false});
    Driver driver(*this);
    BusinessManager::Instance()->SetIsBusinessOpen(true);
    const Diner diner = SeatDiner();
    diner->HasDrinkOrder = true;
    diner->IsDrinkOrderGiven = false;
    diner->CustomerDrinkOrder = BusinessProductManager::Instance()->GetProductContainer("drink-qamua");
    const Ref<SceneObject> dinerReach = diner->Object()->FindDescendant("Reach");
    dinerReach->FindChild("Drink")->SetActive(true);
    Hold("drink-qamua");
    PlayerInteractScript& reach = *PlayerScript::Existing()->playerInteractScript;
    driver.WalkTo(dinerReach, 1.2f);
    driver.LookAt(dinerReach);
    // The look has put the diner in the list by itself; the two calls below add and remove the
    // body's share.
    ASSERT_TRUE(reach.FirstTrigger());
    reach.TriggerEnter(*dinerReach);  // the body walks in
    reach.TriggerExit(*dinerReach);   // and out again, while the look stays
    // Leaves some frames for a wrongly dropped diner to show, before the list is read again.
    driver.Wait(0.2f);
    ASSERT_TRUE(reach.FirstTrigger()) << "the diner in view is no longer offered";
    EXPECT_TRUE(reach.FirstTrigger()->Object()->IsWithin(*diner->Object()));
    driver.Press("Interact");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return diner->IsDrinkOrderGiven; })) << "the diner takes no drink";
    EXPECT_FALSE(HeldObject());
}

// Standing before the fridge, a look at the drinks of a row takes one of that row's: at the middle of its front
// bottles, and from above, just under the front of the shelf over it, where a lower row is seen past that shelf.
TEST_F(SideProducts, ALookAtARowsDrinksTakesADrinkOfThatRow) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    Driver driver(*this);
    // The position in this list is the row number, matching the rows in the property text below.
    const char* drinks[] = {"drink-qamua", "drink-unta", "drink-teh-susbro", "drink-mirasj"};
    const Ref<SceneObject> placed = Place("drink-refigerator", {3.3f, 0, 14.3f}, 180);
    ItemPropertiesUtility::Write(placed, "drink-qamua~0~10|drink-unta~1~10|drink-teh-susbro~2~10|drink-mirasj~3~10");
    const auto fridge = placed->Get<Refrigerator>();
    // The fridge is announced as placed and the walkable floor rebuilt before the walk, so that
    // the path takes the new obstacle into account.
    fridge->OnFurniturePlace();
    Navigation::Bake();
    const Vec3 ahead = fridge->Object()->Forward();
    // The front bottles stand 0.19 m ahead of the rows' middle, and each shelf's front edge 0.25 m.
    const auto inFridge = [&](float up, float forward) {
        return fridge->Position() + Vec3(0, up, 0) + ahead * forward;
    };
    // As near as the floor lets a body come.
    driver.WalkTo(fridge->Position() + ahead * 0.8f, 0.1f);
    for (std::size_t row = 0; row < std::size(drinks); ++row) {
        const float shelf = fridge->itemContainer.at(row)->Object()->Position().y - fridge->Position().y;
        // Row 0 is the top one and has no shelf above it, hence the fixed height. For a lower
        // shelf at 0.5 m the edge above is at 0.88 m, and the second look goes to 0.872 m, just
        // beneath it.
        const float over = row == 0 ? 1.8f : shelf + 0.38f;  // the top, or the underside of the shelf above
        for (const Vec3 look : {inFridge(shelf + 0.11f, 0.19f), inFridge(over - 0.008f, 0.25f)}) {
            driver.LookAt(look);
            driver.Press("Interact");
            driver.WaitUntil("a drink is in hand", [] { return static_cast<bool>(HeldObject()); });
            EXPECT_EQ(HeldObject()->Get<PickablesScript>()->itemToPlace->itemID, drinks[row])
                << "row " << row << ", looked at " << look.y << " m up";
            // Empties the hand, as the next press would otherwise act with a drink already held.
            Destroy(HeldObject());
            driver.Wait(0.5f);
        }
    }
}

}  // namespace
}  // namespace pundo
