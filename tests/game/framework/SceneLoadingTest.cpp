/*
 * Tests the ways in which the player changes place: trips between scenes, the morning spawn, a
 * teleport behind a black screen, the unstuck points, and scene parts that load around the player.
 * SetUp defines a small network of Town, Island and Harbour before a test starts the game. A test
 * then calls Use, which runs a teleporter and waits for the load to finish, and compares the
 * player's position with the teleporter where the trip should end. Objects are looked up again
 * after a trip, because the scene has been replaced.
 */
#include "game/framework/GameInputManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/framework/scenes/UnstuckUtilitiy.h"
#include "game/items/DataManager.h"
#include "game/items/ItemSaveData.h"
#include "game/items/interaction/kinds/ChangeSceneTeleportManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/TeleportPlayerScript.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {

class SceneLoading : public GameTest {
protected:
    // The town gets two teleporters, and a second game scene gets the way back.
    void SetUp() override {
        // Town's two teleporters stand at x -10 and 10, so the player's place tells which was
        // chosen on return. To Harbour alone forces the return to itself. In the other scenes To
        // Island is the first child, which makes z 5 the place for arrivals from a scene that no
        // teleporter leads back to.
        Define("Scenes/Town/Places/Teleporters For Tests", R"(
- {name: To Harbour, parent: ~Teleporters, at: [-10, 0, 0], OnTriggerChangeSceneTeleport: {sceneName: Harbour, spawnAbisTeleportPos: ., forcedHereWhenReturn: true}}
- {name: To Island, parent: ~Teleporters, at: [10, 0, 0], OnTriggerChangeSceneTeleport: {sceneName: Island, spawnAbisTeleportPos: .}}
)");
        for (const char* scene : {"Scenes/Island", "Scenes/Harbour"}) {
            Define(scene, R"(
- {template: Managers/GameManager}
- {include: Scenes/Shared/GameUi, hud: [], screens: []}
- {template: Player/Player, at: [0, 0.9, 0]}
- {name: Ground, BoxCollider: {size: [100, 1, 100], center: [0, -0.5, 0]}}
- name: Teleporters
  ChangeSceneTeleportManager: {}
  children:
    - {name: To Island, at: [0, 0, 5], OnTriggerChangeSceneTeleport: {sceneName: Island, spawnAbisTeleportPos: .}}
    - {name: To Town, at: [0, 0, -5], OnTriggerChangeSceneTeleport: {sceneName: Town, spawnAbisTeleportPos: .}}
)");
        }
    }

    void Use(const char* teleporter) {
        Find<OnTriggerChangeSceneTeleport>(teleporter)->Execute();
        FinishLoading();
    }

    // The distance leaves out the height, since the player's body stands above the ground and the
    // points lie on it.
    static bool PlayerIsAt(Vec3 point) { return FlatDistance(FindPlayerBody()->Position(), point) < 0.2f; }
};

TEST_F(SceneLoading, ATripToAnotherSceneKeepsMoneyAndItemsAndEndsAtTheTeleporterThatLeadsBack) {
    Define("Items/Souvenirs", "{assets: BuildItem, Shell: {}}");
    StartGame({.money = 100});
    InventoryManager::Instance()->AddItem(DataManager::Instance()->GetBuildItemData("Shell"));
    Game().AddCurrency(MoneyType::Lp, 50);
    Use("To Island");
    EXPECT_EQ(Scenes::ActiveName(), "Island");
    EXPECT_TRUE(PlayerIsAt({0, 0, -5}));
    Game().AddCurrency(MoneyType::Lp, 5);

    Use("To Town");
    // 100 at the start, 50 added in Town and 5 on the island make 155, so nothing was lost or
    // counted twice.
    EXPECT_EQ(Money(), 155);
    EXPECT_TRUE(Save().SaveAllData());
    EXPECT_EQ(Save().Part<ItemsSaved>().globalBagItemsList.size(), 1);
    EXPECT_TRUE(PlayerIsAt({10, 0, 0}));
}

TEST_F(SceneLoading, AForcedReturnCountsOnceAndAnUnknownOriginLeadsToTheFirstTeleporter) {
    StartGame();
    Use("To Harbour");
    Use("To Island");
    // The player comes from Harbour, and Island has no teleporter leading there, so the first one
    // is used.
    EXPECT_TRUE(PlayerIsAt({0, 0, 5}));
    Use("To Town");
    // Coming from Island would normally end at 10, but the trip through To Harbour still forces
    // -10. That use spends it, and the next round trip ends at 10.
    EXPECT_TRUE(PlayerIsAt({-10, 0, 0}));

    Use("To Island");
    Use("To Town");
    EXPECT_TRUE(PlayerIsAt({10, 0, 0}));
}

TEST_F(SceneLoading, AKnockOutForgetsTheForcedReturn) {
    StartGame();
    Use("To Harbour");
    // Being knocked out drops the return that To Harbour had set, so the trip to Town ends at To
    // Island, as if Harbour had not been visited.
    SceneLoadManager::Instance()->LoadScene("Island", {.isDead = true, .isTeleport = true});
    FinishLoading();
    Use("To Town");
    EXPECT_TRUE(PlayerIsAt({10, 0, 0}));
}

TEST_F(SceneLoading, PlayEndsAtTheMorningPointUnlessThePlayerIsInJailOrInACutscene) {
    StartGame();
    struct Case {
        bool jailed;
        bool inCutscene;
    };
    for (const auto [jailed, inCutscene] : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        Save().isPlayerInJail = jailed;
        SceneLoadManager::Instance()->MainMenuPlayBtn();
        // The captured reference turns empty once the old GameManager is destroyed, which shows
        // that the old scene is gone. Going on earlier would place the old player.
        ASSERT_TRUE(WaitUntil([before = Ref(Game())] { return !before; }));
        Step(10);
        GameInputManager::Instance()->SetIsInTimelineCutscene(inCutscene);
        // The player is put away from the spawn first, so that standing there two seconds later
        // can only come from being moved.
        PlacePlayer({10, 0, 0}, Vec3(0));
        StepSeconds(2);
        EXPECT_EQ(PlayerIsAt(Find("Morning Spawn")->Position()), !jailed && !inCutscene) << jailed << inCutscene;
        GameInputManager::Instance()->SetIsInTimelineCutscene(false);
    }
}

TEST_F(SceneLoading, AnUnknownSceneIsLoggedAndTheGameGoesOn) {
    StartGame();
    ExpectError("Atlantis");
    SceneLoadManager::Instance()->LoadScene("Atlantis");
    // Asked for while the first load is still pending, so it is dropped and not queued.
    SceneLoadManager::Instance()->LoadScene("Harbour");
    FinishLoading();
    EXPECT_EQ(Scenes::ActiveName(), "Town") << "the second request came while the first was pending";
    EXPECT_FALSE(Find("Loading Screen")->IsActive());
    const Vec3 before = FindPlayerBody()->Position();
    Driver(*this).Walk({0, 1}, 1);
    EXPECT_GT(FlatDistance(FindPlayerBody()->Position(), before), 1) << "the player is free to walk again";

    // The failed load must not stay pending, or this trip would be dropped like the one to
    // Harbour.
    Use("To Island");
    EXPECT_EQ(Scenes::ActiveName(), "Island");
}

TEST_F(SceneLoading, ALoadStartedWhilePausedEndsWithTimeRunning) {
    StartGame();
    // The load has to finish although game time stands still, and it sets the scale back to 1
    // itself.
    Time::SetScale(0);
    Use("To Island");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneLoading, ATeleportWithinTheSceneMovesThePlayerWhileTheScreenIsBlack) {
    StartGame();
    const auto door = Build<TeleportPlayerScript>("{at: [15, 0, 0], TeleportPlayerScript: {}}");
    std::string order;
    // The listener writes down whether the player has already arrived, so the text records the
    // order of events: first the move, then the black callback, and the clear one when the screen
    // opens again.
    door->OnTeleport.Add(Unowned([&] { order += PlayerIsAt({15, 0, 0}) ? "moved " : "not moved "; }));
    door->CustomTeleport(door->Object(), Unowned([&] { order += "black "; }), Unowned([&] { order += "clear"; }));
    StepSeconds(0.2f);
    EXPECT_EQ(order, "");
    StepSeconds(0.15f);
    EXPECT_EQ(order, "moved black ");
    StepSeconds(0.4f);
    EXPECT_EQ(order, "moved black clear");
}

TEST_F(SceneLoading, UnstuckTakesTheFirstOfTheNearestPointsThatAreSwitchedOn) {
    StartGame();
    // From 8, the point at 9 is nearest but switched off. Those at 12 and 4 are both 4 away, and
    // 12 wins because it is listed first.
    const auto unstuck = Build<UnstuckUtilitiy>(R"(
UnstuckUtilitiy: {safePosition: ./*}
children: [{at: [9, 0, 0], active: false}, {at: [-20, 0, 0]}, {at: [12, 0, 0]}, {at: [4, 0, 0]}])");
    PlacePlayer({8, 0, 0}, Vec3(0));
    unstuck->TeleportToSafeLocation();
    EXPECT_TRUE(PlayerIsAt({12, 0, 0}));
}

TEST_F(SceneLoading, AScenePartStaysUntilBothOfThePlayersCollidersHaveLeft) {
    Define("Scenes/Cellar", "[{name: Barrel}]");
    Build(R"(
- {BoxCollider: {size: 4, trigger: true}, ScenePartLoader: {sceneToLoadName: Cellar}}
- {for: [Head, Feet], name: $it, tag: Player, SphereCollider: {}, RigidBody: {kinematic: true}})");
    Step(8);
    for (const char* part : {"Head", "Feet"}) {
        // Checked before each collider leaves: the part must still be loaded when Head has gone
        // and Feet is inside. Unloading at the first exit would fail on the second pass.
        EXPECT_TRUE(Scenes::FindObject("Barrel"));
        Find(part)->SetPosition({20, 0, 0});
        Step(4);
    }
    EXPECT_FALSE(Scenes::FindObject("Barrel"));
}

}  // namespace pundo
