/*
 * Measures walks over the town's navigation mesh and checks that rooms, spots and event points can
 * be reached and that the daily errands stay short. The tests start the game, find scene objects
 * by name and pass their positions to WalkingDistance. It turns an unreachable place into
 * infinity, so one upper bound checks both reach and length. The room test bakes the mesh twice,
 * before and after it opens the rooms, since the two results must differ.
 */
#include "engine/navigation/Navigation.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

constexpr float kWalkingSpeed = 1.5f;  // metres a second

class TownLayout : public GameTest {
protected:
    // How far it is on foot to within `reach` metres of the place; infinite when one cannot get that near.
    static float WalkingDistance(Vec3 from, Vec3 to, float reach = 0.5f) {
        const NavPath path = Navigation::FindPath(from, to);
        // A path may end short of its goal, so its last corner must lie within `reach` before its
        // length counts.
        return path && Distance(path.corners.back(), to) <= reach ? path.Length() : kInfinity;
    }
    // Where the user of a spot stands.
    static Vec3 Before(const SceneObject& spot) {
        const Vec3 at = spot.Position() + spot.Forward();
        return {at.x, 0, at.z};
    }
    Vec3 Spawn() { return Find("Customer Spawns")->Children().at(0)->Position(); }
};

TEST_F(TownLayout, EveryPlaceCanBeReachedOnceTheRoomsAreOpen) {
    StartGame();
    std::vector<Ref<SceneObject>> rooms = {Find("Storage Room"), Find("Balcony Room")};
    for (int cell = 0; cell < 4; ++cell) {
        for (const int floor : {1, 2}) rooms.push_back(Find(fmt::format("Floor{} Cell{}", floor, cell)));
    }
    // Baked with the rooms still closed: the loop below proves that the closed state blocks the
    // way, so the later check cannot pass for a room that was never shut.
    Navigation::Bake();
    for (const auto& room : rooms) {
        EXPECT_EQ(WalkingDistance(Spawn(), room->FindChild("Floor")->Position()), kInfinity) << room->Name();
    }
    for (const auto& room : rooms) room->FindChild("Closed")->SetActive(false);
    Navigation::Bake();
    for (const auto& room : rooms) {
        EXPECT_LT(WalkingDistance(Spawn(), room->FindChild("Floor")->Position()), 60) << room->Name();
    }

    for (const Ref<SceneObject>& spot : Find("Spots")->Children()) {
        const std::string& name = spot->Name();
        // Names with these endings are groups, whose children are the points to reach; other spots
        // are approached from the front, with 1.2 metres of slack.
        if (name.ends_with("Loop") || name.ends_with("s") || name.ends_with("Queue")) {
            for (const auto& point : spot->Children()) {
                EXPECT_LT(WalkingDistance(Spawn(), point->Position()), 150) << point->Path();
            }
        } else if (!name.starts_with("Pond")) {
            EXPECT_LT(WalkingDistance(Spawn(), Before(*spot), 1.2f), 150) << name;
        }
    }
}

// The points that the nuisances' people come from, walk to and run round stand where they can get to.
TEST_F(TownLayout, EveryNuisancesPointCanBeWalkedTo) {
    StartGame();
    for (const Ref<SceneObject>& kind : Find("Random Events")->Children()) {
        for (const Ref<SceneObject>& point : kind->Children()) {
            // A point without children stands for itself; otherwise its children are walked to in
            // its place.
            const auto points = point->ChildCount() > 0 ? point->Children() : std::vector{point};
            for (const Ref<SceneObject>& each : points) {
                EXPECT_LT(WalkingDistance(Spawn(), each->Position()), 150) << each->Path();
            }
        }
    }
}

TEST_F(TownLayout, TheWalksOfTheDaysWorkAreShort) {
    StartGame();
    Navigation::Bake();
    const Vec3 table = Before(*Find("First Table Spot")), cashier = Before(*Find("Cashier Spot"));
    EXPECT_LT(WalkingDistance(Before(*Find("Cart Spot")), table, 1), 6);
    EXPECT_LT(WalkingDistance(table, cashier, 1), 6);
    for (const auto& spawn : Find("Customer Spawns")->Children()) {
        const float toTheDoor = WalkingDistance(spawn->Position(), Find("Guide Spot")->Position());
        // At 1.5 metres a second, 16 seconds allow just under 24 metres.
        EXPECT_LT(toTheDoor / kWalkingSpeed, 16) << spawn->Name();
    }
}

}  // namespace
}  // namespace pundo
