#include "engine/ui/Text.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/BomBombi.h"
#include "game/events/kinds/EventBombi.h"
#include "game/events/kinds/NPCBombi.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/HeardSounds.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class BombCarrier : public DayTest {
protected:
    using Bombi = NPCBombi::BombiState;

    static EventBombi& Event() { return *GameEventManager::Existing()->GetEvent<EventBombi>(); }
    static bool Warned() {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::BombiSpotted);
    }

    // With his tip read, which would otherwise hold the game.
    void StartStall(int seats = 1) {
        StartGame({.rank = 5, .seats = seats, .tipsRead = {OneTimePopUpTypeEnum::TutorialBombi}});
        ASSERT_TRUE(WaitUntil(
            [&] { return std::ranges::all_of(Furniture().seats, [](const auto& seat) { return seat->IsSeatActive; }); },
            5))
            << "the seats stand in the dining room";
        Event().spawnDelay = 0;
    }

    Ref<NPCBombi> Coming() {
        Event().ExecuteEvent();
        Step(2);
        return Event().CurrentCarrier();
    }

    Ref<BomBombi> Planted(const Ref<NPCBombi>& carrier) {
        EXPECT_TRUE(WaitUntil([&] { return carrier->CurrentState() == Bombi::WalkToDespawn; }, 40));
        return carrier->PlantedBomb();
    }
};

// However it ends, the player is told once how: the carrier knocked down or his bomb picked up has been seen off, a
// bomb that goes off has done its harm, and one who leaves without planting is gone.
TEST_F(BombCarrier, EachEndIsToldOnceAsItCame) {
    const auto told = [this] {
        std::vector<std::string> ends;
        for (const std::string& notice : notices)
            if (notice.starts_with("event-end-")) ends.push_back(notice);
        return ends;
    };
    using Ends = std::vector<std::string>;
    StartStall();
    SeatDiner();
    Ref<NPCBombi> carrier = Coming();
    ASSERT_TRUE(WaitUntil([&] { return carrier->CurrentState() == Bombi::PlantingBomb; }, 40));
    EXPECT_TRUE(carrier->Punched(false));
    ASSERT_TRUE(WaitUntil([&] { return !carrier; }, 4));
    EXPECT_EQ(told(), Ends{"event-end-seen-off"}) << "knocked down";
    const auto banner = [] {
        std::string words;
        for (const Ref<Text>& text : Scenes::FindObject("Top Banner")->GetAllInChildren<Text>())
            words += text->GetText();
        return words;
    };
    EXPECT_TRUE(WaitUntil([&] { return banner().find("Bomb carrier: seen off") != std::string::npos; }, 2)) << banner();

    StartStall();
    carrier = Coming();
    ASSERT_TRUE(WaitUntil([&] { return carrier->CurrentState() == Bombi::PlantingBomb; }, 40));
    Furniture().seats[0]->Object()->Get<PickablesScript>()->onItemPickedUp.Raise();
    ASSERT_TRUE(WaitUntil([&] { return !carrier; }, 40));
    EXPECT_EQ(told(), Ends{"event-end-gone"}) << "sent off by the lifted seat";

    StartStall();
    carrier = Coming();
    Ref<BomBombi> bomb = Planted(carrier);
    ASSERT_TRUE(bomb);
    ASSERT_TRUE(WaitUntil([&] { return !carrier; }, 40));
    EXPECT_EQ(told(), Ends{}) << "one who planted leaves the telling to his bomb";
    bomb->OnItemPickedUp();
    EXPECT_EQ(told(), Ends{"event-end-seen-off"}) << "the bomb picked up";

    StartStall();
    SeatDiner();
    bomb = Planted(Coming());
    ASSERT_TRUE(bomb);
    ASSERT_TRUE(WaitUntil([&] { return !bomb; }, 20));
    EXPECT_EQ(told(), Ends{"event-end-did-harm"}) << "the bomb went off";
}

// The beeps come ever faster: thirty in fifteen seconds, twenty for a bomb armed by hand.
TEST_F(BombCarrier, TheBeepsQuickenAsTheCountdownRunsOut) {
    struct Case {
        float duration;
        int beeps;
        std::vector<float> first;
    };
    for (const Case& each : {Case{15, 30, {15, 14, 13.053f, 12.157f, 11.309f}}, Case{10, 20, {10, 9, 8.08f, 7.234f}}}) {
        std::vector<float> at;
        for (float left = each.duration; left > 0; left -= BomBombi::BeepInterval(left, each.duration)) {
            at.push_back(left);
        }
        EXPECT_EQ(Count(at), each.beeps) << each.duration;
        for (int i = 0; i < Count(each.first); ++i) EXPECT_NEAR(at[i], each.first[i], 0.002f) << i;
    }
}

TEST_F(BombCarrier, PlantsABombBeforeASeatThatKillsTheDinersAroundIt) {
    StartStall();
    const Diner diner = SeatDiner();
    const Ref<NPCBombi> carrier = Coming();
    ASSERT_TRUE(carrier);
    EXPECT_TRUE(Warned());
    EXPECT_EQ(Event().State, EventState::Ongoing);
    ASSERT_TRUE(WaitUntil([&] { return carrier->CurrentState() == Bombi::PlantingBomb; }, 40));
    StepSeconds(NPCBombi::PUT_BOMB_DUR - 0.5f);
    EXPECT_FALSE(carrier->PlantedBomb()) << "four seconds of planting";
    HeardSounds heard;
    const Ref<BomBombi> bomb = Planted(carrier);
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(Event().HasPlantedBomb);
    EXPECT_EQ(bomb->currentState, BomBombi::BombState::Countdown);
    EXPECT_LT(Distance(bomb->Position(), Furniture().seats[0]->Position()), 1);

    ASSERT_TRUE(WaitUntil([&] { return !carrier; }, 40)) << "he runs back the way he came";
    EXPECT_EQ(Event().State, EventState::Inacative);
    EXPECT_FALSE(Warned()) << "the carrier is finished";
    ASSERT_TRUE(WaitUntil([&] { return !bomb; }, 16));
    EXPECT_GE(heard.Count("Bomb Beep"), 25);
    EXPECT_EQ(heard.Count("Explosion"), 1);
    EXPECT_FALSE(diner->IsAlive());
    EXPECT_FALSE(Event().HasPlantedBomb);
}

// One punch before the planting leaves no bomb; the statistic counts him, and no rank is earned.
TEST_F(BombCarrier, OnePunchBeforeThePlantingLeavesNoBomb) {
    StartStall();
    const Diner diner = SeatDiner();
    const Ref<NPCBombi> carrier = Coming();
    ASSERT_TRUE(WaitUntil([&] { return carrier->CurrentState() == Bombi::PlantingBomb; }, 40));
    const float xp = BusinessTierSystem::Existing()->SaveCurrTierXP();
    EXPECT_TRUE(carrier->Punched(false));
    EXPECT_FALSE(carrier->Punched(false));
    EXPECT_EQ(carrier->CurrentState(), Bombi::Dead);
    EXPECT_FALSE(Warned());
    EXPECT_EQ(Event().State, EventState::Inacative);
    ASSERT_TRUE(WaitUntil([&] { return !carrier; }, 4));
    StepSeconds(NPCBombi::PUT_BOMB_DUR);
    EXPECT_TRUE(Scenes::FindAll<BomBombi>().empty());
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::Bombi), 1);
    EXPECT_EQ(BusinessTierSystem::Existing()->SaveCurrTierXP(), xp);
    EXPECT_TRUE(diner->IsAlive());
}

// Picked up, the bomb stops and its warning goes; armed again by hand it goes off ten seconds later where it now is.
TEST_F(BombCarrier, APickedUpBombStopsAndArmedByHandGoesOffTenSecondsLater) {
    StartStall(2);
    const Diner diner = SeatDiner();
    const Ref<BomBombi> bomb = Planted(Coming());
    ASSERT_TRUE(bomb);
    bomb->OnItemPickedUp();
    EXPECT_EQ(bomb->currentState, BomBombi::BombState::Idle);
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(Event().HasPlantedBomb);
    bomb->Object()->SetPosition(diner->Position() + Vec3(12, 0, 0));
    StepSeconds(20);
    EXPECT_TRUE(bomb) << "a defused bomb waits";

    bomb->ManualActivateBomb();
    bomb->ManualActivateBomb();  // already counting
    StepSeconds(9.5f);
    EXPECT_TRUE(bomb);
    ASSERT_TRUE(WaitUntil([&] { return !bomb; }, 1));
    EXPECT_TRUE(diner->IsAlive()) << "twelve metres off";
}

// Lifting the chosen seat sends him off without planting; the change of day takes away one still about, while a
// bomb already planted counts on.
TEST_F(BombCarrier, ALiftedSeatSendsHimOffAndTheNightTakesHimAway) {
    StartStall();
    Ref<NPCBombi> carrier = Coming();
    ASSERT_TRUE(carrier);
    ASSERT_TRUE(WaitUntil([&] { return carrier->CurrentState() == Bombi::PlantingBomb; }, 40));
    Furniture().seats[0]->Object()->Get<PickablesScript>()->onItemPickedUp.Raise();
    EXPECT_EQ(carrier->CurrentState(), Bombi::WalkToDespawn);
    StepSeconds(NPCBombi::PUT_BOMB_DUR);
    EXPECT_FALSE(carrier->PlantedBomb());
    ASSERT_TRUE(WaitUntil([&] { return !carrier; }, 40));

    StartStall();
    carrier = Coming();
    const Ref<BomBombi> bomb = Planted(carrier);
    ASSERT_TRUE(carrier && bomb);
    PassNight();
    EXPECT_FALSE(carrier);
    EXPECT_EQ(Event().State, EventState::Inacative);
    EXPECT_EQ(bomb->currentState, BomBombi::BombState::Countdown);
}

// Without a seat in the dining room he never comes; with one standing outside it, the event waits for the next day.
TEST_F(BombCarrier, WithNoSeatInTheDiningRoomNobodyComes) {
    StartStall(0);
    EXPECT_FALSE(Event().IsEventAvailable());
    StartStall(1);
    Furniture().seats[0]->IsSeatActive = false;
    EXPECT_FALSE(Coming());
    EXPECT_EQ(Event().State, EventState::Ongoing);
    PassNight();
    EXPECT_EQ(Event().State, EventState::Inacative);
}

// While one is on his way, a second roll brings nobody.
TEST_F(BombCarrier, OnlyOneComesAtATime) {
    StartStall();
    Event().spawnDelay = 2;
    Event().ExecuteEvent();
    StepSeconds(1);
    Event().ExecuteEvent();
    StepSeconds(1.5f);
    Event().ExecuteEvent();
    Step(2);
    EXPECT_EQ(Count(Scenes::FindAll<NPCBombi>()), 1);
}

}  // namespace
}  // namespace pundo
