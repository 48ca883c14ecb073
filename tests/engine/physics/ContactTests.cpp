/*
 * Checks which contact events reach an object, in what order and how often, for triggers, solid
 * bodies and flat colliders. A diary component turns each event into a short text such as "enter
 * Top". The tests change the scene, step a number of frames and take the texts gathered since the
 * last look. Stays are only counted, because they come again in every step that a touch lasts.
 */
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/PhysicsSystem.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes the contacts that reach its object.
class ContactDiary : public Component {
public:
    static void Describe(Type<ContactDiary>& type) { type.Register(); }

    // Empties the diary as it reads it, so each check sees only what is new. The count of stays
    // and the first collision are kept.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    int stays = 0;
    Collision firstCollision;
    // Called after the entry has been written, so the entry stands even if the hook throws.
    std::function<void(Collider&)> onEnter;

private:
    // Names the object that holds the other collider, which may be a child of the body: a table
    // touched by its top is noted as "Top".
    void Note(std::string what, const Component& other) { entries.push_back(what + " " + other.Object()->Name()); }

    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", *collision.collider);
        // An empty collider means that nothing has been stored yet; later hits leave the first one
        // alone.
        if (!firstCollision.collider) firstCollision = collision;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("part", *collision.collider); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override { Note("hit", *collision.collider); }
    void OnCollisionExit2D(const Collision2D& collision) override { Note("part", *collision.collider); }

    std::vector<std::string> entries;
};

class Contacts : public AppTest {
protected:
    Contacts() { Build("{name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [100, 1, 100]}}"); }

    // With 0 frames it only reads, so that both sides of one event can be checked after the same
    // step.
    std::vector<std::string> After(int frames, std::string_view name) {
        Step(frames);
        return Find<ContactDiary>(name)->Take();
    }
};

TEST_F(Contacts, ATriggerSwitchedOnAroundARestingKinematicBodyReportsToBothSides) {
    Build(R"(
- {name: Zone, active: false, BoxCollider: {size: 4, trigger: true}, ContactDiary: {}}
- {name: Table, RigidBody: {kinematic: true}, ContactDiary: {}, children: [{name: Top, BoxCollider: {}}]}
)");
    Step(10);
    // The table has been at rest for ten steps, so the new trigger has to find a body that does
    // not move.
    Find("Zone")->SetActive(true);
    EXPECT_THAT(After(4, "Zone"), ElementsAre("enter Top"));
    // The collider is on the child, yet the event also reaches the diary beside the rigid body.
    EXPECT_THAT(After(0, "Table"), ElementsAre("enter Zone"));
    // The first of the four steps brings the enter and the other three a stay each.
    EXPECT_EQ(Find<ContactDiary>("Zone")->stays, 3);

    // Switched off and on between two steps, the trigger reports a new enter, and no exit for the
    // old touch.
    Find<Collider>("Zone")->SetEnabled(false);
    Find<Collider>("Zone")->SetEnabled(true);
    EXPECT_THAT(After(1, "Zone"), ElementsAre("enter Top"));
    // The touch from before the switch has ended, and is not carried on beside the new one.
    EXPECT_EQ(World<PhysicsSystem>().TriggerTouchCount(), 1);
    Find("Table")->SetPosition({9, 0, 0});
    EXPECT_THAT(After(1, "Zone"), ElementsAre("exit Top"));
    Find("Table")->SetPosition({0, 0, 0});
    Step();
    Destroy(Find("Table"));
    // The enter comes from the step before the destruction. No exit follows it, as the table is
    // gone.
    EXPECT_THAT(After(3, "Zone"), ElementsAre("enter Top"));
}

// Objects that ignore stays stop hearing of them, which must not hide them from a component that arrives later.
TEST_F(Contacts, StaysReachComponentsAddedToObjectsThatIgnoredThem) {
    Build(R"(
- {name: Zone, BoxCollider: {size: 4, trigger: true}}
- {name: Crate, RigidBody: {kinematic: true}, BoxCollider: {}}
)");
    Step(10);
    // The touch began ten steps earlier with nobody listening, so the new diary gets stays at
    // once, one per step, without an enter. The zone's diary joins later in the same way and must
    // not disturb the crate's count.
    const Ref<ContactDiary> crate = Find("Crate")->Add<ContactDiary>();
    Step(3);
    EXPECT_EQ(crate->stays, 3);
    const Ref<ContactDiary> zone = Find("Zone")->Add<ContactDiary>();
    Step(2);
    EXPECT_EQ(zone->stays, 2);
    EXPECT_EQ(crate->stays, 5);

    Find("Crate")->SetPosition({9, 0, 0});
    EXPECT_THAT(After(1, "Zone"), ElementsAre("exit Crate"));
    Find("Crate")->SetPosition({0, 0, 0});
    EXPECT_THAT(After(2, "Zone"), ElementsAre("enter Crate"));
    // Two stays from before, plus one from the second of the two steps after the return; the first
    // step was the enter.
    EXPECT_EQ(zone->stays, 3);
}

TEST_F(Contacts, ATriggerStandingOnTheFloorDoesNotMeetIt) {
    Build(R"({name: Ghost, at: [31.3, 0.4, 7], rotate: 30, layer: Ghost, BoxCollider: {size: 0.8, trigger: true},
              RigidBody: {kinematic: true}, ContactDiary: {}})");
    // The box's underside is at 0.4 - 0.4 = 0, level with the floor's top. Touching faces do not
    // count as an overlap, while sinking 1 cm does.
    EXPECT_THAT(After(2, "Ghost"), IsEmpty());
    Find("Ghost")->SetPosition({31.3f, 0.39f, 7});
    EXPECT_THAT(After(1, "Ghost"), ElementsAre("enter Floor"));
}

TEST_F(Contacts, AHookMaySwitchThingsOffOrThrow) {
    Build(R"(
- {for: 2, name: Bin$i, at: [0, 2, 0], SphereCollider: {radius: 1, trigger: true}, ContactDiary: {}}
- {name: Can, at: [0, 2, 0], SphereCollider: {}, RigidBody: {}, ContactDiary: {}}
)");
    // Both bins hold the can from the start, so two enters are due in the same step. The first
    // hook switches the can off and then throws: the can must still hear of Bin0, and nothing may
    // be reported for Bin1.
    Find<ContactDiary>("Bin0")->onEnter = [](Collider& other) {
        other.SetActive(false);
        throw std::runtime_error("jammed");
    };
    // Must come before the step in which the hook throws.
    ExpectError("jammed");
    EXPECT_THAT(After(3, "Can"), ElementsAre("enter Bin0"));
    EXPECT_THAT(After(0, "Bin1"), IsEmpty());
}

TEST_F(Contacts, ACollisionIsReportedOnceWithItsImpactAndLastsThroughSleep) {
    const auto crate =
        Build<RigidBody>("{name: Crate, at: [0, 1.5, 0], BoxCollider: {}, RigidBody: {}, ContactDiary: {}}");
    EXPECT_THAT(After(200, "Crate"), ElementsAre("hit Floor"));
    const auto diary = crate->Get<ContactDiary>();
    // The crate falls 1 m, so it lands at sqrt(2 * 9.81 * 1) = 4.4 m/s. The value is positive
    // because it is the floor's motion as seen from the falling crate.
    EXPECT_NEAR(diary->firstCollision.relativeVelocity.y, 4.4f, 0.3f);
    EXPECT_NEAR(diary->firstCollision.normal.y, 1, 0.001f);
    EXPECT_TRUE(crate->IsSleeping());
    // The fall takes about 23 of the 200 steps, which leaves some 177 for stays. More than 170
    // means that they go on while the crate sleeps.
    EXPECT_GT(diary->stays, 170);

    crate->AddForce(kUp * 5.0f, Push::Impulse);
    EXPECT_THAT(After(5, "Crate"), ElementsAre("part Floor"));
}

TEST_F(Contacts, ABodyThatTurnsDynamicReportsWhatItAlreadyTouches) {
    const auto bowl = Build<RigidBody>(
        "{name: Bowl, at: [0, 0.5, 0], BoxCollider: {}, RigidBody: {kinematic: true}, ContactDiary: {}}");
    // A kinematic body resting on the static floor reports nothing; the same touch becomes a hit
    // once the body turns dynamic, though nothing has moved.
    EXPECT_THAT(After(5, "Bowl"), IsEmpty());
    bowl->SetKinematic(false);
    EXPECT_THAT(After(5, "Bowl"), ElementsAre("hit Floor"));
}

TEST_F(Contacts, ChildCollidersJoinTheBodyAndKeepTheirOwnLayer) {
    Build(R"(
name: Lamp
at: [0, 2, 0]
RigidBody: {freeze: Rotation}
ContactDiary: {}
children:
  - {name: Tassel, at: [0, -1, 0], layer: Held, BoxCollider: {size: 0.2}}
  - {name: Shade, BoxCollider: {}}
)");
    // The tassel hangs 1 m below the shade and would land first, but its layer does not meet the
    // floor. The lamp therefore stops at 0.5, half the shade's size, with the tassel below the
    // ground.
    EXPECT_THAT(After(60, "Lamp"), ElementsAre("hit Floor"));
    EXPECT_EQ(Find<ContactDiary>("Lamp")->firstCollision.ownCollider, Find<Collider>("Shade"));
    EXPECT_NEAR(Find("Lamp")->Position().y, 0.5f, 0.01f);

    // Lifting the shade by 0.3 within the body takes its support away, so the lamp must sink by
    // the same amount, from 0.5 to 0.2.
    Find("Shade")->SetLocalPosition({0, 0.3f, 0});
    Step(60);
    EXPECT_NEAR(Find("Lamp")->Position().y, 0.2f, 0.01f);
}

TEST_F(Contacts, FlatCollidersMeetInThePlaneWhateverTheirDepth) {
    Build(R"(
- {name: Puck, at: [5, 0, 9], Collider2D: {radius: 0.5}, ContactDiary: {}}
- {name: Goal, Collider2D: {size: 2, trigger: true}}
- {name: Post, at: [0, 4, 0], Collider2D: {size: 1}}
)");
    // The goal's corner is at (1, 1), so the distance is 0.4 * sqrt(2) = 0.57, more than the
    // radius of 0.5. Comparing bounding boxes alone would report a touch here.
    Find("Puck")->SetPosition({1.4f, 1.4f, 9});
    EXPECT_THAT(After(1, "Puck"), IsEmpty());
    Find("Puck")->SetPosition({1.4f, 0, 9});
    EXPECT_THAT(After(3, "Puck"), ElementsAre("enter Goal"));
    EXPECT_EQ(Find<ContactDiary>("Puck")->stays, 2);
    Find("Puck")->SetPosition({0, 3.1f, 9});
    // The post's lower edge is at 3.5, 0.4 from the puck's centre. The touch that ends is reported
    // before the one that begins.
    EXPECT_THAT(After(1, "Puck"), ElementsAre("exit Goal", "hit Post"));
}

}  // namespace
}  // namespace pundo
