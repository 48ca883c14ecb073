#include "game/events/backroom/BackroomCreatureParent.h"
#include "game/events/backroom/EasterEggBackroom.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/rewards/shops/OnTriggerBuyBuildItem.h"
#include "game/save/OfflineDataManager.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class Backroom : public DayTest {
protected:
    using Creature = BackroomCreatureNPC::BackroomCreatureNPCState;

    static EasterEggBackroom& Room() { return *EasterEggBackroom::Existing(); }
    bool DoorStands() const { return Find("Old Garage/Backroom Door")->IsActiveSelf(); }
    Ref<OnTriggerBuyBuildItem> Counter(std::string_view name) const {
        return Find(fmt::format("Backroom/Room/Goods/{}", name))->Get<OnTriggerBuyBuildItem>();
    }
    static Creature GreyMan() { return Room().Creatures().front()->CreatureNPC()->CurrentState(); }
};

TEST_F(Backroom, TheRoomOpensEveryThirdDayAndWithinItsWindow) {
    for (const auto& [day, open] :
         {std::pair(0, false), {1, false}, {2, false}, {3, true}, {4, false}, {5, false}, {6, true}, {9, true}}) {
        EXPECT_EQ(EasterEggBackroom::IsOnDay(day, 3), open) << "day " << day;
    }
    EXPECT_FALSE(EasterEggBackroom::IsOnDay(3, 0)) << "a multiple of nothing opens on no day";
    EXPECT_TRUE(EasterEggBackroom::IsOnDay(7, -1)) << "and of -1 on every day";
    EXPECT_FALSE(EasterEggBackroom::IsOnDay(0, -1));

    StartGame({.day = 3});
    Room().isAvailableAllTheTime = false;
    Room().timeStartAvailable = 22;
    Room().timeStopAvailable = 2;
    for (const auto& [hour, inside] : {std::pair(23.5f, true), {1.0f, true}, {2.0f, false}, {21.9f, false}}) {
        Room().CheckTime(hour);
        EXPECT_EQ(Room().IsTime(), inside) << hour;
    }
}

// The door follows the day without a reload: there on day 3, gone on day 4.
TEST_F(Backroom, TheDoorStandsOnItsDayAndIsGoneTheNext) {
    StartGame({.day = 2});
    EXPECT_FALSE(DoorStands());
    PassNight();
    EXPECT_TRUE(DoorStands());
    EXPECT_TRUE(Room().IsBackroomOn());
    PassNight();
    EXPECT_FALSE(DoorStands());
}

// One purchase a day is allowed; the second shuts the door, takes the goods away and sets the grey man walking.
TEST_F(Backroom, ASecondPurchaseShutsTheDoorAndSetsTheGreyManWalking) {
    StartGame({.money = 500000, .day = 3});
    Room().Interact_TeleportToBackRoom();
    StepSeconds(1.5f);
    EXPECT_EQ(GreyMan(), Creature::Idle);
    Counter("Lantern")->Execute();
    EXPECT_EQ(Room().PurchasedCount(), 1);
    EXPECT_TRUE(DoorStands());
    EXPECT_TRUE(Counter("Teapot")->Object()->IsActiveSelf());
    Counter("Teapot")->Execute();
    EXPECT_EQ(Inventory().GetItemStock("clay-teapot", InventoryTypeEnum::GlobalBag), 1);
    EXPECT_FALSE(DoorStands());
    EXPECT_FALSE(Counter("Jukebox")->Object()->IsActiveSelf());
    EXPECT_EQ(GreyMan(), Creature::Patrol);
}

// Caught, the player loses up to 100,000 and never goes below nothing; then the player is put out of the room.
TEST_F(Backroom, TheFineIsAtMostAHundredThousandAndNeverMoreThanThePlayerHas) {
    StartGame({.day = 3});
    for (const auto& [before, after] : {std::pair(250000.0f, 150000.0f), {40000.0f, 0.0f}, {-5000.0f, -5000.0f}}) {
        Game().SetCurrency(MoneyType::Lp, before);
        Room().OnCreatureFinishDialogueCaughtCallback();
        EXPECT_EQ(Money(), after) << before;
    }
    EXPECT_TRUE(notices.empty()) << "no refusal for a short purse";
}

// The count goes into the save with a gathering save, comes back on the same day, and keeps the door shut once it is
// over the limit; the next day starts again from nothing.
TEST_F(Backroom, TheDaysPurchasesSurviveARestart) {
    StartGame({.money = 500000, .day = 3, .open = false});
    Counter("Lantern")->Execute();
    SaveAndRestart();
    EXPECT_EQ(Room().PurchasedCount(), 1);
    EXPECT_TRUE(Contains(Save().dailyStringList, std::string("EGBroom|1")));
    EXPECT_TRUE(DoorStands());

    Counter("Teapot")->Execute();
    SaveAndRestart();
    EXPECT_EQ(Room().PurchasedCount(), 2);
    EXPECT_FALSE(DoorStands()) << "robbed today";

    PassNight();
    EXPECT_EQ(Room().PurchasedCount(), 0);
    SaveAndRestart();
    EXPECT_EQ(Room().PurchasedCount(), 0);
    EXPECT_FALSE(DoorStands()) << "day 4";
}

// A count that does not read as a whole number is no purchase.
TEST_F(Backroom, ASavedCountThatDoesNotReadIsNoPurchase) {
    StartGame({.day = 3});
    for (const auto& [entry, count] : {std::pair("EGBroom|2", 2),
                                       {"EGBroom|2|7", 2},
                                       {"EGBroom|", 0},
                                       {"EGBroom|x", 0},
                                       {"EGBroom|2x", 0},
                                       {"EGBroom|99999999999", 0}}) {
        Save().dailyStringList = {"other|5", entry};
        Room().Load();
        EXPECT_EQ(Room().PurchasedCount(), count) << entry;
        EXPECT_EQ(DoorStands(), count < 2) << entry;
    }
}

// Forwards the loop goes round; one set going backwards heads for the last waypoint first, and forwards from there.
TEST_F(Backroom, TheGreyManWalksHisLoopForwardsOnceHeHasTurned) {
    StartGame({.day = 3});
    BackroomCreatureNPC& man = *Room().Creatures().front()->CreatureNPC();
    const auto& corners = Room().Creatures().front()->Waypoints();
    const auto next = [&] { return std::ranges::find(corners, man.GetNextWaypoint()) - corners.begin(); };
    man.currTargetIdx = 0;
    EXPECT_EQ((std::vector<long>{next(), next(), next(), next()}), (std::vector<long>{1, 2, 3, 0}));
    man.isReverse = true;
    EXPECT_EQ((std::vector<long>{next(), next(), next()}), (std::vector<long>{3, 0, 1}));
    EXPECT_FALSE(man.isReverse);
}

}  // namespace
}  // namespace pundo
