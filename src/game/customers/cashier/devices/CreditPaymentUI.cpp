/*
 * Collects a typed amount as text and accepts it when it matches the bill. Keys and on-screen
 * buttons both lead through Append, which enforces the length limit, to SetAmount, which stores
 * the text and redraws it. SubmitCreditPayment empties the entry whatever the result and raises
 * OnAmountEntered on a match. InteractToEDC and DeinteractToEDC bracket the close view on the
 * desktop and run the timer that completes the payment by itself.
 */
#include "game/customers/cashier/devices/CreditPaymentUI.h"

#include "engine/animation/VirtualCamera.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/player/PlayerScript.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

constexpr float kRestoreDelay = 0.25f;  // seconds

// Relies on the ten digit keys having consecutive values in the enumeration, in both the numpad
// and the main row.
Key DigitKey(Key zero, int digit) {
    return static_cast<Key>(static_cast<int>(zero) + digit);
}

}  // namespace

void CreditPaymentUI::Describe(Type<CreditPaymentUI>& type) {
    using Self = CreditPaymentUI;
    type.Field("cashierSystem", &Self::cashierSystem).Required();
    type.Field("amountDisplay", &Self::amountDisplay).Required();
    type.Field("mobAmountDisplay", &Self::_mobAmountDisplay).Required();
    type.Field("edcCamera", &Self::edcCamera).Required();
    type.Operation("AppendNumber", &Self::AppendNumber);
    type.Operation("AppendDecimal", &Self::AppendDecimal);
    type.Operation("AppendTripleZero", &Self::AppendTripleZero);
    type.Operation("UndoLastInput", &Self::UndoLastInput);
    type.Operation("SubmitCreditPayment", &Self::SubmitCreditPayment);
}

void CreditPaymentUI::OnFrame() {
    // The timer sits behind this check too, so it advances on the desktop scheme alone.
    if (cashierSystem->deviceType != DeviceTypeEnum::PC || !cashierSystem->IsSettling(PaymentMethod::Credit)) return;
    ReadKeyboard();
    if (isTimer && (timer += Time::Delta()) > CashierSystem::CASHIER_AUTO_COMPLETE_PAYMENT_DUR) AutoCompletePayment();
}

// One key a frame.
void CreditPaymentUI::ReadKeyboard() {
    // The fold asks for each key in turn and stops at the first that is pressed.
    const auto pressed = [](auto... keys) { return (World<Input>().Pressed(keys) || ...); };
    for (const Key zero : {Key::Numpad0, Key::Digit0}) {
        for (int digit = 0; digit <= 9; ++digit) {
            if (pressed(DigitKey(zero, digit))) return AppendNumber(digit);
        }
    }
    if (pressed(Key::Period, Key::Comma)) return AppendDecimal();
    if (pressed(Key::Backspace)) return UndoLastInput();
    if (pressed(Key::Enter, Key::NumpadEnter, Key::Space)) SubmitCreditPayment();
}

void CreditPaymentUI::AppendNumber(int digit) {
    Append(std::to_string(digit));
}

void CreditPaymentUI::AppendDecimal() {
    // A second decimal mark is ignored silently while there is room. In a full entry it goes on to
    // Append, which refuses it as it would any other key.
    if (Count(enteredAmount) < MAX_TOTAL_DIGITS && Contains(enteredAmount, '.')) return;
    // A mark typed first gets a leading zero, and so uses two of the permitted characters.
    Append(enteredAmount.empty() ? "0." : ".");
}

void CreditPaymentUI::AppendTripleZero() {
    // Zeros need a digit before them, so that the entry cannot start with 000.
    if (enteredAmount.empty()) return Refuse();
    Append("000");
}

void CreditPaymentUI::Append(const std::string& characters) {
    // The characters go in together or not at all: 123456 with 000 would make nine, one over the
    // limit, so nothing is added.
    if (Count(enteredAmount) + Count(characters) > MAX_TOTAL_DIGITS) return Refuse();
    PlaySFX("Click EDC");
    SetAmount(enteredAmount + characters);
}

void CreditPaymentUI::UndoLastInput() {
    if (enteredAmount.empty()) return;
    PlaySFX("Click EDC");
    SetAmount(enteredAmount.substr(0, enteredAmount.size() - 1));
}

void CreditPaymentUI::SetAmount(std::string amount) {
    enteredAmount = std::move(amount);
    UpdateDisplay();
}

void CreditPaymentUI::UpdateDisplay() {
    const Ref<Text> display = cashierSystem->deviceType == DeviceTypeEnum::PC ? amountDisplay : _mobAmountDisplay;
    display->SetText(TextFormat::CurrencyTyped(enteredAmount));
}

void CreditPaymentUI::SubmitCreditPayment() {
    if (enteredAmount.empty()) return;
    Log::Info("EDC Entered Imput {}", enteredAmount);
    const std::optional<float> amount = ParseFloat(enteredAmount);
    // Cleared after parsing, which still needs the text, and before the comparison, so a wrong
    // amount has to be typed again from the start.
    ClearAmount();
    // Text that does not parse leaves amount empty and counts as wrong. The comparison is
    // approximate because both sides are floats.
    if (amount && Approximately(*amount, cashierSystem->eventCashierManager->GetTotal())) {
        PlaySFX("Buy");
        OnAmountEntered.Raise(*amount);
    } else {
        // The terminal's own beep stands for the refusal's sound.
        PlaySFX("EDC Wrong Amount");
        Refuse("popup-credit-wrong-amount", {.bypassStopNotify = true, .silent = true});
        Log::Info("EDC Input {}", FormatNumber(amount.value_or(0)));
    }
}

void CreditPaymentUI::AutoCompletePayment() {
    // Stopped first, or the next frame would submit again.
    isTimer = false;
    // Written straight to the field, past the length limit of Append, so a long bill can be
    // completed as well.
    enteredAmount = FormatNumber(cashierSystem->eventCashierManager->GetTotal());
    SubmitCreditPayment();
}

void CreditPaymentUI::Open() {
    cashierSystem->creditMobUI->SetActive(true);
    ClearAmount();
}

void CreditPaymentUI::Close() {
    cashierSystem->creditMobUI->SetActive(false);
}

void CreditPaymentUI::InteractToEDC() {
    ClearAmount();
    const Ref<PlayerScript> player = PlayerScript::Existing();
    player->SetDialogueCam(true);
    player->SetCursor(true);
    player->SetLook(false);
    edcCamera->SetActive(true);
    GameHud::Existing()->SetHUD(false, SourceList::kDefault);
    // Starts from zero on each visit, so that time spent in an earlier close view does not count.
    timer = 0;
    isTimer = true;
}

void CreditPaymentUI::DeinteractToEDC() {
    isTimer = false;
    edcCamera->SetActive(false);
    amountDisplay->SetText("Lp.");  // the blank screen of the terminal itself, not the empty entry's "Lp"
    // The table's own view needs the camera and the cursor for the next receipt, and gives them back itself.
    if (cashierSystem->IsPlayerInteractingCashier()) return;

    PlayerScript::Existing()->SetDialogueCam(false);
    GameHud::Existing()->SetHUD(true, SourceList::kDefault);
    // The cursor and the look control return a moment after the camera is released. The callback
    // captures nothing and finds the player again when it runs.
    Delay(kRestoreDelay, [] {
        PlayerScript::Existing()->SetCursor(false);
        PlayerScript::Existing()->SetLook(true);
    });
}

void CreditPaymentUI::StartTransitionCreditCam(bool active) {
    cashierSystem->SetRegisterView(active);
}

}  // namespace pundo
