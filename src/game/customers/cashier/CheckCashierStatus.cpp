/*
 * Ties the service of a cashier table to its furniture state: placing it registers the cashier
 * system, and picking it up unregisters the same one.
 */
#include "game/customers/cashier/CheckCashierStatus.h"

#include "game/customers/cashier/CashierSystem.h"

namespace pundo {

void CheckCashierStatus::Describe(Type<CheckCashierStatus>& type) {
    type.Base<BaseFurniture>();
    type.Field("cashierSystem", &CheckCashierStatus::cashierSystem).Required();
}

void CheckCashierStatus::OnFurniturePlace() {
    cashierSystem->RegisterCashier();
}

void CheckCashierStatus::OnFurniturePickedUp() {
    cashierSystem->UnregisterCashier();
}

}  // namespace pundo
