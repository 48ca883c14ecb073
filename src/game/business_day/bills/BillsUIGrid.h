/*
 * Declares the row for one bill, which holds no copy of the bill, only its place in the list.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/business_day/bills/BusinessBillsSystem.h"

namespace pundo {

class Image;
class LanguageText;
class UIAppBills;

// Says which of the two lists an index belongs to, since water and electricity are each counted
// from 0.
enum class BillType { Water, Electricity };

// One unpaid bill in the bills app.
class BillsUIGrid : public Component {
public:
    static void Describe(Type<BillsUIGrid>& description);

    void RefreshUI(const BusinessBillClass& bill, int index, int currDay, BillType billType, Ref<UIAppBills> app);
    void OnClickPay();

private:
    Ref<Image> background;
    Ref<LanguageText> costText;
    Ref<LanguageText> billDateText;
    Ref<LanguageText> dueDateText;
    Ref<LanguageText> daysLeftText;

    int idx = 0;  // index of the bill
    BillType type = BillType::Water;
    // Set by RefreshUI, which must run before OnClickPay uses it.
    Ref<UIAppBills> manager;
};

}  // namespace pundo
