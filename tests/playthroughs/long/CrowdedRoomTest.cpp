/*
 * Fills a dining hall with tables and chairs at random free spots, then runs a busy shift to check
 * that diners can still get about. The furniture goes in before the shift starts. After that, each
 * simulated second updates a walking timer per diner, serves those who have waited long enough and
 * settles the payment at the front of the line.
 */
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "support/game/DiningTest.h"

namespace pundo {
namespace {

class CrowdedRoom : public DiningTest {
protected:
    // Anywhere in the hall that is free, without a thought for aisles.
    void Scatter(std::string_view id, int count, Vec3 size) {
        // A rejected spot leaves the count as it is, so the loop ends only if the hall has room
        // for every piece.
        while (count > 0) {
            const Vec3 spot{Random::Real(-5.6f, 3.6f), 0, Random::Real(7.4f, 14.6f)};
            const float yaw = 90 * static_cast<float>(Random::Int(0, 4));
            // Lifted a little to keep the floor out of the overlap test: a table 0.75 high is
            // tested around a height of 0.475.
            const Vec3 middle = spot + kUp * (size.y / 2 + 0.1f);
            if (!Physics::OverlapBox(middle, size, FromEuler(0, yaw, 0), LayerMask::All(), Triggers::Ignore).empty())
                continue;
            Place(id, spot, yaw);
            --count;
        }
    }
};

TEST_F(CrowdedRoom, NobodyIsEverStuckAmongSeatsPlacedAtRandom) {
    constexpr float kShift = 12 * 60;  // seconds
    constexpr float kLongestWalk = 30;
    constexpr float kLongestWalkHome = 50;  // the furthest way out of town takes over 30 s at a stroll
    StartGame({.seats = 1});
    Scatter("table-plastic", 6, {1.3f, 0.75f, 0.8f});
    Scatter("chair-wood", 23, {0.42f, 0.45f, 0.42f});
    Spawner().AddSpawnModifier(CustomerSpawnModifierID::MaxSpawnModifier, "test", 24);
    Spawner().AddSpawnModifier(CustomerSpawnModifierID::SpawnDelayModifier, "test", -12);
    StartShift();

    frameSeconds = 0.05f;
    OrderedMap<Diner, float> walking;  // seconds since each last stood or sat
    for (float time = 0; time < kShift; ++time) {
        StepSeconds(1);
        for (const Diner& diner : Diners()) {
            const bool isOnTheMove = diner->IsMoving() || diner->CurrentState() == State::UpdatingQueue;
            // A diner seen for the first time starts from zero; one second at rest clears the
            // timer, so only an unbroken walk of 30 s fails.
            walking[diner] = isOnTheMove ? walking[diner] + 1 : 0;
            ASSERT_LT(walking[diner], diner->IsWalkingBack() ? kLongestWalkHome : kLongestWalk)
                << EnumName(diner->CurrentState()) << " at " << diner->Position().x << ", " << diner->Position().z;
            // With a patience of 100, a diner is served once it drops below 70.
            if (diner->IsWaitingToBeServed() && diner->CurrentPatience < diner->Patience - 30) Serve(diner);
        }
        const Diner front = Line().customerToServe;
        if (front && front->CurrentState() == State::WaitForPayment) Cashier()->AutoCompletePayment();
    }
    // Without this, a shift that hardly anyone came to would pass too.
    EXPECT_GT(BusinessStatTrackingSystem::Existing()->GetTotalStatValue(BusinessStatTypeEnum::RegularCustServed), 60);
}

}  // namespace
}  // namespace pundo
