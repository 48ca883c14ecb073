/*
 * Counts change out onto a tray until it covers what is due, then settles the cash sale.
 * SetTotalAmount fixes the amount due and zeroes the amount given; after that a button press adds
 * a piece and its value, and the undo paths take both back through TakeBack. ConfirmGivingChange
 * decides by changeGiving, while givenCash holds the pieces that can be taken back. It is reached
 * by its own operation, by the jump input, or by the timer that runs while the drawer is open.
 */
#include "game/customers/cashier/devices/CashRegisterUI.h"

#include "engine/physics/Collider.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/CashierUI.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

constexpr float kMostOvergiven = 50000;  // Lp
constexpr float kLargestCoin = 1000;
constexpr float kDrawerSeconds = 0.5f;
constexpr float kPieceSeconds = 0.15f;
constexpr float kPieceRise = 0.0001f;  // metres above the piece before
constexpr int kTrayRows = 2;
constexpr int kTrayColumns = 10;

}  // namespace

void DenominationPrefab::Describe(Type<DenominationPrefab>& type) {
    type.Field("value", &DenominationPrefab::value);
    type.Field("prefab", &DenominationPrefab::prefab).Required();
}

void CashRegisterUI::Describe(Type<CashRegisterUI>& type) {
    using Self = CashRegisterUI;
    type.Field("cashierSystem", &Self::cashierSystem).Required();
    type.Field("cashierHand", &Self::cashierHand).Required();
    type.Field("kembalianCashPosGrid", &Self::kembalianCashPosGrid).Required();
    type.Field("cashParent", &Self::cashParent).Required();
    type.Field("cashDrawerObj", &Self::cashDrawerObj).Required();
    type.Field("openDrawerPos", &Self::openDrawerPos);
    type.Field("closedDrawerPos", &Self::closedDrawerPos);
    type.Field("denomObj", &Self::denomObj);
    type.Field("denominationPrefabs", &Self::denominationPrefabs);
    type.Operation("OnChangeButtonClicked", &Self::OnChangeButtonClicked);
    type.Operation("UndoLastGivingChange", &Self::UndoLastGivingChange);
    type.Operation("CancelGivingChange", &Self::CancelGivingChange);
    type.Operation("ConfirmGivingChange", &Self::ConfirmGivingChange);
}

// Scales in double, so that the multiplication does not add float error of its own. For example
// 0.125 becomes 12.5, then 12, and returns as 0.12, while 0.375 becomes 37.5, then 38, and returns
// as 0.38.
float CashRegisterUI::RoundToTwoDecimals(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100);
}

void CashRegisterUI::OnFrame() {
    if (!cashierSystem->IsSettling(PaymentMethod::Cash)) return;
    // Returns at once, so a frame in which the timer also runs out does not confirm twice.
    if (InputManager::Instance()->jumpInputAction->Pressed()) return ConfirmGivingChange();
    if (isTimer && (timer += Time::Delta()) > CashierSystem::CASHIER_AUTO_COMPLETE_PAYMENT_DUR) AutoCompletePayment();
}

void CashRegisterUI::SetTotalAmount(float received, float total, float change) {
    // Rounded in the same way as changeGiving, because ConfirmGivingChange compares the two
    // directly and a stray fraction could make exact change look short.
    totalChange = RoundToTwoDecimals(change);
    cashierSystem->eventCashierManager->SetReceivedAmount(received);
    cashierSystem->eventCashierManager->SetTotal(total);
    SetChangeGiven(0);
}

void CashRegisterUI::SetChangeGiven(float amount) {
    changeGiving = RoundToTwoDecimals(amount);
    cashierSystem->cashierUI->UpdateDisplay();
}

void CashRegisterUI::Open() {
    cashierSystem->cashMobUI->SetActive(true);
    OpenCashDrawer();
}

void CashRegisterUI::Close() {
    cashierSystem->cashMobUI->SetActive(false);
    CloseCashDrawer();
}

void CashRegisterUI::MoveDrawer(bool open) {
    // The exchange stores the new state and yields the old one. Opening an open drawer therefore
    // neither restarts the timer nor replays the sound.
    if (std::exchange(isDrawerOpen, open) == open) return;
    isTimer = open;
    timer = 0;
    for (const Ref<Collider>& compartment : denomObj) compartment->SetEnabled(open);
    // A drawer reversed halfway still has its earlier slide running, which would pull against the
    // new one.
    Tween::CancelAll(cashDrawerObj);
    Tween::MoveLocal(cashDrawerObj, open ? openDrawerPos : closedDrawerPos, kDrawerSeconds)
        .With(open ? Ease::OutExpo : Ease::InExpo);
    AudioManager::Instance()->PlaySFXAtPoint("Laci Kasir", Position());
}

void CashRegisterUI::OnChangeButtonClicked(float value) {
    // With 3000 due, the tray may hold up to 53000: at 52000 a piece of 1000 is still accepted,
    // but one of 2000 is refused.
    if (changeGiving + value > totalChange + kMostOvergiven) {
        return Refuse("popup-too-much-overgive", {.bypassStopNotify = true});
    }
    PlaySFX(value > kLargestCoin ? "Give Change Paper" : "Give Change");
    // The count before the push is the index that the new piece will have, and so its slot on the
    // tray.
    if (const Ref<SceneObject> piece = SpawnCashObject(value, Count(givenCash))) givenCash.push_back({value, piece});
    SetChangeGiven(changeGiving + value);
}

Ref<SceneObject> CashRegisterUI::SpawnCashObject(float value, int slot) {
    const DenominationPrefab* kind =
        FindIf(denominationPrefabs, [&](const auto& each) { return Approximately(each.value, value); });
    if (!kind) return nullptr;
    const Ref<SceneObject> piece =
        Instantiate(kind->prefab, cashierHand->Position(), cashParent->Rotation(), cashParent);
    Tween::MoveLocal(piece, TrayPosition(slot), kPieceSeconds).With(Ease::OutQuad);
    return piece;
}

Vec3 CashRegisterUI::TrayPosition(int slot) {
    kembalianCashPosGrid->GenerateGrid(kTrayRows, kTrayColumns, 1);
    // Each slot lies slightly higher than the one before, slot 3 by 0.0003 m, so that overlapping
    // pieces do not share a plane and flicker.
    return kembalianCashPosGrid->GetGridPos(slot) + kUp * (kPieceRise * static_cast<float>(slot));
}

void CashRegisterUI::UndoLastGivingChange() {
    if (!givenCash.empty()) TakeBack(Count(givenCash) - 1);
}

void CashRegisterUI::RemoveChange(float value) {
    // Searches from the end, and falls to -1 when no piece has the value.
    int index = Count(givenCash) - 1;
    while (index >= 0 && !Approximately(givenCash.at(index).cashValue, value)) --index;
    if (index < 0) return;
    TakeBack(index);
    // The erase moved the later pieces down by one index. After index 1 of four is taken, the old
    // pieces 2 and 3 get slots 1 and 2. Their tweens are cancelled first, or one still flying in
    // would land on its old slot.
    for (int slot = index; slot < Count(givenCash); ++slot) {
        const Ref<SceneObject> piece = givenCash.at(slot).cashObject;
        Tween::CancelAll(piece);
        piece->SetLocalPosition(TrayPosition(slot));
    }
}

void CashRegisterUI::TakeBack(int index) {
    // Holds the object beyond the erase, since the flight back to the drawer and the delayed
    // destruction still need it.
    const Ref<SceneObject> piece = givenCash.at(index).cashObject;
    SetChangeGiven(changeGiving - givenCash.at(index).cashValue);
    givenCash.erase(givenCash.begin() + index);
    Tween::CancelAll(piece);
    Tween::Move(piece, cashDrawerObj->Position(), kPieceSeconds).With(Ease::InOutSine);
    Destroy(piece, kPieceSeconds);
    PlaySFX("Remove Change");
}

void CashRegisterUI::CancelGivingChange() {
    ClearVisualGivenCash();
    SetChangeGiven(0);
}

// Leaves changeGiving alone, so a caller that empties the tray must reset the sum itself.
void CashRegisterUI::ClearVisualGivenCash() {
    for (const CashValue& piece : std::exchange(givenCash, {})) Destroy(piece.cashObject);
}

void CashRegisterUI::ConfirmGivingChange() {
    if (changeGiving < totalChange) return Refuse("popup-insufficient-change", {.bypassStopNotify = true});
    // The customer pays only its bill, so the change that was due costs the stall nothing.
    const Ref<GameManager> game = GameManager::Instance();
    // Just the excess is lost, and no more than the stall owns: with 5000 due and 7000 given it is
    // 2000, or 1500 if that is all there is. Exact change gives 0 and skips the deduction.
    const float loss = std::min(changeGiving - totalChange, game->GetCurrency());
    if (loss > 0) game->ReduceCurrency(MoneyType::Lp, loss, false);
    ClearVisualGivenCash();
    cashierSystem->eventCashierManager->TriggerTransactionSuccess();
    // Reset after the trigger, so that whatever runs inside that call can still read the amount
    // given.
    changeGiving = 0;
}

void CashRegisterUI::AutoCompletePayment() {
    isTimer = false;
    // Making both amounts equal passes the check for insufficient change and leaves no loss to
    // deduct.
    changeGiving = totalChange;
    ConfirmGivingChange();
}

void CashRegisterUI::StartTransitionCashRegisterCam(bool active) {
    cashierSystem->SetRegisterView(active);
}

}  // namespace pundo
