#pragma once

#include "game/business_day/bills/BillsUIGrid.h"
#include "game/devices/pc/PcApp.h"

namespace pundo {

class UITabButton;

// The PC's app for paying the bills, with the loan on a second tab.
class UIAppBills : public PcApp {
public:
    static void Describe(Type<UIAppBills>& type);

    void OpenMenu() override;
    // For the desktop, whose icon carries the mark for unpaid bills.
    void RefreshBillsUI() { RefreshUI(); }

    void PayWaterBill(int idx);
    void PayElecBill(int idx);
    // Asks first; ConfirmPayAllBill pays.
    void PayAllBill();
    void ConfirmPayAllBill();
    void OnClickAdPayBills();

    // 0 is the bills and 1 the loan.
    void SwitchTab(int index);
    void NextPrevTab(bool isNext);

    Color billGridBgNormalColor;
    Color billGridBgNearDueColor;
    Color billGridTextNormalColor;
    Color billGridTextNearDueColor;

private:
    using Rows = std::vector<Ref<BillsUIGrid>>;

    void OnFrame() override;
    void RefreshUI();
    void FillRows(const Rows& rows, const Ref<SceneObject>& none, const BusinessBillsSystem::Bills& bills,
                  BillType type);
    void AfterPayment(bool paid);
    void ReportToTutorial();
    void OpenConfirmPopup();
    void ChangeTab();

    std::vector<Ref<UITabButton>> tabButtons;
    int tabSelected = 0;  // index into tabButtons
    Ref<SceneObject> billsPanel;
    Ref<SceneObject> loanPanel;
    Rows waterBillGridList;  // as many as there can be bills
    Rows elecBillGridList;
    Ref<SceneObject> waterNone;  // says that there is nothing to pay, in place of the rows
    Ref<SceneObject> elecNone;
    Ref<LanguageText> totalWaterBill;
    Ref<LanguageText> totalElectricityBill;
    Ref<LanguageText> payAllButtonText;
    Ref<LanguageText> confirmPaymentText;
    Ref<SceneObject> redIndicator;
    Ref<SceneObject> btnAdRemoveBills;
    Ref<OpenClosePopUp> confirmPaymentPopup;
    Ref<OpenClosePopUp> noMoneyPopup;
    Ref<OpenClosePopUp> noBillPopup;
};

}  // namespace pundo
