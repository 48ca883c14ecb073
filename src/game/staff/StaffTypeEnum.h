/*
 * Lists the kinds by which hired staff are looked up.
 */
#pragma once

namespace pundo {

enum class StaffTypeEnum {
    Cashier,
    Pengamen,
    StaffDrink,
    StaffServer,
    StaffCook,
    StaffCleaner,
    Restocker,
    StaffSecurity
};

}  // namespace pundo
