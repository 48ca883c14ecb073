/*
 * Shows the bill of one cashier table and builds coloured money text. UpdateDisplay turns the
 * panel on and picks the wording from the state of the cashier system; ResetDisplay turns the
 * panel off again. The total is read from the event manager at each call, so a changed bill shows
 * only after another UpdateDisplay.
 */
#include "game/customers/cashier/CashierUI.h"

#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/EventCashierManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"

namespace pundo {

void CashierUI::Describe(Type<CashierUI>& type) {
    type.Field("cashierSystem", &CashierUI::cashierSystem).Required();
    type.Field("panelTotal", &CashierUI::panelTotal).Required();
    type.Field("totalText", &CashierUI::totalText).Required();
    type.Field("inputAmpuntEDCText", &CashierUI::inputAmpuntEDCText);
}

void CashierUI::SetColoredValueText(LanguageText& text, float value, std::string_view color, bool bold) {
    const std::string amount = TextFormat::CurrencyMoney(value);
    text.SetRawText(fmt::format("<color={}>{}</color>", color, bold ? "<b>" + amount + "</b>" : amount));
}

void CashierUI::UpdateDisplay() {
    panelTotal->SetActive(true);
    const float total = cashierSystem->eventCashierManager->GetTotal();
    // Rounded until the payment is taken, exact once a QR payment is. With cash or a card taken,
    // neither branch runs and the earlier text stays.
    if (!cashierSystem->hasTakingPayment) {
        totalText->SetRawText(TextFormat::CurrencyMoney(Round(total)));
    } else if (cashierSystem->CurrentPaymentMethod() == PaymentMethod::Qris) {
        totalText->SetRawText(TextFormat::CurrencyMoney(total));
    }
}

void CashierUI::ResetDisplay() {
    if (inputAmpuntEDCText) inputAmpuntEDCText->SetActive(false);
    ToggleSetActiveMonitorText(false);
}

void CashierUI::ToggleSetActiveMonitorText(bool on) {
    panelTotal->SetActive(on);
}

}  // namespace pundo
