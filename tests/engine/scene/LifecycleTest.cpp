/*
 * Checks which hooks a component gets, and in what order, while its object is built, switched on
 * and off, copied, destroyed or carried from scene to scene. HookWriter adds an entry to the
 * world's Diary from each hook; a test makes its changes, runs frames with Step and compares the
 * text that TakeDiary returns. Entries pile up until taken, so a test takes the diary before the
 * part it wants to check alone.
 */
#include "engine/core/Format.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

struct Diary {
    std::vector<std::string> lines;
};

std::string TakeDiary() {
    return Join(std::exchange(World<Diary>().lines, {}), " ");
}

// Writes each hook into the diary, and lets a test step in.
struct HookWriter : Component {
    static void Describe(Type<HookWriter>& type) { type.Field("partner", &HookWriter::partner); }

    // Writes the entry before acting, so hooks that act sets off come later in the diary, and an
    // act that throws still leaves its entry behind.
    void Note(const std::string& hook) {
        World<Diary>().lines.push_back(Object()->Name() + "." + hook);
        if (hook == actAt) act();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Ref<SceneObject> partner;
    std::string actAt;
    std::function<void()> act;
};

using Lifecycles = AppTest;

TEST_F(Lifecycles, HooksRunInOrderAndPhysicsStopsWithTime) {
    const auto writer = Build<HookWriter>("{name: A, HookWriter: {}}");
    EXPECT_EQ(TakeDiary(), "A.create A.enable");
    Step(2);
    EXPECT_EQ(TakeDiary(), "A.first A.frame A.late A.step A.frame A.late");
    Time::SetScale(0);
    // Destruction waits for the end of the frame: searches miss the object at once, but its frame
    // and late hooks still run. The second call must not add a second disable and destroy.
    Destroy(writer->Object());
    Destroy(writer->Object());
    EXPECT_FALSE(Scenes::Find<HookWriter>());
    Step();
    EXPECT_EQ(TakeDiary(), "A.frame A.late A.disable A.destroy");
    EXPECT_FALSE(writer);
    EXPECT_THROW(writer->Object(), std::logic_error);
}

TEST_F(Lifecycles, TheThreeFlagsAreIndependent) {
    const auto child =
        Build<HookWriter>("{name: P, active: false, children: [{name: C, HookWriter: {enabled: false}}]}");
    Step();
    EXPECT_TRUE(child->Object()->IsActiveSelf());
    EXPECT_FALSE(child->Object()->IsActive());
    EXPECT_EQ(TakeDiary(), "");

    Find("P")->SetActive(true);
    Step();
    EXPECT_EQ(TakeDiary(), "C.create");

    child->SetEnabled(true);
    Find("P")->SetActive(false);
    Step();
    EXPECT_EQ(TakeDiary(), "C.enable C.disable");

    // C's own flag was on throughout, so leaving P wakes it, and P's end no longer touches it.
    child->Object()->SetParent(nullptr);
    Destroy(Find("P"));
    Step();
    EXPECT_EQ(TakeDiary(), "C.enable C.first C.frame C.late");
}

TEST_F(Lifecycles, ACreationHookMaySwitchItsOwnObjectOff) {
    const auto parent =
        Build<HookWriter>("{name: P, active: false, HookWriter: {}, children: [{name: C, HookWriter: {}}]}");
    parent->actAt = "create";
    parent->act = [&] { parent->SetActive(false); };
    parent->SetActive(true);
    // Switching P off inside its create hook holds back its own enable and keeps C asleep. The
    // second switch-on carries on from there without a second create, so act does not run again.
    EXPECT_EQ(TakeDiary(), "P.create");
    parent->SetActive(true);
    EXPECT_EQ(TakeDiary(), "P.enable C.create C.enable");
}

TEST_F(Lifecycles, AnExceptionEndsOnlyItsOwnHook) {
    const auto first = Build<HookWriter>("[{name: A, HookWriter: {}}, {name: B, HookWriter: {}}]");
    first->actAt = "frame";
    first->act = [] { throw std::runtime_error("spilt soup"); };
    TakeDiary();
    ExpectError("/A:HookWriter: spilt soup");
    Step();
    EXPECT_EQ(TakeDiary(), "A.first B.first A.frame B.frame A.late B.late");
}

TEST_F(Lifecycles, ALastHookMayMoveObjectsIntoAndOutOfTheDyingTree) {
    const auto dying = Build<HookWriter>("{name: A, HookWriter: {}, children: [{name: Saved, HookWriter: {}}]}");
    const Ref<SceneObject> saved = Find("Saved");
    const Ref<SceneObject> pulled = Build("{name: Pulled, HookWriter: {}}");
    dying->actAt = "destroy";
    dying->act = [&] {
        saved->SetParent(nullptr);
        pulled->SetParent(dying->Object());
    };
    Destroy(dying->Object());
    Step();
    // Saved had been disabled with the tree, so it is enabled again once out of it; Pulled, moved
    // in late, goes down with A in the same pass.
    EXPECT_THAT(TakeDiary(), testing::EndsWith("A.destroy Saved.enable Pulled.disable Pulled.destroy"));
    EXPECT_TRUE(saved->IsActive());
    EXPECT_FALSE(pulled);
}

TEST_F(Lifecycles, OneComponentCanBeDestroyedAlone) {
    const auto writer = Build<HookWriter>("{name: A, HookWriter: {}}");
    TakeDiary();
    Destroy(writer);
    EXPECT_FALSE(Find("A")->Get<HookWriter>());
    Step(2);
    // Doomed before its first frame, the component gets neither first nor frame.
    EXPECT_EQ(TakeDiary(), "A.disable A.destroy");
}

TEST_F(Lifecycles, ACopyWakesInItsPoseWithItsOwnReferences) {
    const auto original =
        Build<HookWriter>("{name: A, HookWriter: {partner: ./B}, children: [{name: B, at: [0, 0, 1]}]}");
    const auto shelf = Build("{name: Shelf, at: [5, 0, 0], rotate: 45, scale: 2}");
    // The position is given in world space, while the shelf's scale still counts: B lies 1 along
    // z, doubled to 2, and the quarter turn about y points it along x, so (1, 2, 3) becomes (3, 2,
    // 3).
    const auto copy = Instantiate(original, {1, 2, 3}, FromEuler(0, 90, 0), shelf);
    EXPECT_EQ(copy->partner->Parent(), copy->Object());
    EXPECT_LT(Distance(copy->partner->Position(), {3, 2, 3}), 1e-4f);

    copy->Object()->SetParent(nullptr);
    shelf->SetPosition({0, 9, 0});
    EXPECT_LT(Distance(copy->partner->Position(), {3, 2, 3}), 1e-4f);
    EXPECT_THROW(copy->Object()->SetParent(copy->partner), std::logic_error);
}

TEST_F(Lifecycles, TheOldSceneGoesBeforeTheNewOneWakesAndKeptObjectsStay) {
    Define("Scenes/Old", "[{name: Old, HookWriter: {}}, {name: Bag}]");
    Define("Scenes/New", "[{name: New, HookWriter: {}}]");
    Scenes::Load("Old");
    const auto bag = Find("Bag");
    Scenes::Keep(bag);

    const auto old = Find<HookWriter>("Old");
    old->actAt = "destroy";
    old->act = [] { SceneObject::Create("Straggler")->Add<HookWriter>(); };
    bool done = false;
    Scenes::LoadAsync("New", Unowned([&] { done = true; }));
    EXPECT_TRUE(old);
    TakeDiary();
    Step();
    EXPECT_TRUE(done);
    // Straggler writes no entry between Old.destroy and New.create: an object made by the old
    // scene's last hook goes with that scene, without waking.
    EXPECT_THAT(TakeDiary(), testing::EndsWith("Old.disable Old.destroy New.create New.enable"));
    EXPECT_TRUE(bag);
    EXPECT_FALSE(Scenes::FindObject("Straggler", Search::WithInactive));

    Scenes::Load("Old", LoadMode::Add);
    EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("New", "Old"));
    Scenes::Unload("New");
    EXPECT_EQ(Scenes::ActiveName(), "Old");
    ExpectError("there is no scene");
    EXPECT_FALSE(Scenes::Load("Nowhere"));
}

}  // namespace
}  // namespace pundo
