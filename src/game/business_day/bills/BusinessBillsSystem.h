#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/business_day/BusinessDaySaveData.h"

namespace pundo {

// A bill is held as it is saved.
using BusinessBillClass = BusinessBillSaveData;

// The water and electricity bills: one of each for every business day, taken by force once they are due.
class BusinessBillsSystem : public Component {
public:
    using Bills = std::vector<BusinessBillClass>;  // oldest first

    static constexpr int DUE_DAY_LIMIT = 4;  // days

    static void Describe(Type<BusinessBillsSystem>& type);

    float TotalWaterBill() const;
    float TotalElectricityBill() const;
    float TotalBill() const { return TotalWaterBill() + TotalElectricityBill(); }
    // For one day at the present rank, before any skill.
    float WaterBillCost() const;
    float ElectricityBillCost() const;
    bool IsBillAvailable() const { return !waterBillList.empty() || !electricityBillList.empty(); }

    // For the day that is ending. What is due is taken even from a player who does not have it.
    void DailyCheckAndAddBill();

    // False, with nothing changed, without such a bill or the money for it.
    bool PayWaterBill(int idx);
    bool PayElectricityBill(int idx);
    bool PayAllBill();
    void PayAllBillFree();

    const Bills& SaveWaterBill() const { return waterBillList; }
    const Bills& SaveElectricityBill() const { return electricityBillList; }
    void Load(Bills water, Bills electricity);

private:
    std::vector<float> waterBillCost;  // Lp, from rank 1
    std::vector<float> electricityBillCost;
    Bills waterBillList;
    Bills electricityBillList;
};

}  // namespace pundo
