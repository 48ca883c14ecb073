/*
 * Checks how stains and trash are rolled for a visitor or a room, shown on the hygiene bar, held
 * back by the event manager and kept in the save. The tests set the chances and amounts of a spawn
 * place by hand, so that a roll becomes certain, then ask for litter through the business manager
 * or the spawner itself. What came is read from pieces that are switched on and off in place. The
 * spawn lists are indexed by place, and the saved lists follow the same order.
 */
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/BusinessManager.h"
#include "game/events/NuisanceSaveData.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/hygiene/HygieneBar.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

class Litter : public GameTest {
protected:
    static BusinessManager& Business() { return *BusinessManager::Existing(); }
    static EventChanceSpawnStains& Stains() { return *Business().spawnStainManager; }
    static EventChanceSpawnTrash& Trash() { return *Business().spawnTrashManager; }

    // Someone tagged as a customer, standing in the hall.
    Ref<SceneObject> Visitor(Vec3 at = {-1, 0.9f, 11}) {
        // Doubled braces come out of fmt as single ones, so only the three plain pairs take the
        // position. The kinematic body keeps the visitor from falling.
        const auto visitor = Build(
            fmt::format("{{name: Visitor, tag: Customer, layer: NPC, at: [{}, {}, {}], BoxCollider: {{size: 0.4}}, "
                        "RigidBody: {{kinematic: true}}}}",
                        at.x, at.y, at.z));
        // The steps give the room's area time to register the visitor; for someone in no room,
        // nothing is rolled.
        Step(3);
        return visitor;
    }

    // Gives names rather than Refs, so that a list taken before a restart can be compared with the
    // pieces found after it.
    static std::vector<std::string> OnNames(const std::vector<Ref<SceneObject>>& pieces) {
        std::vector<std::string> names;
        for (const auto& piece : pieces) {
            if (piece->IsActiveSelf()) names.push_back(piece->Name());
        }
        return names;
    }
};

TEST_F(Litter, ACustomerLeavesStainsThatTheBarShowsAndTheSaveKeeps) {
    StartGame();
    const auto visitor = Visitor();
    ASSERT_TRUE(Stains().spawnList[0].area->ContainCustomer(visitor));
    const auto bar = Find<HygieneBar>("Hygiene Plate/Bar");
    int executed = 0;
    Stains().onEventExecuted.Add(visitor, [&] { ++executed; });

    Stains().spawnList[0].spawnChance = 100;
    // Equal ends fix the amount at two, and the chance of 100 makes the roll certain, so the
    // counts below are exact.
    Stains().spawnList[0].spawnAmount = {2, 2};
    Business().SpawnStain(visitor);
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(Stains().GetObjActiveAmount(), 2);
    EXPECT_EQ(Count(Stains().objActiveList), 2);
    const float share = 2.0f / 8;  // the balcony is not open yet
    EXPECT_FLOAT_EQ(Business().GetPercentageKotorFromMaxPoint(), share);
    // The bar is given time to reach its new value. It shows the share raised to 0.7, so 2 of 8
    // reads about 0.38 and 1 of 8 about 0.23.
    StepSeconds(0.7f);
    EXPECT_NEAR(bar->fillBar->Value(), std::pow(share, 0.7f), 0.001f);

    // Swept away, one is gone from the count and from the bar.
    const Ref<SceneObject> swept = Stains().objActiveList.front();
    // Sweeping takes the piece off the active list, so it is held in a Ref of its own; the front
    // of the list would be another piece afterwards.
    swept->Get<StainTargetInteractBroom>()->Interacted({});
    EXPECT_FALSE(swept->IsActiveSelf());
    EXPECT_EQ(Count(Stains().objActiveList), 1);
    StepSeconds(0.7f);
    EXPECT_NEAR(bar->fillBar->Value(), std::pow(1.0f / 8, 0.7f), 0.001f);

    const std::vector<std::string> before = OnNames(Stains().spawnList[0].stainObj);
    SaveAndRestart();
    EXPECT_EQ(OnNames(Stains().spawnList[0].stainObj), before);
    StepSeconds(0.7f);
    EXPECT_NEAR(Find<HygieneBar>("Hygiene Plate/Bar")->fillBar->Value(), std::pow(1.0f / 8, 0.7f), 0.001f);
}

// A chance of 0 still comes once in a hundred; a visitor outside every room rolls nothing, yet the bar hears it.
TEST_F(Litter, EvenNoChanceComesNowAndThen) {
    StartGame();
    const auto visitor = Visitor();
    Stains().spawnList[0].spawnChance = 0;
    int came = 0;
    // Whatever came is swept up before the next roll, so every roll starts with the place empty
    // and no piece is counted twice.
    for (int i = 0; i < 4000; ++i) {
        Stains().Execute(visitor);
        for (const auto& stain : Stains().spawnList[0].stainObj) {
            if (stain->IsActiveSelf()) {
                ++came;
                stain->Get<StainTargetInteractBroom>()->Interacted({});
            }
        }
    }
    // One success in a hundred over 4000 rolls gives 40, or about 60 pieces; the tolerance lets
    // through roughly 36 to 84.
    EXPECT_NEAR(came / 1.5f / 4000, 0.01f, 0.004f);  // 1.5 stains to a success

    const auto outside = Visitor({20, 0.9f, 20});
    int executed = 0;
    Stains().onEventExecuted.Add(outside, [&] { ++executed; });
    // At a chance of 100 only the visitor's position can explain that nothing comes.
    Stains().spawnList[0].spawnChance = 100;
    Stains().Execute(outside);
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(Stains().GetObjActiveAmount(), 0);
}

// Peaceful mode and the day's protection are tried one after the other on the same litter, so
// later counts build on earlier ones.
TEST_F(Litter, PeacefulModeKeepsStainsAwayButNotTrashAndTheProtectionKeepsBoth) {
    StartGame();
    const auto visitor = Visitor();
    Stains().spawnList[0].spawnChance = 100;
    Trash().spawnList[0].spawnChance = 100;
    GameEventManager::Existing()->EnablePeacefulMode(true);
    Business().SpawnStain(visitor);
    Business().SpawnTrash(visitor);
    EXPECT_EQ(Stains().GetObjActiveAmount(), 0);
    EXPECT_EQ(Trash().GetObjActiveAmount(), 1);
    Stains().Execute(BusinessRoomIDEnum::Default);  // a room's request is not a customer's
    // The amount is not fixed here, so the test asks for at least one and notes the actual count
    // before going on.
    EXPECT_GE(Stains().GetObjActiveAmount(), 1);

    // Peaceful mode goes off first, so that the protection alone must hold everything back.
    GameEventManager::Existing()->EnablePeacefulMode(false);
    GameEventManager::Existing()->DisableAllEventForTheDay(1);
    const int stains = Stains().GetObjActiveAmount();
    Business().SpawnStain(visitor);
    Business().SpawnTrash(visitor);
    Stains().Execute(BusinessRoomIDEnum::Default);
    EXPECT_EQ(Stains().GetObjActiveAmount(), stains);
    EXPECT_EQ(Trash().GetObjActiveAmount(), 1);
}

// Saved positions that fit no piece, below 0 or beyond the pool, are passed over.
TEST_F(Litter, SavedPositionsOutsideThePoolsAreSkipped) {
    // The save is filled before play begins. Of -1, 2 and 99 only 2 fits the hall's stains, and of
    // -3 and 1 only 1 fits its trash.
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.Part<NuisancesSaved>().spawnedStainList = {{{-1, 2, 99}}, {{0}}};
        save.Part<NuisancesSaved>().spawnedTrashList = {{{-3, 1}}, {{0}}, {{0}}};
    }});
    EXPECT_EQ(OnNames(Stains().spawnList[0].stainObj), std::vector<std::string>{"Hall Stain2"});
    EXPECT_EQ(OnNames(Trash().spawnList[0].trashObj), std::vector<std::string>{"Hall Trash1"});
    // The balcony is shut, so what was saved there is dropped.
    EXPECT_TRUE(OnNames(Stains().spawnList[1].stainObj).empty());
    // The shut balcony keeps its entry in the list; after the restart that entry is there but
    // empty, so later places do not shift.
    EXPECT_EQ(Save().Part<NuisancesSaved>().spawnedStainList.size(), 2);
    SaveAndRestart();
    EXPECT_EQ(Save().Part<NuisancesSaved>().spawnedStainList[1].activeStainIdx, std::vector<int>{});
    EXPECT_EQ(Save().Part<NuisancesSaved>().spawnedTrashList[0].activeTrashIdx, std::vector<int>{1});
}

// One unlock reaches the first place that matches and stops there.
TEST_F(Litter, AFloorCellOpensOnlyTheFirstTrashPlaceOnIt) {
    StartGame();
    Trash().spawnList[1].isRoomUnlocked = false;
    // The copy lands at index 3 with the same floor cell and still locked, so one unlock could
    // match both places.
    Trash().spawnList.push_back(Trash().spawnList[1]);
    BusinessUpgradeManager::Existing()->OnFloor1RoomGridUnlocked.Raise(3);
    EXPECT_TRUE(Trash().spawnList[1].isRoomUnlocked);
    EXPECT_FALSE(Trash().spawnList[3].isRoomUnlocked);
    // Place 1 is open by now but still matches first, so a repeated unlock does not move on to the
    // copy.
    BusinessUpgradeManager::Existing()->OnFloor1RoomGridUnlocked.Raise(3);
    EXPECT_FALSE(Trash().spawnList[3].isRoomUnlocked);
    // Takes the copy out again, leaving the list with the places it had at the start.
    Trash().spawnList.pop_back();
}

}  // namespace
}  // namespace pundo
