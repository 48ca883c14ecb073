/*
 * Puts trash into the save before the game starts and watches a cleaning robot deal with it: it
 * walks to a piece, cleans it, and goes back to idle once none is left. The list of active trash
 * is the measure of progress, and the statistics must rise by the number of pieces swept. Whether
 * the stall is open decides whether the robot sets out at all.
 */
#include "engine/physics/RigidBody.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/events/NuisanceSaveData.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/CleanerStaff.h"
#include "support/game/DiningTest.h"

namespace pundo {
namespace {

using Phase = CleanerStaff::StaffRobotPembersihStateEnum;

class Cleaner : public DiningTest {
protected:
    void Start(std::vector<int> trash, bool open) {
        StartGame({.rank = 4,
                   .seats = 1,
                   .open = open,
                   .staff = {{.staffID = "cleaner-staff", .isUnlocked = true, .remainingDur = 5, .basicUpgradeLvl = 3}},
                   .prepare = [trash](OfflineDataManager& save) {
                       save.Part<NuisancesSaved>().spawnedTrashList = {{trash}};
                   }});
        robot = StaffManager::Existing()->GetStaff<CleanerStaff>(StaffTypeEnum::StaffCleaner);
    }
    static EventChanceSpawnTrash& Trash() { return *BusinessManager::Existing()->spawnTrashManager; }

    Ref<CleanerStaff> robot;
};

TEST_F(Cleaner, TheRobotSweepsTheTrashWhileTheStallIsOpenAndCountsIt) {
    Start({0, 1}, true);
    EXPECT_FLOAT_EQ(robot->CleanDuration(), 1.75f);
    ASSERT_EQ(Count(Trash().objActiveList), 2);
    // The statistic is a running total, so the test compares its growth: two pieces, two more than
    // before.
    const float before = BusinessStatTrackingSystem::Existing()->GetTotalStatValue(BusinessStatTypeEnum::TrashBagUsed);
    ASSERT_TRUE(WaitUntil([&] { return robot->CurrentState() == Phase::Cleaning; }, 40));
    ASSERT_TRUE(WaitUntil([&] { return Trash().objActiveList.empty(); }, 60));
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetTotalStatValue(BusinessStatTypeEnum::TrashBagUsed),
              before + 2);
    ASSERT_TRUE(WaitUntil([&] { return robot->CurrentState() == Phase::Idle; }, 40));
}

// It sweeps up what lies within its reach, measured straight: a piece held up above it, as on a floor overhead, is not
// swept from below it.
TEST_F(Cleaner, TheRobotSweepsOnlyTrashWithinItsReach) {
    Start({0}, true);
    ASSERT_TRUE(WaitUntil([&] { return robot->CurrentState() == Phase::WalkToTarget; }, 40));
    const Ref<SceneObject> piece = Trash().objActiveList.front();
    // A kinematic body is not moved by gravity, so the piece stays at the height it is given
    // instead of falling back into reach.
    if (const auto body = piece->Get<RigidBody>()) body->SetKinematic(true);
    const Vec3 lying = piece->Position();
    piece->SetPosition(lying + Vec3(0, 0.7f, 0));
    // Flat distance leaves out the height: the robot can stand within 0.3 of the spot on the floor
    // while the piece hangs 0.7 above it, which is what the straight measure has to tell apart.
    ASSERT_TRUE(WaitUntil([&] { return FlatDistance(robot->Position(), lying) < 0.3f; }, 20)) << "it comes under it";
    StepSeconds(3);
    EXPECT_EQ(robot->CurrentState(), Phase::WalkToTarget) << "out of its reach";
    // Put back with the robot already beneath it, so the height alone decides that cleaning now
    // starts.
    piece->SetPosition(lying);
    ASSERT_TRUE(WaitUntil([&] { return robot->CurrentState() == Phase::Cleaning; }, 5));
    ASSERT_TRUE(WaitUntil([&] { return Trash().objActiveList.empty(); }, 20));
}

TEST_F(Cleaner, WithTheStallClosedTheTrashDoesNotWakeIt) {
    Start({0}, false);
    StepSeconds(5);
    EXPECT_EQ(robot->CurrentState(), Phase::Idle);
    EXPECT_EQ(Count(Trash().objActiveList), 1);
}

}  // namespace
}  // namespace pundo
