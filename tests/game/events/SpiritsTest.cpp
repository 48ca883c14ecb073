#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/FloatingMoney.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventKuntilanak.h"
#include "game/events/kinds/EventTuyul.h"
#include "game/events/kinds/NPCKuntilanak.h"
#include "game/events/kinds/NPCTuyul.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/GameManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class Spirits : public DayTest {
protected:
    static EventKuntilanak& Kunti() { return *GameEventManager::Existing()->GetEvent<EventKuntilanak>(); }
    static EventTuyul& Tuyul() { return *GameEventManager::Existing()->GetEvent<EventTuyul>(); }
    static float Stat(BusinessStatTypeEnum stat) {
        return BusinessStatTrackingSystem::Existing()->GetDailyStatValue(stat);
    }
    static float RankXP() { return BusinessTierSystem::Existing()->SaveCurrTierXP(); }
    static bool Warned(PermanentNotifID id) { return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(id); }

    void StartEvening(float money = 0) {
        StartGame({.money = money,
                   .rank = 4,
                   .seats = 2,
                   .tipsRead = {OneTimePopUpTypeEnum::Kunti, OneTimePopUpTypeEnum::Tuyul}});
        Kunti().spawnDelay = 0;
        Tuyul().spawnDelay = 0;
        SetHour(18.5f);
    }
    Ref<PengusirHantu> LitRepeller(Vec3 at) {
        const Ref<PengusirHantu> repeller = Place("ghost-repeller", at)->Get<PengusirHantu>();
        Step(2);
        repeller->Execute();
        Step(2);
        return repeller;
    }
    Ref<NPCTuyul> TuyulOnItsWay() {
        Tuyul().ExecuteEvent();
        Step(2);
        return Tuyul().CurrentTuyul();
    }
};

// Both spirits keep to the hours of the night by the clock's hour: from 18 to 6.
TEST_F(Spirits, ComeByTheHourOfTheNight) {
    StartEvening();
    const struct {
        float hour;
        EventAvailableTime time;
        bool available;
    } cases[] = {{18, EventAvailableTime::NightOnly, true},   {18, EventAvailableTime::DayOnly, false},
                 {6, EventAvailableTime::NightOnly, false},   {6, EventAvailableTime::DayOnly, true},
                 {5.9f, EventAvailableTime::NightOnly, true}, {12, EventAvailableTime::AllTheTime, true}};
    for (const auto& each : cases) {
        Clock().timeOfDay = each.hour;
        for (GameEvent* event : {static_cast<GameEvent*>(&Kunti()), static_cast<GameEvent*>(&Tuyul())}) {
            event->availableTime = each.time;
            EXPECT_EQ(event->IsEventAvailable(), each.available) << each.hour << " " << EnumName(each.time);
        }
    }
}

// Let be, she screams before the stall and every customer runs, for no reward; the warning goes with her.
TEST_F(Spirits, TheKuntilanakScaresEveryCustomerAway) {
    StartEvening();
    const Diner diner = SeatDiner();
    const float xp = RankXP();
    Kunti().ExecuteEvent();
    Kunti().ExecuteEvent();
    Step(2);
    const Ref<NPCKuntilanak> ghost = Kunti().CurrentGhost();
    ASSERT_TRUE(ghost);
    EXPECT_EQ(Count(Scenes::FindAll<NPCKuntilanak>()), 1);
    EXPECT_TRUE(Warned(PermanentNotifID::Kunti));
    ASSERT_TRUE(WaitUntil([&] { return ghost->IsScaring(); }, 60));
    StepSeconds(2);
    EXPECT_FALSE(diner->HasBadExperience()) << "not before her scream is over";
    ASSERT_TRUE(WaitUntil([&] { return !ghost; }, 3));
    EXPECT_EQ(diner->GetRecentComplaint(), CustomerComplaint::AnnoyedByKunti);
    EXPECT_FALSE(Warned(PermanentNotifID::Kunti));
    EXPECT_EQ(Kunti().State, EventState::Inacative);
    EXPECT_EQ(RankXP(), xp);
    EXPECT_EQ(Stat(BusinessStatTypeEnum::Kunti), 0);
}

// A lit repeller on her way drives her out before she screams: the rank grows, she is counted, and the repeller
// loses five seconds. The night takes away one who is still on her way.
TEST_F(Spirits, TheRepellerDrivesTheKuntilanakOutAndTheNightTakesHerAway) {
    StartEvening();
    const Diner diner = SeatDiner();
    const Ref<PengusirHantu> repeller = LitRepeller({1.2f, 0, 5});
    const float left = repeller->TimeLeft() + Time::Now();  // less the time it then runs
    const float xp = RankXP();
    Kunti().ExecuteEvent();
    Step(2);
    const Ref<NPCKuntilanak> ghost = Kunti().CurrentGhost();
    ASSERT_TRUE(WaitUntil([&] { return !ghost; }, 60));
    EXPECT_FALSE(diner->HasBadExperience());
    EXPECT_GT(RankXP(), xp);
    EXPECT_EQ(Stat(BusinessStatTypeEnum::Kunti), 1);
    EXPECT_NEAR(repeller->TimeLeft() + Time::Now(), left - 5, 0.1f);
    EXPECT_FALSE(Warned(PermanentNotifID::Kunti));
    EXPECT_TRUE(Contains(notices, "event-end-seen-off"));

    repeller->Execute();
    Kunti().ExecuteEvent();
    Step(2);
    const Ref<NPCKuntilanak> late = Kunti().CurrentGhost();
    ASSERT_TRUE(late);
    PassNight();
    EXPECT_FALSE(late);
    EXPECT_FALSE(Warned(PermanentNotifID::Kunti));
    EXPECT_EQ(Stat(BusinessStatTypeEnum::Kunti), 0) << "a new day counts afresh, and she earned nothing";
}

// With 12,345 Lp it takes 123 and runs; caught on its way back it drops a pickup worth as much.
TEST_F(Spirits, TheTuyulTakesItsShareAndDropsItWhenCaught) {
    StartEvening(12345);
    const Ref<NPCTuyul> tuyul = TuyulOnItsWay();
    ASSERT_TRUE(tuyul);
    EXPECT_TRUE(Warned(PermanentNotifID::Tuyul));
    ASSERT_TRUE(WaitUntil([&] { return tuyul->IsEscaping(); }, 60));
    EXPECT_EQ(Money(), 12345 - 123);
    EXPECT_EQ(notices.back(), "tuyul-steal-money-notify");
    const Vec3 at = tuyul->Position();
    const float xp = RankXP();
    const Ref<PengusirHantu> repeller = LitRepeller(at);
    EXPECT_FALSE(tuyul);
    EXPECT_NEAR(repeller->TimeLeft(), repeller->duration - 5, 0.5f) << "it fled through the repeller's sphere";
    EXPECT_GT(RankXP(), xp);
    EXPECT_EQ(Stat(BusinessStatTypeEnum::Tuyul), 1);
    EXPECT_FALSE(Warned(PermanentNotifID::Tuyul));
    EXPECT_EQ(notices.back(), "event-end-seen-off");
    const std::vector<Ref<FloatingMoney>> dropped = Scenes::FindAll<FloatingMoney>();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->rewardAmount, 123);
    dropped[0]->CollectItem();
    EXPECT_EQ(Money(), 12345);
}

// Caught before the theft it takes nothing and drops nothing; one that gets away keeps the money for nothing.
TEST_F(Spirits, TheTuyulCaughtEarlyTakesNothingAndOneThatGetsAwayEarnsNothing) {
    StartEvening(5000);
    Ref<NPCTuyul> tuyul = TuyulOnItsWay();
    ASSERT_TRUE(WaitUntil([&] { return tuyul->HasStolen(); }, 60));
    tuyul->GetExpelled();
    StepSeconds(3);
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(Scenes::FindAll<FloatingMoney>().empty());

    tuyul = TuyulOnItsWay();
    const float xp = RankXP();
    ASSERT_TRUE(WaitUntil([&] { return !tuyul; }, 90));
    EXPECT_EQ(Money(), 5000 - 50);
    EXPECT_TRUE(Contains(notices, "event-end-did-harm")) << "the player is told that it got away with the money";
    EXPECT_EQ(RankXP(), xp);
    EXPECT_EQ(Stat(BusinessStatTypeEnum::Tuyul), 1);
    EXPECT_EQ(Tuyul().State, EventState::Inacative);
}

// An overdrawn purse loses nothing, shows nothing, and a caught Tuyul then drops a pickup worth nothing rather
// than one that takes money.
TEST_F(Spirits, AnOverdrawnPurseLosesNothingAndTheDropTakesNothing) {
    StartEvening();
    GameManager::Instance()->ReduceCurrency(MoneyType::Lp, 500, false, true);
    const Ref<NPCTuyul> tuyul = TuyulOnItsWay();
    ASSERT_TRUE(WaitUntil([&] { return tuyul->IsEscaping(); }, 60));
    EXPECT_EQ(Money(), -500);
    EXPECT_EQ(Tuyul().AmountToSteal(), 0);
    EXPECT_TRUE(notices.empty() || notices.back() != "tuyul-steal-money-notify");
    tuyul->GetExpelled();
    const std::vector<Ref<FloatingMoney>> dropped = Scenes::FindAll<FloatingMoney>();
    ASSERT_EQ(dropped.size(), 1u);
    dropped[0]->CollectItem();
    EXPECT_EQ(Money(), -500);
}

// What configured events may call: the candle drives out a ghost who is about; a Tuyul sent running or let go ends its
// event.
TEST_F(Spirits, TheCandleAndTheEscapeCallsEndTheirSpirits) {
    StartEvening(1000);
    Kunti().ExecuteEvent();
    Step(2);
    const Ref<NPCKuntilanak> ghost = Kunti().CurrentGhost();
    ASSERT_TRUE(ghost);
    const float xp = RankXP();
    Kunti().UseGhostCandle();
    Step(1);
    EXPECT_FALSE(ghost);
    EXPECT_GT(RankXP(), xp);
    EXPECT_EQ(Kunti().State, EventState::Inacative);
    Kunti().UseGhostCandle();

    Ref<NPCTuyul> tuyul = TuyulOnItsWay();
    tuyul->StartEscape();
    EXPECT_TRUE(tuyul->IsEscaping());
    ASSERT_TRUE(WaitUntil([&] { return !tuyul; }, 60));
    EXPECT_EQ(Money(), 1000) << "sent running before the till, it took nothing";
    tuyul = TuyulOnItsWay();
    Tuyul().OnTuyulEscaped();
    Step(1);
    EXPECT_FALSE(tuyul);
    EXPECT_FALSE(Warned(PermanentNotifID::Tuyul));
}

}  // namespace
}  // namespace pundo
