/*
 * Plays the visit of a stock thief from start to end: he comes, takes half of one ingredient, and
 * is then brought down or gets away. SendThief starts a game in which the event may run, executes
 * it and hands back the thief. The tests then strike him or wait, and read the cart's stock, the
 * boxes in the scene, the day's figures and the warning. The box count is taken before the event,
 * so a dropped box shows as a difference.
 */
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventStockThief.h"
#include "game/events/kinds/NPCStockThief.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/IngredientStock.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class StockThief : public DayTest {
protected:
    static EventStockThief& Event() { return *GameEventManager::Existing()->GetEvent<EventStockThief>(); }
    static PundoAssemblingSystem& Cart() { return *PundoSystem::Existing()->assemblingSystem; }
    static bool Warned() {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::StockThief);
    }
    static void Strike(const Ref<NPCStockThief>& thief) { thief->GetDamaged(PlayerScript::Existing()->Body(), 10); }
    static std::vector<Ref<IngredientStock>> Boxes() { return Scenes::FindAll<IngredientStock>(); }

    // ASSERT macros need a function that returns void, so the checks in here are EXPECTs. They let
    // it run on after a failure, and a null thief can reach the caller.
    Ref<NPCStockThief> SendThief(int stock) {
        StartGame({.rank = 3,
                   .seats = 1,
                   .stock = stock,
                   .gas = 7,
                   .tipsRead = {OneTimePopUpTypeEnum::ThiefStock, OneTimePopUpTypeEnum::ToolPentungan}});
        boxesBefore = Count(Boxes());
        // With no delay the thief is there after the two steps below, without a longer wait.
        Event().spawnDelay = 0;
        EXPECT_TRUE(Event().IsEventAvailable());
        EXPECT_TRUE(Event().CanExecuteEvent());
        Event().ExecuteEvent();
        Step(2);
        EXPECT_TRUE(Warned());
        EXPECT_EQ(Event().State, EventState::Ongoing);
        return Event().CurrentThief();
    }

    int boxesBefore = 0;
};

// He takes half of one stock, rounded to even, and runs; two blows bring him down and he drops a box of just that much.
TEST_F(StockThief, TakesAShareAndDropsItAsABoxWhenBroughtDown) {
    const Ref<NPCStockThief> thief = SendThief(7);
    ASSERT_TRUE(thief);
    Event().SpawnStockThief();
    EXPECT_EQ(Count(Scenes::FindAll<NPCStockThief>()), 1) << "one at a time";
    const Ref<BuildItem> target = thief->SelectedItem();
    ASSERT_TRUE(target);
    ASSERT_TRUE(WaitUntil([&] { return thief->HasStolen(); }, 60));
    // Half of 7 is 3.5, and its even neighbour is 4, which leaves 3 on the cart. The 2.5 of the
    // other test goes down to 2, so the pair tells this rounding from one that always takes halves
    // up or always down.
    EXPECT_EQ(thief->StealAmount(), 4) << "3.5 to even";
    EXPECT_EQ(Cart().GetCurrentIngredientStock(target), 3);
    EXPECT_EQ(thief->CurrentState(), ThiefState::RunToPosition);

    const float xp = BusinessTierSystem::Existing()->SaveCurrTierXP();
    Strike(thief);
    Strike(thief);
    ASSERT_TRUE(thief->IsDead());
    EXPECT_EQ(BusinessTierSystem::Existing()->SaveCurrTierXP() - xp,
              2 * BusinessTierSystem::Existing()->xp_obstacleStockThief);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::StockThief), 1);
    Step(2);
    const std::vector<Ref<IngredientStock>> boxes = Boxes();
    ASSERT_EQ(Count(boxes), boxesBefore + 1);
    const auto dropped = std::ranges::find_if(boxes, [&](const auto& box) { return box->ingredient == target; });
    ASSERT_NE(dropped, boxes.end());
    EXPECT_EQ((*dropped)->stockCount, 4);
    // A Ref turns false once its object is destroyed. The warning and the event's state are looked
    // at when he is gone, not at his fall.
    ASSERT_TRUE(WaitUntil([&] { return !thief; }, 6));
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// One who gets away keeps what he took; one brought down before the cart drops nothing; with nothing in stock none
// comes.
TEST_F(StockThief, AnEscapeKeepsTheStockAndAnEarlyFallDropsNothing) {
    const Ref<NPCStockThief> runner = SendThief(5);
    ASSERT_TRUE(WaitUntil([&] { return runner->HasStolen(); }, 60));
    const Ref<BuildItem> taken = runner->SelectedItem();
    EXPECT_EQ(runner->StealAmount(), 2) << "2.5 to even";
    ASSERT_TRUE(WaitUntil([&] { return !runner; }, 60));
    EXPECT_EQ(Cart().GetCurrentIngredientStock(taken), 3);
    EXPECT_FALSE(Warned());
    EXPECT_TRUE(Contains(notices, "event-end-did-harm")) << "the player is told that he got away with it";
    EXPECT_EQ(Count(Boxes()), boxesBefore);
    EXPECT_EQ(Event().State, EventState::Inacative);

    Event().ExecuteEvent();
    Step(2);
    const Ref<NPCStockThief> early = Event().CurrentThief();
    Strike(early);
    Strike(early);
    Step(2);
    EXPECT_EQ(Count(Boxes()), boxesBefore);
    // Two thieves have come in this game by now, yet the figure is 1: a visit alone is not
    // counted.
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::StockThief), 1);
    ASSERT_TRUE(WaitUntil([&] { return !early; }, 6));

    // Asks for far more than the 5 each ingredient began with, so that every stock is used up.
    for (const auto* record : Cart().GetUnlockedIngredient()) Cart().TakeStock(record->ingredient, 100);
    EXPECT_FALSE(Event().CanExecuteEvent()) << "nothing he is after is in stock";
}

}  // namespace
}  // namespace pundo
