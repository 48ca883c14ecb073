/*
 * Plays the bowl theft on a running stall, from the thief's arrival to his removal, and checks
 * what it does to the cart, the warning, the notices, the day's statistics and the rank
 * experience. Each test gets its thief from SendThief, which starts the game and the event; after
 * that Strike brings him down or PassNight ends the day. The Ref to him turns false once he is
 * gone, and the tests rely on that to see him leave.
 */
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventBowlThief.h"
#include "game/events/kinds/NPCBowlThief.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class BowlThief : public DayTest {
protected:
    static EventBowlThief& Event() { return *GameEventManager::Existing()->GetEvent<EventBowlThief>(); }
    static PundoAssemblingSystem& Cart() { return *PundoSystem::Existing()->assemblingSystem; }
    static bool Warned() {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::BowlThief);
    }
    static Ref<SceneObject> DroppedBowls() { return Scenes::FindObject("stolen-bowls"); }
    static void Strike(const Ref<NPCBowlThief>& thief) { thief->Hitted(PlayerScript::Existing()->Body(), 10); }

    // Starts a fresh game, so a test may call it again. The spawn delay is cleared before
    // ExecuteEvent, so the thief is there two steps later. The checks are EXPECT because gtest's
    // ASSERT macros cannot stand in a function that returns a value; a failure here does not stop
    // the caller.
    Ref<NPCBowlThief> SendThief() {
        StartGame({.rank = 2, .seats = 1, .stock = 14, .gas = 7, .tipsRead = {OneTimePopUpTypeEnum::ThiefBowl}});
        Event().spawnDelay = 0;
        EXPECT_TRUE(Event().IsEventAvailable());
        EXPECT_TRUE(Event().CanExecuteEvent());
        Event().ExecuteEvent();
        Step(2);
        EXPECT_TRUE(Warned());
        EXPECT_EQ(Event().State, EventState::Ongoing);
        return Event().CurrentThief();
    }
};

// He takes the bowls and runs his laps; two blows bring him down, he drops the bowls, and the event is idle again.
TEST_F(BowlThief, TakesTheBowlsAndRunsLapsUntilTheBatonBringsHimDown) {
    const Ref<NPCBowlThief> thief = SendThief();
    ASSERT_TRUE(thief);
    Event().ExecuteEvent();
    Step(2);
    EXPECT_EQ(Count(Scenes::FindAll<NPCBowlThief>()), 1) << "a second start brings nobody";
    ASSERT_TRUE(WaitUntil([&] { return thief->HasStolen(); }, 60));
    EXPECT_FALSE(Cart().IsBowlAvailable());
    EXPECT_FALSE(Event().CanExecuteEvent()) << "nothing more to take";
    // Without bowls the cart turns the player away with a notice and no interaction begins.
    Cart().InteractAssembling();
    Step(2);
    EXPECT_EQ(notices.back(), "assembling-bowl-unavailable");
    EXPECT_FALSE(Cart().IsPlayerInteracting);
    StepSeconds(20);
    ASSERT_TRUE(thief) << "he runs on";
    EXPECT_EQ(thief->CurrentState(), ThiefState::RunToPosition);

    const float xp = BusinessTierSystem::Existing()->SaveCurrTierXP();
    Strike(thief);
    EXPECT_FALSE(thief->IsDead());
    Strike(thief);
    EXPECT_TRUE(thief->IsDead());
    // A blow on the fallen thief counts for nothing: the award and the statistic below are still
    // those of one thief.
    Strike(thief);
    // The bar shows rank experience at twice the award.
    EXPECT_EQ(BusinessTierSystem::Existing()->SaveCurrTierXP() - xp,
              2 * BusinessTierSystem::Existing()->xp_obstacleBowlThief);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::BowlThief), 1);
    Step(2);
    EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<PickablesScript>(),
                                    [](const auto& item) { return item->Object()->Name() == "stolen-bowls"; }),
              1);
    ASSERT_TRUE(WaitUntil([&] { return !thief; }, 6));
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
    EXPECT_FALSE(Cart().IsBowlAvailable()) << "only the cart takes them back";

    // He is already gone and the event idle, so this night has no thief to take the bowls back
    // from.
    PassNight();
    EXPECT_FALSE(Cart().IsBowlAvailable()) << "the night finds no thief, and gives nothing back";
}

// One brought down before the cart drops nothing, and the cart keeps its bowls.
TEST_F(BowlThief, OneBroughtDownBeforeTheCartDropsNothing) {
    const Ref<NPCBowlThief> thief = SendThief();
    // Both blows fall before any time passes, so he cannot have reached the cart.
    Strike(thief);
    Strike(thief);
    ASSERT_TRUE(thief->IsDead());
    Step(2);
    EXPECT_FALSE(DroppedBowls());
    EXPECT_TRUE(Cart().IsBowlAvailable());
}

// The night takes away one still running, or still lying there, and the cart has its bowls again.
TEST_F(BowlThief, TheNightTakesHimAwayAndGivesTheBowlsBack) {
    for (const bool fallen : {false, true}) {
        const Ref<NPCBowlThief> thief = SendThief();
        ASSERT_TRUE(WaitUntil([&] { return thief->HasStolen(); }, 60));
        if (fallen) {
            Strike(thief);
            Strike(thief);
            // Only two steps, so that he is still lying there when the night comes; left longer,
            // he vanishes by himself and the night gives nothing back.
            Step(2);
        }
        PassNight();
        EXPECT_FALSE(thief) << fallen;
        EXPECT_TRUE(Cart().IsBowlAvailable()) << fallen;
        EXPECT_FALSE(Warned()) << fallen;
        EXPECT_EQ(Event().State, EventState::Inacative) << fallen;
    }
}

}  // namespace
}  // namespace pundo
