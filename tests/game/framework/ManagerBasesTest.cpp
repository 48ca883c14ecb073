/*
 * Tests the bases that managers build on: one that lasts across scenes, one tied to a list of
 * scenes, one that belongs to a scene, and a small state machine. The manager tests make instances
 * through Instance or Build, then load, unload, destroy or restart and check who is left. Instance
 * uses a template under Managers when one is defined; without one it makes a bare object with a
 * suffix in its name.
 */
#include "game/framework/DontDestroy.h"
#include "game/framework/simpleFSM.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

struct KeptProbe : Singleton<KeptProbe> {
    static void Describe(Type<KeptProbe>& type) { type.Field("size", &KeptProbe::size); }
    // True only if the instance is already set when this hook runs. On a duplicate foundItself
    // stays false.
    void InitializeAwake() override { foundItself = Instance() == this; }
    int size = 0;
    bool foundItself = false;
};

struct FilteredProbe : SingletonSceneSpecific<FilteredProbe> {
    static void Describe(Type<FilteredProbe>& type) { type.Register(); }
};

struct SceneProbe : SceneInstance<SceneProbe> {
    static void Describe(Type<SceneProbe>& type) { type.Register(); }
};

struct ManagerBases : AppTest {
    ManagerBases() {
        Define("Scenes/Lobby", "[]");
        Define("Scenes/Yard", "[]");
    }
};

TEST_F(ManagerBases, ASingletonComesFromItsTemplateAndOutlivesScenesButNotARestart) {
    Define("Managers/KeptProbe", "KeptProbe: {size: 3}");
    EXPECT_FALSE(KeptProbe::HasInstance());
    const auto manager = KeptProbe::Instance();
    Scenes::Load("Yard");
    EXPECT_EQ(manager->size, 3);
    EXPECT_TRUE(manager->foundItself);
    EXPECT_EQ(manager->Object()->Parent(), DontDestroy::Instance()->Object());
    Restart();
    EXPECT_FALSE(manager);
    EXPECT_TRUE(KeptProbe::Instance());
}

TEST_F(ManagerBases, ADuplicateSingletonDestroysItselfAndNoneIsMadeAfterwards) {
    const auto manager = KeptProbe::Instance();
    EXPECT_EQ(manager->Object()->Name(), "KeptProbe (Singleton)");
    // Built inactive so that it wakes only at SetActive. It is gone after the step, so foundItself
    // can still be read before that.
    const auto duplicate = Build<KeptProbe>("{name: Second, active: false, KeptProbe: {}}");
    duplicate->SetActive(true);
    EXPECT_FALSE(duplicate->foundItself);
    Step();
    EXPECT_FALSE(duplicate);
    Destroy(manager->Object());
    Step();
    // Once the instance has been destroyed, Instance gives null instead of making another.
    EXPECT_FALSE(KeptProbe::Instance());
}

TEST_F(ManagerBases, ABlackListedManagerGoesWithTheListedSceneAndReturnsAfterIt) {
    // Without scenePermission the list is a black list, so Lobby removes the manager even when it
    // is added beside Yard.
    Define("Managers/FilteredProbe", "FilteredProbe: {sceneSelection: [Lobby]}");
    const auto first = FilteredProbe::Instance();
    Scenes::Load("Yard");
    EXPECT_TRUE(first);
    Scenes::Load("Lobby", LoadMode::Add);
    EXPECT_FALSE(FilteredProbe::HasInstance());
    Scenes::Load("Yard");
    EXPECT_FALSE(first);
    EXPECT_EQ(FilteredProbe::Instance()->Object()->Name(), "FilteredProbe");
}

TEST_F(ManagerBases, AWhiteListedManagerStaysWhileAListedSceneIsOpen) {
    Define("Managers/FilteredProbe", "FilteredProbe: {scenePermission: WhiteList, sceneSelection: [Yard]}");
    Scenes::Load("Yard");
    const auto manager = FilteredProbe::Instance();
    Scenes::Load("Yard");
    Scenes::Load("Lobby", LoadMode::Add);
    EXPECT_TRUE(manager);
    // Lobby is still open but isn't listed, so the manager goes with Yard.
    Scenes::Unload("Yard");
    EXPECT_FALSE(manager);
}

TEST_F(ManagerBases, TheLastSceneInstanceToWakeWinsAndAnInactiveOneIsFound) {
    // An inactive object has not woken, so it has to be searched for; the next one takes over by
    // waking.
    const auto sleeper = Build<SceneProbe>("{name: Sleeper, active: false, SceneProbe: {}}");
    EXPECT_EQ(SceneProbe::Instance(), sleeper);
    const auto waker = Build<SceneProbe>("{name: Waker, SceneProbe: {}}");
    EXPECT_EQ(SceneProbe::Instance(), waker);
    Scenes::Load("Yard");
    EXPECT_FALSE(SceneProbe::HasInstance());
    EXPECT_EQ(SceneProbe::Instance()->Object()->Name(), "SceneProbe (SceneInstance)");
}

struct Kettle : Component {
    enum class Heat { Cold, Hot, Broken };
    void ColdEnter() { diary += "+cold"; }
    void ColdExit() { diary += "-cold"; }
    void HotEnter() { diary += "+hot"; }
    simpleFSM<Heat> fsm;
    std::string diary;
};

TEST_F(ManagerBases, TheStateMachineLeavesAStateOnlyForAnother) {
    using Heat = Kettle::Heat;
    const auto kettle = SceneObject::Create("Kettle")->Add<Kettle>();
    auto& fsm = kettle->fsm;
    fsm.Initialize(kettle.Get(),
                   {{Heat::Cold, &Kettle::ColdEnter, nullptr, &Kettle::ColdExit}, {Heat::Hot, &Kettle::HotEnter}});
    // The first change has no state to leave. Cold to Cold enters again without an exit, so -cold
    // appears only on the way to Hot. Hot has no exit callback, and leaving it adds nothing.
    for (const Heat heat : {Heat::Hot, Heat::Cold, Heat::Cold, Heat::Hot}) fsm.ChangeState(heat);
    EXPECT_EQ(kettle->diary, "+hot+cold+cold-cold+hot");

    Step();
    fsm.Update();
    EXPECT_FLOAT_EQ(fsm.StateElapseTime, frameSeconds);
    // Entering the same state again still sets its time back to 0.
    fsm.ChangeState(Heat::Hot);
    EXPECT_EQ(fsm.StateElapseTime, 0);
    // Broken has no row in the table given to Initialize.
    EXPECT_THROW(fsm.ChangeState(Heat::Broken), std::out_of_range);
}

}  // namespace
}  // namespace pundo
