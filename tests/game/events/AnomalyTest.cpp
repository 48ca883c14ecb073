#include "game/events/anomaly/PundoAnomalyManager.h"
#include "game/events/anomaly/PundoAnomalyNpc.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/quests/core/QuestManager.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

class Anomaly : public DayTest {
protected:
    static PundoAnomalyManager& Manager() { return *Scenes::Find<PundoAnomalyManager>(); }
    static void PutPlayer(Vec3 at) { PlayerScript::Existing()->TeleportPlayer(at, {}, false, true); }

    Ref<PundoAnomalyNpc> Loose() {
        Manager().SpawnNpc();
        Step(2);
        return Manager().CurrentNpc();
    }
    static int CountDrops(std::string_view id) {
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<PickablesScript>(), [&](const auto& item) {
            return item->itemToPlace && item->itemToPlace->itemID == id;
        }));
    }
};

// At every nightfall the manager rolls: 100 always brings one, 0 now and then; never in the tutorial.
TEST_F(Anomaly, ComesAtNightfallByItsChanceAndNeverInTheTutorial) {
    StartGame({.day = 4});
    const auto nights = [](float chance) {
        Manager().spawnChance = chance;
        int came = 0;
        for (int night = 0; night < 300; ++night) {
            Manager().NightListener();
            came += Manager().HasSpawned();
            Manager().DayListener();
        }
        return came;
    };
    EXPECT_EQ(nights(100), 300);
    const int rare = nights(0);
    EXPECT_GT(rare, 0);
    EXPECT_LT(rare, 12);

    QuestManager::Instance()->isInTutorial = true;
    Manager().spawnChance = 100;
    Manager().NightListener();
    EXPECT_FALSE(Manager().HasSpawned());
}

// Walking, it runs once it notices the player near; running, it turns back only for a player before it, at most
// once a second.
TEST_F(Anomaly, RunsFromThePlayerAndTurnsBackOnlyForOneAhead) {
    StartGame({.day = 4});
    const Ref<PundoAnomalyNpc> anomaly = Loose();
    ASSERT_TRUE(anomaly);
    EXPECT_EQ(anomaly->CurrentState(), PundoAnomalyNpc::PundoAnomalyState::Walk);
    PutPlayer({-30, 0, -45});
    StepSeconds(1.5f);
    EXPECT_EQ(anomaly->CurrentState(), PundoAnomalyNpc::PundoAnomalyState::Walk) << "the player is far";

    PutPlayer(anomaly->Position() - anomaly->Object()->Forward() * 3.f);
    StepSeconds(0.1f);
    EXPECT_EQ(anomaly->CurrentState(), PundoAnomalyNpc::PundoAnomalyState::Run);
    EXPECT_TRUE(anomaly->IsPlayerInSight(false));
    EXPECT_FALSE(anomaly->IsPlayerInSight(true)) << "behind it";
    const bool before = anomaly->IsReverse();
    StepSeconds(0.5f);
    PutPlayer(anomaly->Position() - anomaly->Object()->Forward() * 3.f);
    StepSeconds(0.6f);
    EXPECT_EQ(anomaly->IsReverse(), before);

    PutPlayer(anomaly->Position() + anomaly->Object()->Forward() * 2.f);
    Step(1);
    EXPECT_NE(anomaly->IsReverse(), before);
    PutPlayer(anomaly->Position() + anomaly->Object()->Forward() * 2.f);
    Step(3);
    EXPECT_NE(anomaly->IsReverse(), before) << "not again within the second";
}

// Knocked down it drops its item, which stays after it is gone and after the morning; the manager is then spent.
// One still roaming at the morning is taken away, and another may come.
TEST_F(Anomaly, KnockedDownItLeavesItsItemAndNoOtherComesTillTheTownIsLoaded) {
    StartGame({.day = 4});
    Ref<PundoAnomalyNpc> anomaly = Loose();
    ASSERT_TRUE(anomaly);
    PassNight();
    EXPECT_FALSE(anomaly);
    EXPECT_FALSE(Manager().HasSpawned());

    anomaly = Loose();
    ASSERT_TRUE(anomaly);
    const int before = CountDrops("strange-mask");
    const Ref<SceneObject> hero = PlayerScript::Existing()->Body();
    for (int blow = 0; blow < 10 && anomaly->CurrentState() != PundoAnomalyNpc::PundoAnomalyState::Dead; ++blow) {
        anomaly->Hit(hero, 10);
    }
    ASSERT_EQ(anomaly->CurrentState(), PundoAnomalyNpc::PundoAnomalyState::Dead);
    anomaly->Hit(hero, 10);
    Step(2);
    EXPECT_EQ(CountDrops("strange-mask"), before + 1) << "once";
    ASSERT_TRUE(WaitUntil([&] { return !anomaly; }, 6));
    PassNight();
    EXPECT_EQ(CountDrops("strange-mask"), before + 1);
    EXPECT_TRUE(Manager().HasSpawned());
    Manager().spawnChance = 100;
    Manager().NightListener();
    EXPECT_FALSE(Manager().CurrentNpc());
}

}  // namespace
}  // namespace pundo
