/*
 * Tests the helpers that other game code builds on: object pools, reusable list rows, weighted
 * picking, a grid in a box, walks over an object's parts, transform changes, easing and the item
 * registry. Most tests build the helper from scene text, call it directly and compare exact
 * results, with few frames run in between. The pool and row tests depend on the order of their
 * calls, since each check builds on what earlier calls handed out or set aside.
 */
#include <gmock/gmock.h>

#include "game/framework/pools/ObjectPoolManager.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/framework/utility/EntityEnumFlag.h"
#include "game/framework/utility/Extensions.h"
#include "game/framework/utility/GenericAreaBoundaryScript.h"
#include "game/framework/utility/ProbabilityCalculator.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/framework/utility/TransformDataModifier.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "support/TestApp.h"

namespace pundo {

using Utilities = AppTest;

TEST_F(Utilities, APoolGrowsWhenEmptyAndTakesAnObjectBackOnlyOnce) {
    const auto pools = ObjectPoolManager::Instance();
    pools->RegisterPool(Build("{name: Bowl}"), 1);
    const auto first = pools->SpawnFromPool("Bowl");
    // The pool was made with one object, which is already out, so a second one has to be created.
    const auto second = pools->SpawnFromPool("Bowl", true, first, {0, 1, 0});
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->Parent(), first);

    pools->BackToPool(second);
    // The second return must be ignored. Were the object stored twice, the two spawns below would
    // hand the same one to two users.
    pools->BackToPool(second);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(pools->SpawnFromPool("Bowl"), second);
    EXPECT_NE(pools->SpawnFromPool("Bowl"), second);
    EXPECT_FALSE(pools->SpawnFromPool("Plate"));
}

TEST_F(Utilities, AReusingPoolRotatesAndAnEffectReturnsByItself) {
    Define("Templates/Puff", "ReturnObjectToPool: {returnDelay: 1, automaticallyReturnAfterEnabled: true}");
    const auto pools = Build<ObjectPoolManager>(
        "ObjectPoolManager: {listPrePoolObject: [{Name: Puff, Prefab: Puff, StartSize: 2, ReusePrefab: true}]}");
    Step();
    const auto first = pools->SpawnFromPool("Puff");
    EXPECT_NE(pools->SpawnFromPool("Puff"), first);
    // Both objects are still out, but a reusing pool does not grow: it starts again with the one
    // handed out first.
    EXPECT_EQ(pools->SpawnFromPool("Puff"), first);
    // The effect returns after its delay of 1 second, without a call to BackToPool.
    StepSeconds(1.1f);
    EXPECT_FALSE(first->IsActive());
}

TEST_F(Utilities, ListRowsAreSetAsideAndUsedAgain) {
    const auto rowTemplate = Build<LayersAndTags>("LayersAndTags: {}");
    const auto list = Build("{name: List}");
    PooledComponent<LayersAndTags> rows;
    const auto show = [&](int count) { rows.Show(count, rowTemplate, list, [](int, LayersAndTags&) {}); };
    show(5);
    // Five rows become three: the other two are switched off but stay below the list. Indexing
    // past the rows in use gives an empty reference. Showing six then takes those two back and
    // makes one more, so the list has six children.
    show(3);
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_EQ(list->GetAllInChildren<LayersAndTags>().size(), 3);
    EXPECT_FALSE(rows[3]);
    show(6);
    EXPECT_EQ(list->ChildCount(), 6);
    EXPECT_EQ(list->GetAllInChildren<LayersAndTags>().size(), 6);

    std::vector<int> returned;
    rows.ReturnItemMonoAll([&](int index, LayersAndTags&) { returned.push_back(index); });
    // Rows are returned from the last to the first, so a callback sees falling indexes.
    EXPECT_THAT(returned, testing::ElementsAre(5, 4, 3, 2, 1, 0));

    const auto first = rows.ListPooledMono()[0];
    EXPECT_EQ(rows.Add(rowTemplate, list), first) << "the earliest made of those set aside";
    EXPECT_EQ(rows.Add(rowTemplate, list), rows.ListPooledMono()[1]);
    EXPECT_TRUE(rows[0]->Object()->IsActive() && rows[1]->Object()->IsActive());
    EXPECT_EQ(list->Child(5), rows[1]->Object()) << "added rows go last";
    // Show sets the total and does not add to the two rows in use: seven are shown, one of them
    // new. The Add that follows makes the eighth.
    rows.Show(7, rowTemplate, list, [](int, LayersAndTags&) {});
    EXPECT_EQ(rows.Add(rowTemplate, list)->Object()->Parent(), list);
    EXPECT_EQ(rows.Count(), 8);
    EXPECT_EQ(list->ChildCount(), 8);
}

TEST_F(Utilities, RowsThatDataPlacedAreUsedBeforeAnyIsMade) {
    const auto rowTemplate = Build<LayersAndTags>("LayersAndTags: {}");
    const auto list = Build("{name: List, children: [{LayersAndTags: {}}, {LayersAndTags: {}}]}");
    PooledComponent<LayersAndTags> rows;
    // Adopted rows count as in use from here on, so Show fills them first.
    rows.Adopt(list->GetAllInChildren<LayersAndTags>());
    EXPECT_EQ(rows.Count(), 2);
    rows.Show(3, rowTemplate, list, [](int, LayersAndTags&) {});
    EXPECT_EQ(rows[0]->Object(), list->Child(0));
    EXPECT_EQ(rows[1]->Object(), list->Child(1));
    EXPECT_EQ(list->ChildCount(), 3) << "only the missing row is made";
}

TEST(WeightedPicker, GivesTheFirstEntryWhoseRunningShareReachesTheDraw) {
    ProbabilityCalculatorWrapper<ProbabilityCalculatorBaseData> picker;
    EXPECT_EQ(picker.EntryFor(0), nullptr);
    picker.ListProbabilityItem() = {{5}, {3}, {2}};
    // Weights 5, 3 and 2 give shares of 50, 30 and 20, with running sums of 50, 80 and 100. A draw
    // equal to a sum still belongs to that entry: 50 picks the first and 51 the second.
    const std::pair<int, float> cases[] = {{0, 50}, {50, 50}, {51, 30}, {80, 30}, {81, 20}, {99, 20}};
    for (const auto& [draw, share] : cases) EXPECT_EQ(picker.EntryFor(draw)->TrueProbability(), share) << draw;

    // The share is given as 60 here and is not stretched to 100, so a draw of 61 lies past the
    // last entry and picks nothing.
    picker.ListProbabilityItem() = {{1, 60}};
    EXPECT_EQ(picker.EntryFor(61), nullptr);
}

TEST_F(Utilities, AGridFillsItsBoxFromTheBottomRightCorner) {
    const auto grid = Build<ProductItemGrid>(R"(
GenericAreaBoundaryScript: {areaBoundaryTopLeft: ./TopLeft, areaBoundaryBotRight: ./BotRight}
ProductItemGrid: {boundary: .}
children: [{name: TopLeft, at: [0, 3, 6]}, {name: BotRight, at: [10, 1, 0]}])");
    grid->GenerateGrid(3, 5, 1);
    // Has no effect while a grid exists; DestroyGrid has to come first, as it does below.
    grid->GenerateGrid(9, 9, 9);
    // The box is 10 wide and 6 deep, so 5 columns and 3 rows make cells of 2 by 2. The first
    // centre lies 1 in from the corner at x 10 and z 0. Index 6 is the second cell of the second
    // row, and 99 is cut to the last cell.
    EXPECT_EQ(grid->GetGridPos(0), Vec3(9, 1, 1));
    EXPECT_EQ(grid->GetGridPos(6), Vec3(7, 1, 3));
    EXPECT_EQ(grid->GetGridPos(99), Vec3(1, 1, 5));
    grid->DestroyGrid();
    grid->GenerateGrid(1, 1, 2);
    // Two layers share the height from 1 to 3, and the upper one has its centre at 2.5. With a
    // single layer, as above, the position stays on the floor at 1.
    EXPECT_EQ(grid->GetGridPos(1), Vec3(5, 2.5f, 3));

    GenericAreaBoundaryScript& box = *grid->boundary;
    // Points on the edge count as inside, and the height of 50 matters only once includeYAxis is
    // set.
    EXPECT_TRUE(box.IsWithinBoundary({10, 50, 0}));
    box.includeYAxis = true;
    EXPECT_FALSE(box.IsWithinBoundary({10, 50, 0}));
    for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(box.IsWithinBoundary(box.GetRandomPosWithinBoundary()));
}

TEST_F(Utilities, TheWalkOfAnObjectsPartsLeavesOutEffectsAndTaggedBranches) {
    const auto root = Build(R"(
EntityEnumFlag: {entityEnum: [Trash, CanOpenDoorStaffOnly]}
children:
  - {name: Lid, children: [{name: Knob}]}
  - {name: Steam, layer: TransparentFX, children: [{layer: Default}]}
  - {name: Label, tag: IgnoreChangeLayerPickable, children: [{name: Ink}]})");
    for (const bool ignoreTag : {false, true}) {
        std::vector<Ref<SceneObject>> parts;
        TransformExtensions::GetAllTransformChildren(*root, parts, ignoreTag);
        // The root is not counted. Steam's layer takes out its whole branch, even the child on the
        // default layer. That leaves Lid, Knob, Label and Ink, or just the first two when the
        // tagged branch is left out as well.
        EXPECT_EQ(parts.size(), ignoreTag ? 2 : 4);
    }
    EXPECT_TRUE(EntityEnumFlag::IsOn(*root, EntityEnum::CanOpenDoorStaffOnly));
    EXPECT_FALSE(EntityEnumFlag::IsOn(*root, EntityEnum::CanOpenDoor));
}

TEST_F(Utilities, AModifierChangesOnlyItsOwnAxes) {
    const auto object = Build("{at: [1, 2, 3], scale: 2}");
    const TransformDataModifier modifier{._positionModifier = ValueModifierEnum::Add,
                                         ._positionChange = {Vector3ChangeEnum::Y},
                                         ._positionValue = {5, 1, 5},
                                         ._scaleModifier = ValueModifierEnum::Replace};
    modifier.SetTransform(*object, true, true);
    // Only Y is chosen, so of the value 5, 1, 5 just the 1 is added: 2 becomes 3. The scale has no
    // value or axes given, and replacing it yields 1 on all three.
    EXPECT_EQ(object->Position(), Vec3(1, 3, 3));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(Vector3Extensions::DistanceIgnoreAxis(Vec3(0), {3, 10, 4}, Vector3Axis::Y), 5);
    // The arguments are time, start, change and duration. Halfway through, easing out has covered
    // 0.875 of the change, 10 + 7, and easing in 0.125 of it, 10 + 1.
    EXPECT_EQ(EasingAnimationEquations::CubicEaseOut(1, 10, 8, 2), 17);
    EXPECT_EQ(EasingAnimationEquations::CubicEaseIn(1, 10, 8, 2), 11);
}

TEST_F(Utilities, TheRegistryKnowsItemsByTheirIdsAndTheFirstEntryWins) {
    Define("Pantry", "{assets: BuildItem, Egg: {}, Salt: {itemID: salt}}");
    const auto registry = Build<DataManager>(R"(
DataManager:
  buildItemFolder: Pantry
  listBuildItemDataPath: [{ID: old, Path: Pantry/Egg}, {ID: old, Path: Pantry/Salt}, {ID: lost, Path: Nowhere}])");
    // Salt is found by the itemID it sets, while Egg, which sets none, is found by its name.
    EXPECT_EQ(registry->GetBuildItemData("salt")->Name(), "Salt");
    // Two paths share the ID old, and the first, Egg, is kept. A path that leads nowhere leaves
    // its ID unknown.
    EXPECT_EQ(registry->GetBuildItemData("old"), registry->GetBuildItemData("Egg"));
    EXPECT_FALSE(registry->GetBuildItemData("lost"));
    EXPECT_FALSE(registry->GetBuildItemData("pepper"));
    EXPECT_EQ(DataManager::MonsterTierRomanNumerals(4), "IV");
    EXPECT_EQ(DataManager::MonsterTierRomanNumerals(0), "-");
}

}  // namespace pundo
