/*
 * Plays a running game to check how items on the ground are restored, saved, cleaned up, thrown
 * and placed with the building tools. The fixture writes records into the save before the game
 * starts, so that the items reach the yard by the ordinary loading path. Restoring is spread over
 * several frames, so a test that needs the whole yard waits for the ground items first, while
 * those about bursts look in between on purpose. Counts of what is saved include the yard's own
 * side table, which is there without a record.
 */
#include <map>

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "engine/ui/widgets/Button.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/items/ItemSaveData.h"
#include "game/items/building_kit/BuilderUI.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "support/driver/Driver.h"
#include "support/game/ItemsTest.h"

namespace pundo {
namespace {

class GroundItems : public ItemsTest {
protected:
    // The records are saved under the name of the scene that is then started, and the two names
    // have to agree because the ground list is kept by scene. The callback borrows the parameter,
    // so it must have run by the time this returns.
    void StartWith(PlacedObjectStorage::Records records) {
        const auto prepare = [&](OfflineDataManager& save) {
            save.Part<ItemsSaved>().SaveListItemGround("Bare Yard", records);
        };
        StartGame({.prepare = prepare, .scene = "Bare Yard"});
    }

    // A placer that looks along its own forward axis.
    Ref<ObjectPlacer> BuildPlacer() {
        StartWith({});
        WaitForGroundItems();
        // The tag makes the floor a surface that the placer accepts. It can be set only once the
        // scene is loaded, hence the start and the wait before it.
        Find("Ground")->SetTag("PlaceableGround");
        // The sizes put the faces where the tests aim: the wall's near face at z 3.1 - 0.1 = 3,
        // the roof's underside at y 3.1 - 0.1 = 3, and the tops of the desk and the board at y
        // 0.7. The board differs from the desk by its two grid marks, at z -0.3 and 0.3.
        return Build<ObjectPlacer>(R"(
- {name: Builder, ObjectPlacer: {cam: /Eye, placeableMat: green, unplaceableMat: red, continuousRotationSpeed: 100}}
- {name: Eye, at: [0, 1.5, 0], Camera: {}}
- {name: Wall, tag: PlaceableWall, BoxCollider: {size: [8, 3, 0.2], center: [0, 1.5, 3.1]}}
- {name: Roof, tag: PlaceableCeiling, BoxCollider: {size: [8, 0.2, 8], center: [0, 3.1, 0]}}
- {name: Desk, tag: PlaceableTableGround, BoxCollider: {size: [1, 0.7, 1], center: [-2, 0.35, 0]}}
- name: Board
  at: [2, 0.7, 0]
  tag: PlaceableTableGround
  BoxCollider: {size: [1, 0.1, 1], center: [0, -0.05, 0]}
  ObjectPlacerSurfaceGrid: {gridPos: ./*}
  children: [{name: Near, at: [0, 0, -0.3]}, {name: Far, at: [0, 0, 0.3], rotate: 30}]
)");
    }

    // The ghost follows the eye in frame updates, so a turn shows in it after a few steps and not
    // at once.
    void AimAt(Vec3 point) {
        Find("Eye")->LookAt(point);
        Step(4);
    }
};

// Records come back five at a time, with the next five four frames later. The box, the teapot and
// three bottles make the first burst, hence 3 bottles, still 3 after three steps, and 8 after the
// fourth.
TEST_F(GroundItems, AreRestoredInBurstsAndASaveMeanwhileNeitherLosesNorDoublesAny) {
    // Two records are out of the ordinary: the box at x 30 is expected to end as a delivery order
    // with its properties intact, and the teapot, two million units down, to be gone.
    PlacedObjectStorage::Records records{
        {"drink-qamua-stock-box", {30, 0, 0}, {}, BaseStockBox::PropertiesFor(7, true), true},
        {"clay-teapot", {0, -2000000, 0}}};
    for (int i = 0; i < 18; ++i) records.push_back({"empty-bottle", {i * 0.5f, 0, 0}, {}, "", true});
    StartWith(records);
    ASSERT_TRUE(WaitUntil([] { return !OnTheGround("empty-bottle").empty(); }));
    EXPECT_EQ(Count(OnTheGround("empty-bottle")), 3);
    Step(3);
    EXPECT_EQ(Count(OnTheGround("empty-bottle")), 3);
    Step();
    EXPECT_EQ(Count(OnTheGround("empty-bottle")), 8);

    // Ten of the 18 bottles are still waiting here. The save has to write those along with the
    // ones that already stand, and none of them twice.
    SaveAndRestart();
    WaitForGroundItems();
    ASSERT_TRUE(Save().SaveAllData());

    EXPECT_EQ(SavedCounts(), (Counts{{"drink-qamua-stock-box", 1}, {"empty-bottle", 18}, {"side-table", 1}}));
    ASSERT_EQ(Count(Save().Part<DeliveriesSaved>().deliveryOrderDataList), 1);
    EXPECT_EQ(Save().Part<DeliveriesSaved>().deliveryOrderDataList[0].itemProperties,
              BaseStockBox::PropertiesFor(7, true));
}

// Furniture that comes back over several frames is carved out of the walkable surface all together once the last has
// come, so that each tile under it is baked once rather than again for each burst.
TEST_F(GroundItems, RestoredFurnitureIsCarvedOutOfTheWalkableSurfaceTogether) {
    // Integer division shifts each burst by one: records 0 to 4 stand at x -9.5, -5.5 and so on to
    // 6.5, record 5 starts again at -8.5, and record 19 ends at -9.5 + 16 + 3 = 9.5.
    PlacedObjectStorage::Records records;
    // A row from x -9.5 to 9.5, each burst of five spread along all of it.
    for (int i = 0; i < 20; ++i) records.push_back({"side-table", {-9.5f + i % 5 * 4 + i / 5, 0, 4}, {}, "", true});
    StartWith(records);
    // The surface is laid while the first tables stand and the others are still to come, so the
    // later ones have to be carved out of tiles that exist already.
    ASSERT_TRUE(WaitUntil([] { return !OnTheGround("side-table").empty(); }));
    ASSERT_TRUE(Navigation::NearestPoint({0, 0, 0}, 5));  // the first question lays the surface
    // Baked and found tiles are added up, so that the count rises whichever way a tile was
    // obtained.
    const auto made = [] { return Navigation::Tiles().baked + Navigation::Tiles().found; };
    const int laid = made();
    WaitForGroundItems();
    Step();
    // The row's four tiles, and the yard's own table's, two of them shared with the row.
    EXPECT_LE(made() - laid, 6);
    // The straight way from z 2 to z 6 is 4 long, so a path of more than 4.5 shows that the row
    // blocks it.
    EXPECT_GT(Navigation::FindPath({0.5f, 0, 2}, {0.5f, 0, 6}).Length(), 4.5f);  // round the row
    const int carved = made();
    StepSeconds(1);
    EXPECT_EQ(made(), carved);
}

// Until the store takes them over, the town's own things are loose: slow first frames, which the physics makes up for
// in many steps at once, must not shake them from where they were made to stand, such as the painting on its wall.
TEST_F(GroundItems, TheTownsOwnThingsStayWhereTheyStandThroughSlowFirstFrames) {
    // The scene is loaded before any game is started, to note where its things were made to stand.
    ASSERT_TRUE(Scenes::Load("Town"));
    std::map<std::string, Vec3> made;
    for (const auto& mark : Scenes::FindAll<PickableObjInSceneScript>()) made[mark->objId] = mark->Object()->Position();
    ASSERT_TRUE(made.contains("first-painting"));
    Restart();

    frameSeconds = 0.5f;
    StartGame();
    frameSeconds = 0.02f;
    WaitForGroundItems();
    StepSeconds(1);
    const auto standsAt = [](Vec3 place) {
        // Any item within 0.01 of the noted place will do, so a thing that slid away is reported
        // under the id it was noted by.
        return std::ranges::any_of(Store().GroundItems(),
                                   [&](const auto& item) { return Distance(item->Position(), place) < 0.01f; });
    };
    for (const auto& [id, place] : made) EXPECT_TRUE(standsAt(place)) << id;

    SaveAndRestart();
    WaitForGroundItems();
    for (const auto& [id, place] : made) EXPECT_TRUE(standsAt(place)) << id << " after a restart";
}

TEST_F(GroundItems, OneThatCannotTakeItsStateIsHiddenButKept) {
    // The error is announced before the start, because it is logged while the item is being
    // restored.
    ExpectError("ERROR SET PROP LOAD PICKABLE sample-box");
    StartWith({{"sample-box", {}, {}, "broken", true}});
    WaitForGroundItems();
    EXPECT_TRUE(Store().ShowPopupErrorLoad());
    EXPECT_FALSE(OnTheGround("sample-box").at(0)->Object()->IsActive());
    // The two are the hidden box and the yard's own table. If the box were left out of this list,
    // the next save would lose it.
    EXPECT_EQ(Count(*Store().SaveListGroundedItem()), 2);
}

TEST_F(GroundItems, AStoreThatKeepsNothingIsFinishedAtOnce) {
    const auto store =
        Build<PlacedObjectStorage>("{name: Store, PlacedObjectStorage: {saveGroundObjInThisScene: false}}");
    Step();
    EXPECT_TRUE(store->IsFinishLoading());
    // The list is absent here rather than empty, so a caller has to test it before reading it.
    EXPECT_FALSE(store->SaveListGroundedItem());
}

TEST_F(GroundItems, CleaningUpTakesOnlyWhatItIsMeantTo) {
    StartWith({{"clay-teapot", {1, 0, 0}}, {"sample-box", {2, 0, 0}}});
    WaitForGroundItems();
    // The bottle and the palm are spawned alike but for the placed mark. The bottle has to turn up
    // among the delivery orders, while the teapot, named in the list to clear, has to be gone
    // altogether.
    PlacedObjectStorage::Spawn(*Item("empty-bottle"), {20, 0, 0});
    PlacedObjectStorage::Spawn(*Item("potted-palm"), {22, 0, 0})->Get<PickablesScript>()->SetIsPlaced(true);

    Store().EndShiftClearItems({Item("clay-teapot")});
    Store().ResetAllUnplacedPickablesToDeliveryBox();
    ASSERT_TRUE(Save().SaveAllData());

    EXPECT_EQ(SavedCounts(), (Counts{{"empty-bottle", 1}, {"potted-palm", 1}, {"sample-box", 1}, {"side-table", 1}}));
    EXPECT_EQ(Save().Part<DeliveriesSaved>().deliveryOrderDataList.at(0).itemID, "empty-bottle");
}

TEST_F(GroundItems, WhatStoodOnATableMovesDownWhenTheTableIsTaken) {
    // The height of 0.6 sets the teapot on the yard's own table. Once the table is in the hand,
    // the teapot has seven frames to come down to the floor at y 0.
    StartWith({{"clay-teapot", {8, 0.6f, 8}, {}, "", true}});
    WaitForGroundItems();
    const auto table = Find<PickablesScript>("Table");
    table->OnItemPickedUp();
    table->PrepareForHand();
    Step(7);
    EXPECT_NEAR(OnTheGround("clay-teapot").at(0)->Position().y, 0, 0.01f);
}

TEST_F(GroundItems, AThrownItemVanishesOnTimeUnlessItIsPickedUpAgain) {
    StartWith({});
    const auto left = PlacedObjectStorage::Spawn(*Item("sample-snack"), {0, 0, 0})->Get<PickablesScript>();
    const auto caught = PlacedObjectStorage::Spawn(*Item("sample-snack"), {1, 0, 0})->Get<PickablesScript>();
    // Both snacks go through the same throw, so the later pick-up is the one difference between
    // them, and it has to call off the vanishing.
    for (const auto& snack : {left, caught}) {
        snack->PrepareForHand();
        snack->RestoreLayersSoon();
        snack->Thrown();
    }
    caught->OnItemPickedUp();
    caught->PrepareForHand();
    StepSeconds(1.2f);
    // A reference turns false once its object is destroyed, which is how the end of the snack is
    // seen.
    EXPECT_FALSE(left);
    ASSERT_TRUE(caught && caught->IsHeld());

    caught->RestoreLayersSoon();
    Step(2);
    EXPECT_EQ(caught->Object()->Layer(), Layers::Index("Pickable"));
}

TEST_F(GroundItems, EachKindOfItemFindsOnlyItsOwnKindOfSurface) {
    const auto placer = BuildPlacer();
    placer->snapGridMode = true;
    // Floor and ceiling snap to the centres of cells half a unit wide: 1.3 lies between 1 and 1.5
    // and goes to 1.25, and -0.1 lies between -0.5 and 0 and goes to -0.25. The desk and the wall
    // keep the aimed point. On the board the nearer mark wins, so an aim at z 0.1 goes to 0.3.
    const Vec3 floor{1.3f, 0, -0.1f}, wall{0.3f, 1.5f, 3}, ceiling{0.4f, 3, 1.1f}, desk{-1.9f, 0.7f, 0.1f};
    const struct {
        const char* item;
        Vec3 aim;
        // Empty where the surface does not suit the item; the ghost is then expected at y -100,
        // far below the floor.
        std::optional<Vec3> place;
    } cases[] = {
        {"clay-teapot", floor, Vec3(1.25f, 0, -0.25f)},
        {"clay-teapot", desk, desk},
        {"clay-teapot", {2, 0.7f, 0.1f}, Vec3(2, 0.7f, 0.3f)},
        {"clay-teapot", wall, {}},
        {"side-table", desk, {}},
        {"volcano-painting", wall, wall},
        {"volcano-painting", floor, {}},
        {"paper-lantern", ceiling, Vec3(0.25f, 3, 1.25f)},
        {"paper-lantern", wall, {}},
    };
    for (const auto& [item, aim, place] : cases) {
        SCOPED_TRACE(fmt::format("{} at {} {} {}", item, aim.x, aim.y, aim.z));
        // One placer serves all the cases in turn, so anything left over from the item before
        // would show in the next case.
        placer->SetObjectToPlace(Item(item), {});
        placer->Toggle(true);
        AimAt(aim);
        EXPECT_EQ(placer->isOnSurface, place.has_value());
        EXPECT_FALSE(placer->isGhostColliding);
        EXPECT_LT(Distance(placer->Ghost()->Position(), place.value_or(Vec3(0, -100, 0))), 0.01f);
    }
}

TEST_F(GroundItems, TheGhostTurnsByQuartersAndStandsOnItsUndersideWhateverItsOrigin) {
    Define("Items/Odd", "{assets: BuildItem, ball: {prefabPath: Odd/Ball}, mist: {prefabPath: Odd/Mist}}");
    // The ball is a box of 0.4 around its origin, so its underside lies 0.2 lower and it has to be
    // placed at y 0.2. The mist has no model to measure, so its origin itself goes on the floor.
    Define("Templates/Odd", "templates: {Ball: {Model: [box 0.4 white]}, Mist: {name: Mist}}");
    const auto placer = BuildPlacer();
    // A turn goes to the next quarter above the present angle and wraps at 360: 100 becomes 180,
    // 359 becomes 0, and -10 becomes 0 rather than 90.
    for (const auto& [from, to] : {std::pair{0, 90}, {100, 180}, {359, 0}, {-10, 0}}) {
        placer->objectSnapCurrentRotaion = static_cast<float>(from);
        placer->SnapRotate();
        EXPECT_EQ(placer->objectSnapCurrentRotaion, to);
    }

    placer->SetObjectToPlace(Item("ball"), {});
    placer->Toggle(true);
    AimAt({0, 0, 1});
    placer->PlaceGhostObject();
    EXPECT_LT(Distance(Find("Store/Ball")->Position(), {0, 0.2f, 1}), 0.01f);

    placer->SetObjectToPlaceAndCreateGhost(Item("mist"));
    AimAt({1, 0, 1});
    EXPECT_LT(Distance(placer->Ghost()->Position(), {1, 0, 1}), 0.01f);
}

TEST_F(GroundItems, TheBuildingKitChoosesPlacesWalksAndRemoves) {
    Define("Templates/Kit", R"(
templates:
  Choice:
    Button: {}
    Image: {}
    BuilderObjectUI: {btn: ., itemName: ./Name, itemImage: ./Icon, borderImg: .}
    children: [{name: Icon, Image: ""}, {name: Name, Text: {}}]
  Menu:
    Canvas: {}
    children:
      - name: Menu
        Rect: {anchor: Left, size: [500, 300]}
        UiGroup: {}
        Animator: {graph: {states: {Hidden: {}, Folded: {while: isOpen and isCollapsed}, Shown: {while: isOpen}}}}
        BuilderUI: {ButtonsParent: ./Items, objPrefab: Choice, CollapseMenuButtonText: ./Fold, collapseAfterSelect: true}
        children: [{name: Items, Grid: {gap: 4}}, {name: Fold, Text: {}}]
)");
    StartWith({});
    Find("Ground")->SetTag("PlaceableGround");
    // The eye is 1.5 up and looks 30 degrees down, so the middle of the view meets the floor about
    // 2.6 ahead, which is where the table is placed and later removed.
    const auto selector = Build<ObjectSelector>(R"(
name: Builder
layer: Player
CapsuleCollider: {radius: 0.3, height: 1.6, center: [0, 0.8, 0], material: Slippery}
RigidBody: {freeze: Rotation}
PlayerController: {camAngle: 40}
ObjectPlacer: {}
ObjectSelector: {buildObjectList: {items: [empty-bottle, side-table]}, BuilderMenuPrefab: Kit/Menu}
ObjectRemover: {removeInScreenCenter: true, ignoredTags: PlaceableGround}
children: [{name: Eye, at: [0, 1.5, 0], rotate: [30, 0, 0], Camera: {}}]
)");
    const auto placer = selector->Get<ObjectPlacer>();
    Driver driver(*this);
    Step(2);

    selector->Toggle(true);
    // The second button belongs to the second item in the list, the side table. Choosing it also
    // folds the menu, as collapseAfterSelect is set.
    Find("Items")->Child(1)->Get<Button>()->Click();
    EXPECT_TRUE(Find<BuilderUI>("Menu/Menu")->isCollapsed());
    Step(3);
    placer->PlaceGhostObject();
    EXPECT_EQ(Count(OnTheGround("side-table")), 2);

    driver.PressControl(Key::R);
    EXPECT_FALSE(placer->Ghost());
    // Two clicks take one table: the ground carries an ignored tag and has to outlast them both.
    for (int clicks = 0; clicks < 2; ++clicks) driver.PressControl(MouseButton::Left);
    EXPECT_EQ(Count(OnTheGround("side-table")), 1);
    EXPECT_TRUE(Scenes::FindObject("Ground"));

    driver.PressControl(Key::W);
    EXPECT_GT(selector->Position().z, 0.05f);
}

}  // namespace
}  // namespace pundo
