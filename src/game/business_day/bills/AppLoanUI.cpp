/*
 * Lets the player choose an amount and pay it off the loan. RefreshUi reads the debt from the loan
 * system, picks the panel and sets the slider; the slider's value is the only record of the chosen
 * amount, which the label shows and OnClickBtnPay spends. A payment ends in another RefreshUi, so
 * range and label follow the new debt.
 */
#include "game/business_day/bills/AppLoanUI.h"

#include "engine/data/Type.h"
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/bills/BusinessLoanSystem.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void AppLoanUI::Describe(Type<AppLoanUI>& type) {
    using Self = AppLoanUI;
    type.Field("loanPaidPanel", &Self::loanPaidPanel).Required();
    type.Field("loanPanel", &Self::loanPanel).Required();
    type.Field("currentLoanAmtText", &Self::currentLoanAmtText).Required();
    type.Field("currentSelectedPayAmtText", &Self::currentSelectedPayAmtText).Required();
    type.Field("paySlider", &Self::paySlider).Required();
    type.Field("noMoneyPopup", &Self::noMoneyPopup).Required();
    type.Operation("RefreshUi", &Self::RefreshUi);
    type.Operation("OnSliderChanged", &Self::OnSliderChanged);
    type.Operation("OnPlusMinusBtnClicked", &Self::OnPlusMinusBtnClicked);
    type.Operation("OnClickBtnPay", &Self::OnClickBtnPay);
}

void AppLoanUI::RefreshUi() {
    const auto loan = BusinessManager::Instance()->loanSystem;
    loanPaidPanel->SetActive(loan->IsLoanPaid());
    loanPanel->SetActive(!loan->IsLoanPaid());
    // With nothing owed the slider's range would run from 1 down to 0, so it is left alone.
    if (loan->IsLoanPaid()) return;

    const auto owed = static_cast<float>(loan->GetLoanLeft());
    currentLoanAmtText->SetRawText(TextFormat::CurrencyMoney(owed));
    paySlider->SetRange(1, owed);
    // Starts at half the debt, rounded up: 1001 owed gives 501.
    paySlider->SetValue(std::ceil(owed / 2));
    // Called directly, so the label does not depend on the slider reporting the change.
    OnSliderChanged();
}

void AppLoanUI::OnSliderChanged() {
    currentSelectedPayAmtText->SetRawText(TextFormat::CurrencyMoney(paySlider->Value()));
}

void AppLoanUI::OnPlusMinusBtnClicked(bool plus) {
    // Rounded up, so the step is at least 1: a debt of 1001 moves by 101, a debt of 7 by 1.
    const float step = std::ceil(paySlider->Max() / 10);
    paySlider->SetValue(paySlider->Value() + (plus ? step : -step));
}

void AppLoanUI::OnClickBtnPay() {
    if (GameManager::Instance()->GetCurrency() <= paySlider->Value()) {
        return RefuseWith(*noMoneyPopup);
    }
    // The loan is kept in whole numbers, so a slider at 250.7 pays 250. PayLoan does not check the
    // player's money, hence the test above.
    BusinessManager::Instance()->loanSystem->PayLoan(FloorToInt(paySlider->Value()));
    RefreshUi();
}

}  // namespace pundo
