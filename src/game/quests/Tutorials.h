#pragma once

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

// How the rest of the game speaks to the tutorials. It only says what has happened; which step that completes, and
// under what conditions, is known here.
//
//     Tutorials::Report(Deed::SeatPlaced);
struct Tutorials {
    // True when a tutorial was waiting for it.
    static bool Report(Deed deed);
    // Whether a report would count now, for a caller that has something to do first.
    static bool Await(Deed deed);
};

}  // namespace pundo
