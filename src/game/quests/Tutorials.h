#pragma once

#include <string_view>

#include "game/framework/TutorialLock.h"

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

// A step of the tutorials' chains. Its id, as the quest data and the saved games spell it, stands once, in the table
// beside the tutorials' gates; code names the step and never writes the id, and a test holds the table to the data.
//
//     StartAndAutoCompleteQuest(TutorialStep::Broth3);
// clang-format off
enum class TutorialStep {
    // The first day, "Story0". Steps 2 and 20 are talks.
    FirstDay1, FirstDay2, FirstDay3, FirstDay4, FirstDay5, FirstDay6, FirstDay7, FirstDay8, FirstDay9, FirstDay10,
    FirstDay11, FirstDay12, FirstDay13, FirstDay14, FirstDay15, FirstDay16, FirstDay17, FirstDay18, FirstDay19,
    FirstDay20, FirstDay21, FirstDay22,
    Broth1, Broth2, Broth3, Broth4, Broth5,                                // cooking broth
    Chair1, Chair2, Chair3,                                                // buying a seat
    Skill1, Skill2,                                                        // learning a skill
    Achievement1, Achievement2,                                            // claiming an achievement
    Tools1, Tools2,                                                        // upgrading a tool
    Bills1, Bills2, Bills3,                                                // paying the bills
    Blueprint1, Blueprint2, Blueprint3,                                    // building a room
    Upgrade1, Upgrade2,                                                    // upgrading the cart
    Table1, Table2, Table3, Table4,                                        // buying and placing a table
    Staff1, Staff2,                                                        // the staff app, and paying ahead in it
    DailyChallenge1, DailyChallenge2,                                      // the daily challenges
    Drinks1, Drinks2, Drinks3, Drinks4, Drinks5, Drinks6, Drinks7, Drinks8,  // selling drinks
    Crackers1, Crackers2, Crackers3, Crackers4, Crackers5, Crackers6,      // selling crackers
    Birds1, Birds2, Birds3, Birds4, Birds5, Birds6,                        // keeping birds
    Gacha1, Gacha2,  // the exclusive store's lootbox; no chain of the town has these steps
};
// clang-format on

// TutorialLock, what the first day's tutorial holds back, lies among the kits, which take it
// (framework/TutorialLock.h).

// A later lesson's window in which a screen singles out a button or the PC shows the lesson's pop-up, where no deed
// of the player's is waited for. It runs nothing; its steps are a row of the table beside the tutorials' gates.
enum class Lesson {
    ChairsOnPc,      // the PC shows the chair lesson after the first day
    SkillsOnPc,      // the PC shows the skill lesson
    SkillUpgrade,    // the skill app waits for the first upgrade
    Achievements,    // the milestone board and the achievements wait for the first claim
    ToolsOnPc,       // the PC shows the tools lesson
    BlueprintsOnPc,  // the PC shows the blueprint lesson
    UpgradesOnPc,    // the PC shows the stall upgrade lesson
    TablesOnPc,      // the PC shows the table lesson
    StaffPaying,     // the staff lesson until its days are paid
    DrinksOnPc,      // the PC shows the drinks lesson
    DrinksStock,     // the drinks lesson waits for the first order of drinks
    CrackersOnPc,    // the PC shows the crackers lesson
    CrackersStock,   // the crackers lesson waits for the first order of crackers
    BirdFood,        // the bird lesson waits for the first order of bird food
    GachaLootbox,    // the exclusive store singles out the lootbox button
};

// How the rest of the game speaks to the tutorials. It only says what has happened; which step that completes, and
// under what conditions, is known here.
//
//     Tutorials::Report(Deed::SeatPlaced);
struct Tutorials {
    // The step's id in the quest data.
    static std::string_view Id(TutorialStep step);
    static bool Claimed(TutorialStep step);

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

    // While the lesson's first step is claimed (or it has none) and its last is not.
    //
    //     if (Tutorials::Due(Lesson::Achievements)) blocker->ActivateBlocker(Blocker::achievementTab);
    static bool Due(Lesson lesson);
};

}  // namespace pundo
