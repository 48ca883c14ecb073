#pragma once

namespace pundo {

// Something that the first day's tutorial holds back until one of its steps is claimed. A screen names its lock, so
// the lock lies in the kits; the step that frees it is a row of the table beside the tutorials' gates
// (quests/Tutorials.cpp), so that a new lock is one name here and one row there.
enum class TutorialLock {
    None,                // nothing is held back; for a screen or a thing that no step locks
    Pickup,              // picking things up
    Pc,                  // using the PC
    FreeShopping,        // the PC's shops beyond the taught stock order
    Assembling,          // making a bowl at the cart
    PaymentDraw,         // the first diner pays cash, and no amount is worked out for it
    CashierTable,        // taking the place at the cashier table
    LeavingCashier,      // leaving that place
    CardPayment,         // paying by card or QR code: everyone pays cash
    Inventory,           // the inventory screen
    ToolsWheel,          // the tool wheel
    Phone,               // the phone
    CustomerSpawning,    // customers beyond the tutorial's own
    CustomerImpatience,  // customers leaving, refusing a price, complaining or eating for long
    DailyReport,         // the daily report at the table
};

}  // namespace pundo
