#pragma once

#include <string_view>

namespace pundo {

// Something that the player has done and that a tutorial may be waiting for.
enum class Deed {
    SeatPickedUp,
    SeatPlaced,
    TablePlaced,
    GasPickedUp,
    GasRefilled,
    IngredientRestocked,
    MenuBoardUsed,
    PriceSet,  // to the market price or above
    BusinessOpened,
    CustomerWaitsForOrder,
    BowlAssembled,
    CustomerEats,
    CustomerWaitsToPay,
    CashierEntered,
    PaymentProcessed,
    PaymentCompleted,
    ShiftEndedByClock,
    NextDayStarted,
    MorningCame,  // the new day is counted and the screen is clearing

    BrothTableLeft,
    BrothTaken,
    BrothPoured,

    FirstDayPcUsed,
    StockOrdered,
    FurnitureOrdered,
    TableOrdered,
    HobbyGoodsOrdered,
    BillsAppOpened,
    BillPaid,
    BlueprintBought,
    DrinksFeatureBought,
    CrackersFeatureBought,
    FeatureUpgraded,
    SkillUpgraded,
    ToolUpgraded,
    MilestoneBoardUsed,
    AchievementClaimed,
    StaffAppOpened,
    StaffPaid,  // days paid ahead in the staff app
    ChallengeAppOpened,
    DailyChallengesOpened,

    FridgePlaced,
    ShelfFilled,
    CustomerDecided,
    DrinkServed,
    CrackerCanPlaced,
    CrackerCanRestocked,

    BirdPoleShown,
    BirdBought,
    BirdFlown,
};

// Something that the first day's tutorial holds back until one of its steps is claimed. The step is a row of the
// table beside the tutorials' gates, so that a new lock is one name here and one row there.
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

// How the rest of the game speaks to the tutorials. It only says what has happened; which step that completes, and
// under what conditions, is known here.
//
//     Tutorials::Report(Deed::SeatPlaced);
struct Tutorials {
    // True when a tutorial was waiting for it.
    static bool Report(Deed deed);
    // Whether a report would count now, for a caller that has something to do first.
    static bool Await(Deed deed);

    // While the first day's tutorial runs and the step that frees the lock is not yet claimed.
    //
    //     if (Tutorials::Locked(TutorialLock::DailyReport)) return Refuse("finish-tutorial-first");
    static bool Locked(TutorialLock lock);
    // The step whose claim frees it; empty for None.
    static std::string_view FreedBy(TutorialLock lock);
};

}  // namespace pundo
