/*
 * Shows the unpaid bills and the loan as two tabs of a PC app and passes payments to the bills
 * system. The app keeps no bills itself: RefreshUI reads them anew, and each successful payment
 * calls it, since the rows hold indices that a payment shifts. Single bills are paid at once from
 * a row, while paying all goes through a confirmation. The advert route clears the bills without a
 * charge.
 */
#include "game/business_day/bills/UIAppBills.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/progression/Ledger.h"
#include "game/quests/Tutorials.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {
namespace {

// Looked up at each use rather than kept, and needs both the manager and its bill system to exist.
BusinessBillsSystem& Books() {
    return *BusinessManager::Instance()->billSystem;
}

}  // namespace

void UIAppBills::Describe(Type<UIAppBills>& type) {
    using Self = UIAppBills;
    type.Base<PcApp>();
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("billsPanel", &Self::billsPanel).Required();
    type.Field("loanPanel", &Self::loanPanel).Required();
    type.Field("waterBillGridList", &Self::waterBillGridList);
    type.Field("elecBillGridList", &Self::elecBillGridList);
    type.Field("waterNone", &Self::waterNone);
    type.Field("elecNone", &Self::elecNone);
    type.Field("totalWaterBill", &Self::totalWaterBill).Required();
    type.Field("totalElectricityBill", &Self::totalElectricityBill).Required();
    type.Field("payAllButtonText", &Self::payAllButtonText).Required();
    type.Field("confirmPaymentText", &Self::confirmPaymentText).Required();
    type.Field("billGridBgNormalColor", &Self::billGridBgNormalColor);
    type.Field("billGridBgNearDueColor", &Self::billGridBgNearDueColor);
    type.Field("billGridTextNormalColor", &Self::billGridTextNormalColor);
    type.Field("billGridTextNearDueColor", &Self::billGridTextNearDueColor);
    type.Field("redIndicator", &Self::redIndicator).Required();
    type.Field("btnAdRemoveBills", &Self::btnAdRemoveBills).Required();
    type.Field("confirmPaymentPopup", &Self::confirmPaymentPopup).Required();
    type.Field("noMoneyPopup", &Self::noMoneyPopup).Required();
    type.Field("noBillPopup", &Self::noBillPopup).Required();
    type.Operation("PayAllBill", &Self::PayAllBill);
    type.Operation("ConfirmPayAllBill", &Self::ConfirmPayAllBill);
    type.Operation("OnClickAdPayBills", &Self::OnClickAdPayBills);
    type.Operation("SwitchTab", &Self::SwitchTab);
    type.Operation("NextPrevTab", &Self::NextPrevTab);
}

void UIAppBills::OpenMenu() {
    PcApp::OpenMenu();
    // Refreshed at each opening, as bills are added and collected overnight without this app being
    // told.
    RefreshUI();
    if (Tutorials::Report(Deed::BillsAppOpened)) HideBlocker();
}

void UIAppBills::OnFrame() {
    const auto input = InputManager::Instance();
    if (input->nextTabAction->Pressed()) NextPrevTab(true);
    if (input->prevTabAction->Pressed()) NextPrevTab(false);
}

void UIAppBills::RefreshUI() {
    const BusinessBillsSystem& books = Books();
    FillRows(waterBillGridList, waterNone, books.SaveWaterBill(), BillType::Water);
    FillRows(elecBillGridList, elecNone, books.SaveElectricityBill(), BillType::Electricity);
    btnAdRemoveBills->SetActive(books.IsBillAvailable());
    redIndicator->SetActive(books.IsBillAvailable());
    totalWaterBill->SetRawText(TextFormat::CurrencyMoney(books.TotalWaterBill()));
    totalElectricityBill->SetRawText(TextFormat::CurrencyMoney(books.TotalElectricityBill()));
    payAllButtonText->SetStringIDText("bills-pay-all-btn", {{"{value}", TextFormat::CurrencyMoney(books.TotalBill())}});
    // There is no field for the button; it is found from its label, which must therefore stay
    // somewhere beneath it.
    if (const auto payAll = payAllButtonText->GetInParents<Button>()) payAll->SetInteractable(books.IsBillAvailable());
}

// A list with no bill says so, rather than standing empty.
void UIAppBills::FillRows(const Rows& rows, const Ref<SceneObject>& none, const BusinessBillsSystem::Bills& bills,
                          BillType type) {
    if (none) none->SetActive(bills.empty());
    for (int index = 0; index < Count(rows); ++index) {
        // Spare rows are hidden: with 2 bills and 4 rows, rows 0 and 1 show and the others do not.
        // A bill beyond the last row would not be shown, though it still counts in the totals.
        rows.at(index)->SetActive(HasIndex(bills, index));
        if (HasIndex(bills, index)) rows.at(index)->RefreshUI(bills.at(index), index, Ledger::Day(), type, this);
    }
}

void UIAppBills::PayWaterBill(int idx) {
    AfterPayment(Books().PayWaterBill(idx));
}

void UIAppBills::PayElecBill(int idx) {
    AfterPayment(Books().PayElectricityBill(idx));
}

// A refused payment has changed nothing, so the rows and their indices still hold and need no
// refresh.
void UIAppBills::AfterPayment(bool paid) {
    if (paid) {
        RefreshUI();
    } else {
        // Shown over the PC, which hides the HUD; the charge has already sounded its own refusal.
        Refuse("popup-no-money", {.bypassStopNotify = true, .silent = true});
    }
    ReportToTutorial();
}

// Trying counts, so that a player without money is not stuck in the lesson.
void UIAppBills::ReportToTutorial() {
    if (Tutorials::Report(Deed::BillPaid)) HideBlocker();
}

void UIAppBills::PayAllBill() {
    // Having exactly the total is enough. With no bills the total is 0, so a player who is not in
    // debt passes this test, and OpenConfirmPopup answers with the no-bill pop-up instead.
    if (GameManager::Instance()->GetCurrency() >= Books().TotalBill()) {
        OpenConfirmPopup();
    } else {
        RefuseWith(*noMoneyPopup);
    }
    ReportToTutorial();
}

void UIAppBills::OpenConfirmPopup() {
    if (!Books().IsBillAvailable()) return RefuseWith(*noBillPopup);
    const std::string amount = TextFormat::CurrencyMoney(Books().TotalBill());
    confirmPaymentText->SetStringIDText("bills-pay-all-notice", {{"{amount}", amount}});
    confirmPaymentPopup->OpenMenu();
}

void UIAppBills::ConfirmPayAllBill() {
    // PayAllBill checks bills and money again, since either may have changed while the pop-up was
    // open. On failure the pop-up stays open.
    if (!Books().PayAllBill()) return;
    RefreshUI();
    confirmPaymentPopup->CloseMenu();
}

void UIAppBills::OnClickAdPayBills() {
    if (!Books().IsBillAvailable()) return;
    // Runs as the advert's callback, not at the click, so it clears whatever bills exist at that
    // moment. Both lists are emptied, not just the one in view.
    const auto waiveBills = [this] {
        Books().PayAllBillFree();
        PlaySFX("Buy");
        RefreshUI();
    };
    VelmarindoAdsManager::Instance()->ShowRewarded({this, waiveBills});
}

void UIAppBills::SwitchTab(int index) {
    // The buttons are marked even if the tab is the same, so the highlight is put right in any
    // case.
    for (int tab = 0; tab < Count(tabButtons); ++tab) tabButtons.at(tab)->SetSelected(tab == index);
    // The exchange stores the new tab and returns the old one, so the panels and the sound follow
    // only a real change.
    if (std::exchange(tabSelected, index) != index) ChangeTab();
}

void UIAppBills::NextPrevTab(bool isNext) {
    const int tabs = Count(tabButtons);
    // Adding the count keeps the sum from going negative, as % would keep the sign: with 2 tabs,
    // going back from 0 gives (0 + 2 - 1) % 2 = 1. Needs at least one tab button.
    SwitchTab((tabSelected + tabs + (isNext ? 1 : -1)) % tabs);
}

void UIAppBills::ChangeTab() {
    billsPanel->SetActive(tabSelected == 0);
    loanPanel->SetActive(tabSelected == 1);
    PlaySFX("Click Select");
}

}  // namespace pundo
