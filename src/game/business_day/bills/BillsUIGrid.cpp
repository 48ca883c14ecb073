/*
 * Fills one row of the bills app and passes its pay button on to the app. RefreshUI works out the
 * due date and colours from the bill and keeps the index, type and app; OnClickPay uses those
 * three, so the row must be refreshed before it can be clicked.
 */
#include "game/business_day/bills/BillsUIGrid.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/business_day/bills/UIAppBills.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"

namespace pundo {
namespace {

// Inclusive: a bill with exactly 2 days left is already marked.
constexpr int kNearDueDays = 2;

}  // namespace

void BillsUIGrid::Describe(Type<BillsUIGrid>& description) {
    description.Field("background", &BillsUIGrid::background).Required();
    description.Field("costText", &BillsUIGrid::costText).Required();
    description.Field("billDateText", &BillsUIGrid::billDateText).Required();
    description.Field("dueDateText", &BillsUIGrid::dueDateText).Required();
    description.Field("daysLeftText", &BillsUIGrid::daysLeftText).Required();
    description.Operation("OnClickPay", &BillsUIGrid::OnClickPay);
}

void BillsUIGrid::RefreshUI(const BusinessBillClass& bill, int index, int currDay, BillType billType,
                            Ref<UIAppBills> app) {
    // The index is good only until the list changes. Paying a bill shifts those after it, so the
    // app refreshes its rows after each payment.
    idx = index;
    type = billType;
    manager = app;

    const int due = bill.dayRegistered + BusinessBillsSystem::DUE_DAY_LIMIT;
    // With a limit of 4 days, a bill of day 3 is due on day 7: on day 4 it has 3 days left and
    // normal colours, on day 5 it has 2 and is marked.
    const int left = due - currDay;
    const bool nearDue = left <= kNearDueDays;
    background->SetColor(nearDue ? app->billGridBgNearDueColor : app->billGridBgNormalColor);
    daysLeftText->SetColor(nearDue ? app->billGridTextNearDueColor : app->billGridTextNormalColor);

    billDateText->SetStringIDText("day-text", {{"{value}", bill.dayRegistered}});
    dueDateText->SetStringIDText("day-text", {{"{value}", due}});
    daysLeftText->SetStringIDText("bill-days-left", {{"{value}", left}});
    costText->SetRawText(TextFormat::CurrencyMoney(bill.billCost));
}

void BillsUIGrid::OnClickPay() {
    type == BillType::Water ? manager->PayWaterBill(idx) : manager->PayElecBill(idx);
}

}  // namespace pundo
