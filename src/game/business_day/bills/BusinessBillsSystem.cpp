/*
 * Keeps the two lists of unpaid bills and takes the money for them. DailyCheckAndAddBill adds a
 * bill to each list and then collects the overdue ones; the player's own payments go through Pay
 * or PayAllBill, which change a list only after the charge has succeeded.
 */
#include "game/business_day/bills/BusinessBillsSystem.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/progression/Ledger.h"

namespace pundo {
namespace {

using Bills = BusinessBillsSystem::Bills;

float Total(const Bills& bills) {
    float total = 0;
    for (const BusinessBillClass& bill : bills) total += bill.billCost;
    return total;
}

// The reduction is a percentage: a cost of 200 with a reduction of 15 gives 170.
float Discounted(float cost) {
    return cost - cost * BusinessManager::Instance()->billReduction / 100;
}

bool Spend(float amount) {
    if (!GameManager::Instance()->ReduceCurrency(MoneyType::Lp, amount)) return false;
    PlaySFX("Buy");
    return true;
}

bool Pay(Bills& bills, int index) {
    // The index is tested first, so at() is not reached with a bad one, and a refused charge
    // leaves the bill in place.
    if (!HasIndex(bills, index) || !Spend(bills.at(index).billCost)) return false;
    bills.erase(bills.begin() + index);
    return true;
}

void CollectDue(Bills& bills, int day) {
    // Goes backwards, so that erasing a bill does not shift those still to be looked at.
    for (int index = Count(bills) - 1; index >= 0; --index) {
        const BusinessBillClass bill = bills.at(index);
        // With a limit of 4, the end of day 7 collects bills of day 3 and earlier.
        if (day - bill.dayRegistered < BusinessBillsSystem::DUE_DAY_LIMIT) continue;
        GameManager::Instance()->ReduceCurrency(MoneyType::Lp, bill.billCost, false, true);
        bills.erase(bills.begin() + index);
    }
}

}  // namespace

void BusinessBillsSystem::Describe(Type<BusinessBillsSystem>& type) {
    type.Field("waterBillCost", &BusinessBillsSystem::waterBillCost);
    type.Field("electricityBillCost", &BusinessBillsSystem::electricityBillCost);
}

float BusinessBillsSystem::TotalWaterBill() const {
    return Total(waterBillList);
}

float BusinessBillsSystem::TotalElectricityBill() const {
    return Total(electricityBillList);
}

float BusinessBillsSystem::WaterBillCost() const {
    // Rank 1 reads entry 0. A rank without an entry makes at() throw.
    return waterBillCost.at(Ledger::Rank() - 1);
}

float BusinessBillsSystem::ElectricityBillCost() const {
    return electricityBillCost.at(Ledger::Rank() - 1);
}

void BusinessBillsSystem::DailyCheckAndAddBill() {
    const int day = Ledger::Day();
    // The discounted cost is stored, so a later change of rank or reduction does not alter bills
    // already written.
    waterBillList.push_back({day, Discounted(WaterBillCost())});
    electricityBillList.push_back({day, Discounted(ElectricityBillCost())});
    CollectDue(waterBillList, day);
    CollectDue(electricityBillList, day);
}

bool BusinessBillsSystem::PayWaterBill(int idx) {
    return Pay(waterBillList, idx);
}

bool BusinessBillsSystem::PayElectricityBill(int idx) {
    return Pay(electricityBillList, idx);
}

bool BusinessBillsSystem::PayAllBill() {
    // One charge for the whole sum, so either all bills are paid or none. The first test keeps an
    // empty list from counting as a purchase.
    if (!IsBillAvailable() || !Spend(TotalBill())) return false;
    PayAllBillFree();
    return true;
}

void BusinessBillsSystem::PayAllBillFree() {
    waterBillList.clear();
    electricityBillList.clear();
}

void BusinessBillsSystem::Load(Bills water, Bills electricity) {
    waterBillList = std::move(water);
    electricityBillList = std::move(electricity);
}

}  // namespace pundo
