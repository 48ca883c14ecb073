/*
 * Runs one cashier table, from the player stepping up to it to the payment being closed. Tapping
 * the receipt sets the total and opens a transaction, a payment method is chosen, and the
 * customer's payment object is put out; taking it hands the method and total to the payment
 * processor. ResetTransaction brings the table back to waiting. isPlayerInteractingCashier and
 * isOnTransaction steer most steps: the first says that the player is at the table, the second
 * that a payment is open, and one can hold without the other.
 */
#include "game/customers/cashier/CashierSystem.h"

#include "engine/animation/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/customers/cashier/CashierQueueSystem.h"
#include "game/customers/cashier/CashierUI.h"
#include "game/customers/cashier/ClickableObject.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/customers/cashier/PaymentObject.h"
#include "game/customers/cashier/PaymentProcessor.h"
#include "game/customers/cashier/devices/CashRegisterUI.h"
#include "game/customers/cashier/devices/CreditPaymentUI.h"
#include "game/customers/cashier/devices/QrisMinigame.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/quests/Tutorials.h"
#include "game/staff/kinds/CashierStaff.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

// Passed along with the holds on movement, the escape key and the HUD, and again on their release,
// so both must use the same name.
constexpr std::string_view kSource = "cashier";
constexpr int kEmptyHandSlot = 29;
constexpr int kCameraPriority = 100;
constexpr PaymentMethod kMethods[] = {PaymentMethod::Cash, PaymentMethod::Credit, PaymentMethod::Qris};

}  // namespace

void CashierSystem::Describe(Type<CashierSystem>& type) {
    using Self = CashierSystem;
    type.Field("payment", &Self::payment).Required();
    type.Field("cashRegister", &Self::cashRegister).Required();
    type.Field("creditPayment", &Self::creditPayment).Required();
    type.Field("qrisMinigame", &Self::qrisMinigame).Required();
    type.Field("cashMobUI", &Self::cashMobUI).Required();
    type.Field("creditMobUI", &Self::creditMobUI).Required();
    type.Field("cashierCamera", &Self::cashierCamera).Required();
    type.Field("cashierUI", &Self::cashierUI).Required();
    type.Field("eventCashierManager", &Self::eventCashierManager).Required();
    type.Field("queueSystem", &Self::queueSystem).Required();
    type.Field("interactionReceipt", &Self::interactionReceipt).Required();
    type.Field("interactReceipt", &Self::interactReceipt).Required();
    type.Field("colliderInteract", &Self::colliderInteract).Required();
    type.Field("cashPaymentObject", &Self::cashPaymentObject).Required();
    type.Field("creditPaymentObject", &Self::creditPaymentObject).Required();
    type.Field("qrisPaymentObject", &Self::qrisPaymentObject).Required();
    type.Field("cashClickObject", &Self::cashClickObject).Required();
    type.Field("creditClickject", &Self::creditClickject).Required();
    type.Field("qrisClickObject", &Self::qrisClickObject).Required();
    type.Field("scanCameraRig", &Self::scanCameraRig).Required();
    type.Field("defaultCashierPos", &Self::defaultCashierPos).Required();
    type.Field("staffOnCashierPos", &Self::staffOnCashierPos).Required();
    type.Field("objectsWhenCashierPlaced", &Self::objectsWhenCashierPlaced);
    type.Field("objectsActivateWhenInCashier", &Self::objectsActivateWhenInCashier);
    type.Field("roundToDenom", &Self::roundToDenom);
    type.Operation("InteractToCashierTable", &Self::InteractToCashierTable);
    type.Operation("OnInteractReceipt", &Self::OnInteractReceipt);
}

void CashierSystem::OnCreate() {
    objectsActivateWhenInCashier.ActivateDeactivateObjects(false);
    for (const PaymentMethod method : kMethods) {
        const Tender tender = TenderFor(method);
        // A click runs TakePay on the payment object, whose own event then leads to
        // ProceedToPayment.
        tender.object->OnPaymentClicked.Add(this, &CashierSystem::ProceedToPayment);
        tender.click->onClick.Add(tender.object, &PaymentObject::TakePay);
    }
}

void CashierSystem::OnFirstFrame() {
    const Ref<PickablesScript> item = Get<PickablesScript>();
    // A table that is no pickable item counts as placed. One that is still an unplaced item stays
    // off the manager's list, so customers are not sent to it.
    if (!item || item->IsPlaced()) RegisterCashier();
}

// Late, so that the key that leaves the table does not also pick it up or open the pause menu.
void CashierSystem::OnLateFrame() {
    // While a payment is open the keys do not leave the table.
    if (!isPlayerInteractingCashier || isOnTransaction) return;
    const Ref<InputManager> input = InputManager::Instance();
    if (input->pickupAction->Pressed() || input->menuInputAction->Pressed()) DeinteractToCashierTable();
}

void CashierSystem::OnDestroy() {
    if (const auto manager = CashierManager::Existing()) manager->UnregisterCashier(this);
}

void CashierSystem::RegisterCashier() {
    if (const auto manager = CashierManager::Existing()) manager->RegisterCashier(this);
    SetObjectsWhenPlaced(true);
}

void CashierSystem::UnregisterCashier() {
    // Comes off the list first, so that customers dismissed below cannot be sent back to this
    // table. The line is emptied before ResetTransaction, which would otherwise show the receipt
    // for a customer who is leaving.
    if (const auto manager = CashierManager::Existing()) manager->UnregisterCashier(this);
    if (isPlayerInteractingCashier) SetPlayerAtTable(false);
    queueSystem->DismissCustomers();
    ResetTransaction();
    SetObjectsWhenPlaced(false);
}

bool CashierSystem::IsRegistered() const {
    const Ref<CashierManager> manager = CashierManager::Existing();
    return manager && Contains(manager->GetAllCashiers(), this);
}

void CashierSystem::InteractToCashierTable() {
    if (isPlayerInteractingCashier) return;
    if (Tutorials::Locked(TutorialLock::CashierTable)) return Refuse("finish-tutorial-first");
    // Player and staff do not share a table: an employee there keeps the player out.
    if (hasCashierStaff) return Refuse("popup-cashier-has-employee");
    PlayerScript::Existing()->TeleportPlayer(defaultCashierPos->Position() + kUp, defaultCashierPos->Euler(), true,
                                             true);
    SetPlayerAtTable(true);
    Tutorials::Report(Deed::CashierEntered);
}

void CashierSystem::DeinteractToCashierTable() {
    if (Tutorials::Locked(TutorialLock::LeavingCashier))
        return Refuse("finish-tutorial-first", {.bypassStopNotify = true, .silent = true});
    // Guarded because SetPlayerAtTable(false) would otherwise switch the hands to a slot
    // remembered from an earlier visit.
    if (isPlayerInteractingCashier) SetPlayerAtTable(false);
}

// Takes the player to the table or releases them, with the same steps both ways, so whatever is
// held on entering is given back on leaving. It checks no locks and leaves an open transaction
// alone; callers decide on both.
void CashierSystem::SetPlayerAtTable(bool atTable) {
    const Ref<PlayerScript> player = PlayerScript::Existing();
    const Ref<PickupPlaceScript> hands = player->pickupScript;
    if (atTable) {
        hands->ForceOffBuildMode();
        // Has to be read before the switch to the empty slot below, or leaving would not bring
        // back what the player held.
        prevHandItemIdx = hands->CurrSelectedItemIdx();
    }
    hands->TrySwitchItem(atTable ? kEmptyHandSlot : prevHandItemIdx, true);
    player->SetPlayerCanMove(!atTable, kSource);
    ScreenHolds::SetEscapeHeld(atTable, kSource);
    SetHudForTable(atTable);
    cashierCamera->SetActive(false);
    StartRoutine(SwitchCamera(scanCameraRig, atTable));

    const Ref<CashierManager> manager = CashierManager::Instance();
    // Set before ShowHints, which does nothing unless the player is marked as being at this table.
    manager->isInCashier = isPlayerInteractingCashier = atTable;
    manager->clickObjectManager->currCashier = this;
    manager->pcHintCanvas->SetActive(atTable);
    ShowHints(false);

    // At the table its own collider is off and the receipt takes clicks; leaving turns both round.
    colliderInteract->SetEnabled(!atTable);
    interactReceipt->Object()->SetLayer(Layers::Index(atTable ? "Clickable" : "Default"));
    interactReceipt->EnableOutline(atTable);
    objectsActivateWhenInCashier.ActivateDeactivateObjects(atTable);
}

void CashierSystem::SetHudForTable(bool atTable) {
    const Ref<GameHud> hud = GameHud::Existing();
    hud->SetHotbar(!atTable, kSource);
    hud->SetPcHintPanel(!atTable, kSource);
    hud->objectsDuringCashier.ActivateDeactivateObjects(atTable);
    // Not every HUD has mobile controls.
    if (hud->mobileControls) hud->mobileControls->SetActive(!atTable);
    hud->SetHUD(!atTable, SourceList::kDefault);
}

// The dialogue camera first takes the player's view, so that it has somewhere to blend from.
Routine CashierSystem::SwitchCamera(Ref<VirtualCamera> camera, bool active) {
    const Ref<PlayerScript> player = PlayerScript::Existing();
    player->SetDialogueCam(active);
    player->SetCursor(active);
    player->SetLook(!active);
    co_await EndOfFrame();
    camera->priority = kCameraPriority;
    camera->SetActive(active);
}

void CashierSystem::ShowHints(bool paymentOpen) {
    // The hints belong to the manager and are shared by the tables, so a payment at a table
    // without the player must not change them.
    if (!isPlayerInteractingCashier) return;
    CashierManager::Instance()->pcHintExit.ActivateDeactivateObjects(!paymentOpen);
    CashierManager::Instance()->pcHintCashier.ActivateDeactivateObjects(paymentOpen);
}

void CashierSystem::EnableReceiptInteraction(bool on) {
    interactionReceipt->SetActive(on);
    interactReceipt->EnableOutline(on && isPlayerInteractingCashier);
}

void CashierSystem::RefreshReceipt() {
    // The receipt waits for a tap when there is somebody to serve, no employee and no payment
    // open. Code that changes one of these has to call this again, or the receipt keeps its old
    // state.
    EnableReceiptInteraction(queueSystem->customerToServe && !hasCashierStaff && !isOnTransaction);
}

Ref<ClickableObject> CashierSystem::AwaitedTap() const {
    // First the receipt, then the object of the chosen payment method. Null means that the one due
    // is not active, so there is nothing to tap at the moment.
    const Ref<ClickableObject> next = isOnTransaction ? TenderFor(currentPaymentMethod).click : interactReceipt;
    return next->Object()->IsActive() ? next : nullptr;
}

void CashierSystem::OnInteractReceipt() {
    if (!isPlayerInteractingCashier || !(queueSystem->customerToServe || isOnTesting)) return;
    // Hidden for as long as the payment is open; RefreshReceipt brings it back after the reset.
    EnableReceiptInteraction(false);
    PlaySFX("Cek Nota");
    if (isOnTesting) {
        // A test has no customer, so no total is set and no method is drawn.
        isOnTransaction = true;
    } else {
        // Stored now because ProceedToPayment reads the total back from the event manager later.
        eventCashierManager->SetTotal(queueSystem->customerToServe->PayAmount);
        EnablePayment();
    }
    cashierUI->UpdateDisplay();
}

// Needs a customer to serve unless a test is running. It does not ask for the player to be at the
// table; in that case ShowHints simply does nothing.
void CashierSystem::EnablePayment() {
    isOnTransaction = true;
    ShowHints(true);
    if (isOnTesting) return;
    currentPaymentMethod =
        Tutorials::Locked(TutorialLock::PaymentDraw) ? PaymentMethod::Cash : RandomizePaymentMethod();
    queueSystem->customerToServe->ShowPayment(currentPaymentMethod);
    TenderFor(currentPaymentMethod).object->Activate();
}

PaymentMethod CashierSystem::RandomizePaymentMethod() {
    // Below 0.4 the customer pays in cash, from there up to 0.7 by Credit, and above by Qris: 40,
    // 30 and 30 percent. A draw of 0.55 gives Credit. The CardPayment lock forces the draw to 0
    // and so to cash.
    const float draw = Tutorials::Locked(TutorialLock::CardPayment) ? 0 : Random::Value();
    if (draw >= 0.7f) return PaymentMethod::Qris;
    if (draw >= 0.4f) return PaymentMethod::Credit;
    // Cash alone needs a received amount, since the notes handed over can exceed the total.
    eventCashierManager->SetReceivedAmount(CalculateCustomerPayment(queueSystem->customerToServe->PayAmount));
    return PaymentMethod::Cash;
}

// Picks the notes that a customer hands over, keeps them in UsedDenoms and returns their sum.
// Notes are taken from the largest down without passing the total, and the smallest then fills up
// until the total is covered. With notes of 10000, 5000 and 2000, a total of 23000 gives two of
// 10000, none of 5000 and two of 2000: 24000, so 1000 is due back.
float CashierSystem::CalculateCustomerPayment(float total) {
    // Strictly between the two, one note of 100000 is given whatever roundToDenom holds; 50000 and
    // 100000 themselves go through the loop.
    if (total > 50000 && total < 100000) {
        UsedDenoms = {100000};
        return UsedDenoms.front();
    }
    // Sorted as a copy, so the configured list keeps its order. The last one must be the smallest
    // for the loop to work.
    std::vector<float> notes = roundToDenom;
    std::ranges::sort(notes, std::greater());
    UsedDenoms.clear();
    float paid = 0;
    for (const float note : notes) {
        const bool isSmallest = note == notes.back();
        // Larger notes stop before passing the total; the smallest may pass it, by less than its
        // own value. A total of 0 takes no notes.
        while (isSmallest ? paid < total : paid + note <= total) {
            UsedDenoms.push_back(note);
            paid += note;
        }
    }
    return paid;
}

CashierSystem::Tender CashierSystem::TenderFor(PaymentMethod method) const {
    if (method == PaymentMethod::Cash) return {cashPaymentObject, cashClickObject};
    if (method == PaymentMethod::Credit) return {creditPaymentObject, creditClickject};
    // Whatever is neither Cash nor Credit ends here, so a new method needs its own line above.
    return {qrisPaymentObject, qrisClickObject};
}

void CashierSystem::DeactivatePaymentObjects() {
    for (const PaymentMethod method : kMethods) TenderFor(method).object->Deactivate();
}

void CashierSystem::ProceedToPayment(PaymentMethod method) {
    // Puts away the payment objects of all methods, not just the one taken, before the device
    // takes over.
    DeactivatePaymentObjects();
    payment->ProcessPayment(method, eventCashierManager->GetTotal());
    Tutorials::Report(Deed::PaymentProcessed);
}

void CashierSystem::AutoCompletePayment() {
    eventCashierManager->TriggerTransactionSuccess();
}

// Closes whatever payment is open and makes the table ready for the next customer. It also runs
// when none is open, as on a new day or when the table is taken away. The player stays at the
// table, and the customer stays in the line.
void CashierSystem::ResetTransaction() {
    eventCashierManager->SetTotal(0);
    // Before the flags are cleared, since isOnTransaction tells whether a device has to be closed
    // at all.
    if (isOnTransaction) CloseDevices();
    isOnTesting = isOnTransaction = hasTakingPayment = false;
    DeactivatePaymentObjects();
    cashierUI->ResetDisplay();
    ShowHints(false);
    if (const auto hud = GameHud::Existing()) hud->SetCrosshair(true, kSource);
    // Last, because it reads isOnTransaction; before the flags were cleared it would keep the
    // receipt hidden.
    RefreshReceipt();
}

void CashierSystem::CloseDevices() {
    // Relies on currentPaymentMethod still being that of the open payment. Credit and Qris both go
    // to creditPayment, which is closed differently on mobile.
    if (currentPaymentMethod == PaymentMethod::Cash) {
        cashRegister->Close();
        cashRegister->ClearVisualGivenCash();
    } else if (deviceType == DeviceTypeEnum::Mobile) {
        creditPayment->Close();
    } else {
        creditPayment->DeinteractToEDC();
    }
}

bool CashierSystem::IsSettling(PaymentMethod method) const {
    // The method alone would not do, because currentPaymentMethod keeps its value after a payment
    // has been reset.
    return isPlayerInteractingCashier && isOnTransaction && hasTakingPayment && currentPaymentMethod == method;
}

void CashierSystem::ResetStaffIdleOnCashier() {
    if (staffIdleOnCashier) staffIdleOnCashier->ExitCurrentCashier();
}

void CashierSystem::ResetCashierState() {
    // Cleared before ResetTransaction, whose receipt refresh would otherwise still find an
    // employee at the table and hide the receipt.
    hasCashierStaff = false;
    ResetStaffIdleOnCashier();
    ResetTransaction();
    // After ResetTransaction, which needs the old method to close the right device.
    currentPaymentMethod = PaymentMethod::Cash;
    // Goes past DeinteractToCashierTable, so a tutorial lock on leaving does not hold the player
    // here.
    if (isPlayerInteractingCashier) SetPlayerAtTable(false);
}

}  // namespace pundo
