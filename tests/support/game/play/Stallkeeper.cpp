#include "support/game/play/Stallkeeper.h"

#include "engine/core/Format.h"
#include "engine/services/Services.h"
#include "engine/ui/UiQueries.h"
#include "game/customers/cashier/CashierQueueSystem.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/framework/GameInputManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/recipes/CraftingRecipe.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {
namespace {

constexpr int kMostPresses = 40;
constexpr Vec3 kBeforeTheCart{-1.6f, 0, 7.1f};

// The first active T that passes the test.
template <class T, class Test>
Ref<T> FindWhere(Test test) {
    const std::vector<Ref<T>> all = Scenes::FindAll<T>();
    const Ref<T>* found = FindIf(all, test);
    return found ? *found : nullptr;
}

bool CanPress(Ref<SceneObject> widget) {
    return widget && widget->IsActive() && Ui::PressPoint(*widget);
}

Ref<SceneObject> UnmaskedButton() {
    const auto mask = FindWhere<TutorialUIBlockerScript>([](const auto& each) { return CanPress(each->FindButton()); });
    return mask ? mask->FindButton() : nullptr;
}

Ref<CashierSystem> Cashier() {
    return Scenes::Find<CashierSystem>();
}

bool IsSomeoneAtTheTill() {
    return static_cast<bool>(Cashier()->queueSystem->customerToServe);
}

}  // namespace

void Stallkeeper::ReadTips() {
    const Ref<SceneObject> window = UIUtilityManager::Instance()->popUpWindow->Object();
    driver.Wait(0.5f);
    for (int page = 0; window->IsActive() && page < kMostPresses; ++page) {
        onSight("tip");
        const Ref<SceneObject> ok = window->FindChild("Window/Buttons/Yes");
        driver.Tap(CanPress(ok) ? ok : window->FindChild("Window/Arrows/Next"));
        driver.Wait(0.5f);
    }
}

void Stallkeeper::ClaimRewards() {
    driver.Wait(2);
    onSight("reward");
    driver.Tap("Claim Rewards");
    driver.Wait(0.7f);
}

void Stallkeeper::Listen(int answer) {
    const auto box = DialogueSceneInstance::Instance();
    driver.WaitUntil("someone speaks", [&] { return box->IsDialogueActive(); });
    for (int line = 0; box->currDialogueRunning && line < kMostPresses; ++line) {
        driver.WaitUntil("the line is typed", [&] { return !box->IsTyping(); });
        driver.Wait(0.3f);
        onSight("line");
        if (Scenes::FindObject("Dialogue Box/Window/Answers")) {
            driver.Tap(fmt::format("Answers/Answer{}", answer));
        } else {
            scheme == Scheme::Touch ? driver.Tap("Window/Go On") : driver.Press("Interact");
        }
        driver.Wait(0.1f);
    }
    driver.WaitUntil("the talk is over", [] { return !GameInputManager::Instance()->IsInDialogueCutscene(); });
    driver.Wait(0.4f);
}

void Stallkeeper::FollowTheMask(std::string_view step) {
    for (int press = 0; press < kMostPresses; ++press) {
        driver.Wait(0.7f);
        driver.WaitUntil("the mask shows a button", [&] { return Quests::Claimed(step) || UnmaskedButton(); });
        if (Quests::Claimed(step)) return;
        onSight("mask");
        driver.Tap(UnmaskedButton());
    }
    throw DriverError(fmt::format("the mask never led to {}", step));
}

void Stallkeeper::LeavePc() {
    driver.Wait(0.5f);
    driver.Tap("PC Exit");
    driver.WaitUntil("the PC is off", [] { return !GameUIScreensManager::Instance()->IsScreenOpen(); });
    driver.Wait(0.6f);
}

void Stallkeeper::BuyStock(std::string_view tab, std::initializer_list<std::string_view> items) {
    driver.Tap("SayurCrate Icon");
    driver.Wait(0.7f);
    const Ref<SceneObject> app = Scenes::FindObject("SayurCrate App");
    driver.Tap(app->FindDescendant(tab));
    for (const std::string_view item : items) driver.Tap(app->FindDescendant(item)->FindDescendant("Add"));
    for (const char* button : {"Cart Button", "Checkout"}) driver.Tap(app->FindDescendant(button));
    driver.Tap(app->FindDescendant("Confirm Order")->FindDescendant("Yes"));
    ReadTips();
    LeavePc();
}

void Stallkeeper::Order(const std::string& shop, std::string_view itemID) {
    driver.Use("PC Desk/PC");
    driver.Tap(shop + " Icon");
    driver.Wait(0.7f);
    const Ref<SceneObject> app = Scenes::FindObject(shop + " App");
    const Ref<SceneObject> row = app->FindDescendant(itemID);
    // Each category has a page of its own, behind its tab.
    Ref<SceneObject> page = row;
    while (page && !page->Name().starts_with("Page")) page = page->Parent();
    if (page && !page->IsActive()) {
        driver.Tap(app->FindDescendant(ReplaceAll(page->Name(), "Page", "Tab")));
        driver.Wait(0.3f);
    }
    driver.Tap(row->FindDescendant("Add"));
    driver.Tap(app->FindDescendant("Cart Button"));
    driver.Tap(app->FindDescendant("Checkout"));
    driver.Tap(app->FindDescendant("Confirm Order")->FindDescendant("Yes"));
    LeavePc();
}

void Stallkeeper::PickUp(const Target& item) {
    driver.Use(item, "Pickup");
    driver.WaitUntil("the item is in hand", [] { return static_cast<bool>(HeldObject()); });
    driver.Wait(0.5f);
}

void Stallkeeper::PutDown(Vec3 place) {
    driver.WalkTo(place, 2);
    driver.LookAt(place);
    onSight("carrying");
    driver.Press("Build Mode");
    driver.Wait(0.2f);
    onSight("placing");
    driver.Press("Place");
    driver.WaitUntil("the hands are empty", [] { return !HeldObject(); });
}

void Stallkeeper::Unpack(std::string_view itemID) {
    Ref<DeliveryCrate> crate;
    driver.WaitUntil("the crate has come", [&] {
        crate = FindWhere<DeliveryCrate>(
            [&](const auto& each) { return !each->IsOpened() && each->Content()->itemID == itemID; });
        return static_cast<bool>(crate);
    });
    driver.Wait(1);
    const Vec3 place = crate->Position();
    driver.Use(crate->GetInChildren<TriggerEventBaseClass>());
    driver.Wait(1.2f);
    onSight("unpacked");
    // What is small lies at the feet, too steeply below to be looked at.
    driver.Walk({0, -1}, 0.3f);
    PickUp(FindWhere<PickablesScript>([&](const auto& each) {
        return each->itemToPlace->itemID == itemID && FlatDistance(each->Position(), place) < 2;
    }));
}

void Stallkeeper::OpenTheStall() {
    driver.Use("Open Sign");
    driver.Tap("Just Open");
    driver.Wait(0.2f);
    driver.WaitUntil(
        "any advert is over", [] { return !Services::Adverts().IsShowing(); }, 40);
    driver.Wait(1);
}

void Stallkeeper::Assemble(Ref<BuildItem> dish) {
    // From the side, the cart's edge or someone in the line may take the look.
    driver.WalkTo(kBeforeTheCart, 0.6f);
    driver.Use("Cart Front");
    driver.Wait(1);
    // The cart may first tell of something new.
    if (UIUtilityManager::Instance()->popUpWindow->Object()->IsActive()) ReadTips();
    const Ref<PundoAssemblingSystem> cart = PundoSystem::Instance()->assemblingSystem;
    if (!cart->IsPlayerInteracting)
        throw DriverError(fmt::format("the cart would not start: the table {} full, {} in hand",
                                      cart->servingTable->IsTableFull() ? "is" : "is not",
                                      HeldObject() ? HeldObject()->Name() : "nothing"));
    onSight("cart");
    driver.Tap("Bowl Pile");
    driver.Wait(0.7f);
    for (const RecipeIngredient& entry : CraftingSystem::Instance()->FindRecipe(dish)->ingredient) {
        for (int i = 0; i < entry.Amount; ++i) {
            driver.Tap(ReplaceAll(entry.Item->itemID, "ingredient-", "Tray "));
            driver.Wait(0.3f);
        }
    }
    driver.Tap("Cart Pot");
    driver.Wait(1.5f);
    onSight("bowl");
    driver.Tap("Serve Bowl");
    driver.Wait(1.5f);
    // The first day's first bowl leaves the cart by itself.
    if (CanPress(Scenes::FindObject("Leave Cart"))) driver.Tap("Leave Cart");
    driver.Wait(0.7f);
}

void Stallkeeper::BringBowl(Ref<CustomerPundo> diner) {
    PickUp(FindWhere<MangkukPundo>(
        [&](const auto& bowl) { return bowl->OrderingCustomer == diner && bowl->template Get<PickablesScript>(); }));
    driver.Use(diner);
    driver.WaitUntil("the diner eats", [&] { return diner->IsCustomerEating() || !diner->IsWaitingToBeServed(); });
    // One who ran out of patience on the way leaves the bowl to the bin.
    if (!diner->IsCustomerEating()) {
        driver.Press("Drop");
        driver.WaitUntil("the hands are empty", [] { return !HeldObject(); });
    }
}

void Stallkeeper::EnterCashier() {
    // The till is worked from behind; from the front someone in the line may take the look.
    driver.WalkTo(Cashier()->Object()->FindChild("Behind")->Position(), 0.5f);
    driver.Use(Cashier()->Object()->FindChild("Counter"));
    driver.Wait(1);
}

void Stallkeeper::TakePayment() {
    onSight("receipt");
    driver.Tap("Receipt");
    driver.Wait(0.3f);
    onSight("payment");
    driver.Tap(EnumName(Cashier()->CurrentPaymentMethod()));
    driver.Wait(1);
}

void Stallkeeper::LeaveCashier() {
    if (!Cashier()->IsPlayerInteractingCashier()) return;
    scheme == Scheme::Touch ? driver.Tap("Leave Cashier") : driver.Press("Pickup");
    driver.Wait(0.6f);
}

// Bowls whose diners are waiting go to them; the rest, whose diners have left, go to the bin.
void Stallkeeper::ClearServingTable() {
    const Ref<ServingTable> table = PundoSystem::Instance()->assemblingSystem->servingTable;
    for (const Ref<MangkukPundo>& bowl : Scenes::FindAll<MangkukPundo>()) {
        if (!bowl->Object()->IsWithin(*table->Object()) || !bowl->Get<PickablesScript>()) continue;
        if (const Ref<CustomerPundo> diner = bowl->OrderingCustomer; diner && diner->IsWaitingToBeServed()) {
            BringBowl(diner);
            continue;
        }
        PickUp(bowl);
        driver.Press("Drop");
        driver.WaitUntil("the hands are empty", [] { return !HeldObject(); });
    }
}

bool Stallkeeper::DoNextChore() {
    if (IsSomeoneAtTheTill()) {
        EnterCashier();
        while (IsSomeoneAtTheTill()) TakePayment();
        LeaveCashier();
        return true;
    }
    const auto kitchen = PundoSystem::Instance();
    const OrderTicketPtr ticket = kitchen->SelectedOrder;
    if (!ticket || !ticket->Guest() || !kitchen->assemblingSystem->CanOrderBeMade(ticket->order)) return false;
    // The cart makes nothing while the table has no room for the bowl.
    if (kitchen->assemblingSystem->servingTable->IsTableFull()) ClearServingTable();
    Assemble(ticket->order);
    if (ticket->Guest() && ticket->Guest()->IsWaitingToBeServed()) BringBowl(ticket->Guest());
    return true;
}

void Stallkeeper::EndTheDay() {
    const int today = Ledger::Day();
    driver.Use("Report Table");
    driver.Wait(3);
    onSight("report");
    driver.Tap("Next Day");
    driver.WaitUntil(
        "the next day has come", [&] { return Ledger::Day() > today; }, 60);
    driver.Wait(3);
}

}  // namespace pundo
