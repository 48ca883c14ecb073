#include "engine/ui/widgets/Slider.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventPyromaniac.h"
#include "game/events/kinds/HealthBarNPCObstacleScript.h"
#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/events/kinds/NPCPyromaniac.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class FireLady : public DayTest {
protected:
    static EventPyromaniac& Event() { return *GameEventManager::Existing()->GetEvent<EventPyromaniac>(); }
    static HotItemPyromaniacInteract& CartFire() { return *PundoSystem::Existing()->hotItem; }

    void StartStall() {
        StartGame(
            {.rank = 3, .seats = 2, .tipsRead = {OneTimePopUpTypeEnum::PyroLady, OneTimePopUpTypeEnum::ToolKipas}});
        Event().spawnDelay = 0;
    }
    static bool Warned() {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::PyromaniacLady);
    }
    Ref<NPCPyromaniac> LadyAtWork() {
        Event().ExecuteEvent();
        Step(2);
        const Ref<NPCPyromaniac> lady = Event().CurrentLady();
        EXPECT_TRUE(lady);
        if (!lady) return lady;
        EXPECT_TRUE(WaitUntil([&] { return lady->CurrentState() == NPCPyromaniac::NPCState::Action; }, 40));
        return lady;
    }
    static void Fan(int amount) { CartFire().Interacted({.amount = amount}); }
};

// She acts for 4 s and runs off; 20 s later the cart burns, the diners run and none come; the fan puts it out and
// they come again. Exactly one lady comes for any number of rolls meanwhile.
TEST_F(FireLady, LightsTheCartWhichBurnsUntilItIsFanned) {
    StartStall();
    const Diner diner = SeatDiner();
    const Ref<NPCPyromaniac> lady = LadyAtWork();
    ASSERT_TRUE(lady);
    EXPECT_TRUE(Warned());
    // Where she works: before the cart, on the floor it stands on. The kitchen's own object is no place in the stall.
    const Ref<SceneObject> cart = PundoSystem::Existing()->assemblingSystem->Object();
    EXPECT_LT(FlatDistance(lady->Position(), cart->Position()), 1.5f);
    EXPECT_NEAR(lady->Position().y, cart->Position().y, 0.05f);
    EXPECT_GT(FlatDistance(PundoSystem::Existing()->Position(), cart->Position()), 5.f);
    Event().ExecuteEvent();
    StepSeconds(3.5f);
    EXPECT_FALSE(CartFire().IsProcessActive()) << "not before her four seconds";
    EXPECT_EQ(Count(Scenes::FindAll<NPCPyromaniac>()), 1);
    StepSeconds(1);
    EXPECT_TRUE(CartFire().IsProcessActive());
    EXPECT_FALSE(CartFire().IsBurning());
    EXPECT_TRUE(Event().IsActionComplete);
    ASSERT_TRUE(WaitUntil([&] { return !lady; }, 40));
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);

    StepSeconds(16);
    ASSERT_TRUE(CartFire().IsBurning());
    EXPECT_EQ(notices.back(), "notif-fire-detected!");
    EXPECT_EQ(diner->GetRecentComplaint(), CustomerComplaint::AnnoyedByPyromaniacLady);
    EXPECT_FALSE(Event().IsEventAvailable()) << "no second lady while it burns";
    const auto newcomer = [before = Diners()] {
        return std::ranges::any_of(Diners(), [&](const Diner& each) { return !Contains(before, each); });
    };
    PassNight();
    EXPECT_TRUE(CartFire().IsBurning()) << "the fire outlasts the day";
    SetHour(8);
    StartShift();
    StepSeconds(60);
    EXPECT_FALSE(newcomer()) << "nobody comes to a burning cart";
    Fan(4);
    EXPECT_TRUE(CartFire().IsBurning());
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::KipasAnginUsed), 1);
    Fan(6);
    EXPECT_FALSE(CartFire().IsBurning());
    EXPECT_FALSE(CartFire().IsProcessActive());
    EXPECT_EQ(notices.back(), "popup-fire-cleared");
    Fan(6);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::KipasAnginUsed), 2)
        << "a cold cart counts no fanning";
    EXPECT_TRUE(WaitUntil(newcomer, 90)) << "they come again";
}

// Fanned in time, the rubbish never catches and the diners stay.
TEST_F(FireLady, ASmokingCartFannedInTimeNeverBurns) {
    StartStall();
    const Diner diner = SeatDiner();
    ASSERT_TRUE(LadyAtWork());
    StepSeconds(4.5f);
    ASSERT_TRUE(CartFire().IsProcessActive());
    StepSeconds(10);
    Fan(10);
    StepSeconds(15);
    EXPECT_FALSE(CartFire().IsBurning());
    EXPECT_FALSE(diner->HasBadExperience());
}

// One punch ends her at any health, once; knocked down in her action, she lights nothing.
TEST_F(FireLady, OnePunchDuringHerActionSavesTheCart) {
    StartStall();
    const Ref<NPCPyromaniac> lady = LadyAtWork();
    ASSERT_TRUE(lady);
    lady->maxHealth = 5;
    const float xp = BusinessTierSystem::Existing()->SaveCurrTierXP();
    EXPECT_TRUE(lady->Punched(false));
    EXPECT_FALSE(lady->Punched(false));
    EXPECT_EQ(lady->CurrentState(), NPCPyromaniac::NPCState::Dead);
    EXPECT_GT(BusinessTierSystem::Existing()->SaveCurrTierXP(), xp);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::PyromaniacLady), 1);
    ASSERT_TRUE(WaitUntil([&] { return !lady; }, 8));
    EXPECT_FALSE(CartFire().IsProcessActive());
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// Rolls while she is on her way bring nobody more; a lady still about at the change of day is taken away with her
// warning. Staff who knock her down earn nothing, and one made unpunchable refuses the punch.
TEST_F(FireLady, OnlyOneComesAndTheNightTakesHerAway) {
    StartStall();
    Event().spawnDelay = 2;
    Event().ExecuteEvent();
    StepSeconds(1);
    Event().ExecuteEvent();
    StepSeconds(1.5f);
    Event().ExecuteEvent();
    Step(2);
    EXPECT_EQ(Count(Scenes::FindAll<NPCPyromaniac>()), 1);
    const Ref<NPCPyromaniac> lady = Event().CurrentLady();
    ASSERT_TRUE(lady);
    lady->ClearObstacle();
    EXPECT_FALSE(lady->Punched(false));
    PassNight();
    EXPECT_FALSE(lady);
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// The plain health bar shows the maximum it is given, full, and then what is left.
TEST_F(FireLady, APlainHealthBarShowsWhatIsLeft) {
    StartGame();
    const auto bar = Build<HealthBarNPCObstacleScript>(
        "{name: Bar, WorldCanvas: {size: [70, 10], faceCamera: true}, HealthBarNPCObstacleScript: {healthSlider: "
        "./Fill}, "
        "children: [{name: Fill, template: UI/ProgressBar, height: 10}]}");
    const Ref<Slider> fill = bar->Object()->FindChild("Fill")->Get<Slider>();
    bar->SetMaxHealth(8);
    EXPECT_EQ(fill->Max(), 8);
    EXPECT_EQ(fill->Value(), 8);
    bar->SetHealth(3);
    EXPECT_EQ(fill->Value(), 3);
}

TEST_F(FireLady, StaffKnockHerDownForNothingAndRemovingHerEndsTheEvent) {
    StartStall();
    Event().ExecuteEvent();
    Step(2);
    Ref<NPCPyromaniac> lady = Event().CurrentLady();
    const float xp = BusinessTierSystem::Existing()->SaveCurrTierXP();
    lady->OnPunchedStaff(lady->Object());
    EXPECT_EQ(lady->CurrentState(), NPCPyromaniac::NPCState::Dead);
    EXPECT_EQ(BusinessTierSystem::Existing()->SaveCurrTierXP(), xp);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::PyromaniacLady), 0);
    ASSERT_TRUE(WaitUntil([&] { return !lady; }, 8));
    EXPECT_EQ(Event().State, EventState::Inacative);

    Event().ExecuteEvent();
    Step(2);
    lady = Event().CurrentLady();
    ASSERT_TRUE(lady);
    lady->RemoveNPC();
    Step(2);
    EXPECT_FALSE(lady);
}

}  // namespace
}  // namespace pundo
