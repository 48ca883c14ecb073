/*
 * Checks the rules by which items are kept, moved, sorted, shown, counted and priced. The tests of
 * bags start a small scene and work on the one shared inventory, while those of slots, bars and
 * areas build just the object they need. What an item holds travels as a string of properties,
 * which is brought up to date from the live object on a move and is written with the save. The
 * tests of bags, chests and prices also save and restart, since their rules show in what comes
 * back.
 */
#include "engine/core/Lists.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemSaveData.h"
#include "game/items/definitions/ItemDropChances.h"
#include "game/items/furnishing/BaseFurniture.h"
#include "game/items/furnishing/FeaturePriceManager.h"
#include "game/items/inventory/StoreItemCountService.h"
#include "game/items/screen/ItemAuraDurationCanvasScript.h"
#include "game/items/screen/SlotButtons.h"
#include "game/items/storage/Chest.h"
#include "support/game/ItemsTest.h"

namespace pundo {
namespace {

using enum InventoryTypeEnum;
using ItemRules = ItemsTest;

// An empty slot gives an empty string, so gaps can be compared along with the ids. The count keeps
// the comparison to the first slots of a long bag and must not exceed its length.
std::vector<std::string> IdsIn(const ItemSlotList& slots, int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(slots.at(i).IsEmpty() ? "" : slots.at(i).ItemData->itemID);
    return ids;
}

TEST_F(ItemRules, EveryItemInTheGameCanBeMadeAndKnowsItsOwnDefinition) {
    for (const Ref<BuildItem>& item : Resources::LoadAll<BuildItem>("Items")) {
        // The lookup by id returns one definition, so when two items share an id at least one of
        // them fails here and is named by its path.
        EXPECT_EQ(Item(item->itemID), item) << item->Path() << " shares its id";
        // An item without a prefab path has nothing to be made from, so the checks on the prefab
        // do not apply to it.
        if (item->prefabPath.empty()) continue;
        ASSERT_TRUE(item->isValid());
        if (item->Prefab()->Get<PickablesScript>()) {
            EXPECT_TRUE(PickablesScript::ItemOf(item->Prefab())) << item->Path();
        }
    }
}

TEST_F(ItemRules, AddingFillsFreeSlotsAndRemovingTakesWhatThereIs) {
    StartGame({.scene = "Bare Yard"});
    int added = 0;
    Inventory().onListGlobalBagItemAdded.Add(Unowned([&] { ++added; }));

    // The bag has 24 slots and a bottle takes one each, so 21 bottles leave 3 free: room for 3
    // more, but not for 4.
    EXPECT_TRUE(Inventory().AddItem(Item("empty-bottle"), GlobalBag, 21));
    EXPECT_FALSE(Inventory().CheckInventoryIsFull(GlobalBag, 3));
    EXPECT_TRUE(Inventory().CheckInventoryIsFull(GlobalBag, 4));
    // A partial add keeps what fits. Of 5 boxes 3 go in and 2 are rejected, and the listener has
    // then been told 21 + 3 = 24 times, once for each item and not once for each call.
    EXPECT_EQ(Inventory().AddItem(Item("sample-box"), GlobalBag, 5).amountItemRejected, 2);
    EXPECT_EQ(added, 24);
    EXPECT_EQ(Inventory().CheckAllInventoryAnyAvailable(), Hand);

    // Asking for 4 when there are 3 returns false, yet the 3 are taken all the same. A false
    // result therefore does not mean that the bag is unchanged.
    EXPECT_FALSE(Inventory().DestroyItem("sample-box", GlobalBag, 4));
    EXPECT_FALSE(Inventory().HasItem("sample-box", GlobalBag));
    EXPECT_EQ(Inventory().DestroyItemTypeAll("empty-bottle", GlobalBag), 21);
    // With a number first, the call means a slot. Slots run from 0 to 23, so 24 is just past the
    // end and is refused.
    EXPECT_FALSE(Inventory().DestroyItem(24, GlobalBag));
}

TEST_F(ItemRules, AMoveCarriesTheInstanceAndItsPresentStateAndTellsBothSides) {
    StartGame({.scene = "Bare Yard"});
    const Ref<SceneObject> box = Instantiate(Item("sample-box")->Prefab());
    Inventory().AddItemToSlot(Item("sample-box"), box, 2, Hand, ItemSourceChangeEnum::Pickables);
    // The count changes after the box went into its slot, so the properties stored there are out
    // of date. The move has to ask the object itself, or the 5 would be lost.
    box->Get<SampleBox>()->count = 5;
    std::string heard;
    Inventory().onListHandItemMoved.Add(Unowned([&] { heard += "hand "; }));
    Inventory().onListGlobalBagItemMoved.Add(Unowned([&] { heard += "bag "; }));
    Inventory().onRuntimeItemMoved.Add(Unowned([&] { heard += "both"; }));

    Inventory().MoveItem(2, Hand, 7, GlobalBag);

    // The order is fixed: the side that gives, the side that takes, and then the listeners for the
    // move as a whole.
    EXPECT_EQ(heard, "hand bag both");
    EXPECT_TRUE(Inventory().GetItemRuntime(2, Hand)->IsEmpty());
    const ItemDataRuntime& moved = *Inventory().GetItemRuntime(7, GlobalBag);
    EXPECT_EQ(moved.ItemGO, box);
    EXPECT_EQ(moved.ItemSlot, 7);
    EXPECT_EQ(moved.ItemProperties, SampleBox::Holding(5));
}

TEST_F(ItemRules, AscendingPutsTheHighestKeyFirstAndEmptySlotsAlwaysLast) {
    StartGame({.scene = "Bare Yard"});
    for (const char* id : {"sample-box", "paper-lantern", "empty-bottle", "clay-teapot"}) Inventory().AddItem(Item(id));
    // This empties slot 0, where the sample box went first, so the sorting starts with a gap in
    // front that has to end up behind the items.
    Inventory().DestroyItem(0, GlobalBag);
    const ItemSlotList& bag = Inventory().GetListInventory(GlobalBag);
    using Ids = std::vector<std::string>;

    Inventory().SortItem(GlobalBag, ItemSortTypeEnum::ItemRarity);
    EXPECT_EQ(IdsIn(bag, 4), (Ids{"clay-teapot", "paper-lantern", "empty-bottle", ""}));
    // Because ascending puts the highest key first, it takes false to get the names from A to Z.
    Inventory().SortItem(GlobalBag, ItemSortTypeEnum::ItemName, false);
    EXPECT_EQ(IdsIn(bag, 4), (Ids{"clay-teapot", "empty-bottle", "paper-lantern", ""}));
    // The last two arguments limit the sort to the front of the bag: the first two items change
    // places and the lantern keeps slot 2.
    Inventory().SortItem(GlobalBag, ItemSortTypeEnum::ItemType, true, 0, 2);
    EXPECT_EQ(IdsIn(bag, 4), (Ids{"empty-bottle", "clay-teapot", "paper-lantern", ""}));
    // An item stores its own slot number, which has to be rewritten when sorting moves it.
    EXPECT_EQ(bag.at(1).ItemSlot, 1);
}

TEST_F(ItemRules, BagsAndChestsSurviveARestartWithoutWhatIsUnknownOrNotToBeSaved) {
    const auto prepare = [](OfflineDataManager& save) {
        save.maxBagSlot = 10;
        // Two records claim slot 3, and the later one, the teapot, wins. The id in slot 4 has no
        // definition, and slot 24 lies beyond a bag of 24, so both of those are dropped.
        save.Part<ItemsSaved>().globalBagItemsList = {
            {"empty-bottle", 3}, {"clay-teapot", 3}, {"gone", 4}, {"empty-bottle", 24}};
        // This chest is not in the yard, but its lantern has to stay in the save, as the counts
        // after the restart show.
        save.Part<ItemsSaved>().chestDataList = {{"elsewhere", {{"paper-lantern", 0}}}};
    };
    StartGame({.prepare = prepare, .scene = "Bare Yard"});
    WaitForGroundItems();
    EXPECT_EQ(Count(Inventory().GetListInventory(QuestBag)), 24);
    Inventory().AddSlotAmount(6, GlobalBag);
    Inventory().AddItem(Item("sample-key"), QuestBag);
    Inventory().AddItem(Item("sample-snack"));

    const auto chest = Find<Chest>("Chest");
    // Adding an amount of 0 succeeds and puts nothing in.
    EXPECT_TRUE(chest->AddItem(Item("empty-bottle"), 0));
    EXPECT_FALSE(chest->HasItem("empty-bottle"));
    // The chest has 20 slots, so one box of 21 is rejected. Removing 19 takes them from the front
    // and leaves the box in slot 19, which is then moved to 5.
    EXPECT_EQ(chest->AddItem(Item("sample-box"), 21, SampleBox::Holding(4)).amountItemRejected, 1);
    EXPECT_TRUE(chest->DestroyItem("sample-box", 19));
    chest->MoveItem(19, 5);
    SaveAndRestart();

    EXPECT_EQ(
        SavedCounts(),
        (Counts{{"clay-teapot", 1}, {"paper-lantern", 1}, {"sample-box", 1}, {"sample-key", 1}, {"side-table", 1}}));
    // The saved size of 10 is raised to the usual 24 before the 6 bought slots are added, which
    // makes 30.
    EXPECT_EQ(Count(Inventory().GetListInventory(GlobalBag)), 30);
    EXPECT_EQ(Inventory().GetItemRuntime(3, GlobalBag)->ItemData, Item("clay-teapot"));
    EXPECT_EQ(Find<Chest>("Chest")->ListChestItem().at(5).ItemProperties, SampleBox::Holding(4));
}

TEST_F(ItemRules, ASlotShowsTheCountOrTheCustomerNumberInTheItemsProperties) {
    Define("Items/Shown", R"(
assets: BuildItem
broth: {specialItemSpriteType: StockBroth, itemSpritePath: 🍲}
order: {specialItemSpriteType: PundoOrder, itemSpritePath: 🍜}
graded: {specialItemSpriteType: GradedComic, itemSpritePath: 📦}
)");
    const auto slot = Build<BaseItemSlotButtonScript>("{name: Slot, template: Items/Screen/BagSlot}");
    // At most one of the two badges is read, the stock first. If neither is active the result is
    // "none", which keeps a hidden badge apart from one that shows 0.
    const auto shown = [&](const char* id, const char* properties) {
        const ItemDataRuntime item{.ItemData = Item(id), .ItemProperties = properties};
        slot->SetData(&item);
        const auto badge = Find("Slot/Stock")->IsActive() ? Find("Slot/Stock") : Find("Slot/Customer");
        return badge->IsActive() ? badge->GetInChildren<Text>()->GetText() : "none";
    };
    // The sample box has its count in the third field. Two fields are too few and hide the badge,
    // but an empty string counts as 0.
    EXPECT_EQ(shown("sample-box", "a|b|12"), "12");
    EXPECT_EQ(shown("sample-box", "a|b"), "none");
    EXPECT_EQ(shown("sample-box", ""), "0");
    EXPECT_EQ(shown("broth", "3|x"), "3");
    // The customer number follows the # and is padded to two digits, so 7 reads 07.
    EXPECT_EQ(shown("order", "soto#7"), "07");
    EXPECT_EQ(shown("order", ""), "none");
    // Called for what it does to the slot, not for the text. With three parts the icon is that of
    // the item named in the first part; with two the item keeps its own.
    shown("graded", "broth<<9<<x");
    EXPECT_EQ(slot->ItemIcon(), Sprite("🍲"));
    shown("graded", "broth<<9");
    EXPECT_EQ(slot->ItemIcon(), Sprite("📦"));
}

TEST_F(ItemRules, AnAuraBarTurnsRedAtAQuarter) {
    const auto bar = Build<ItemAuraDurationCanvasScript>("{template: Items/Screen/AuraBar}");
    // The quarter itself still counts as red; green starts just above it.
    bar->UpdateBarFill(0.25f);
    EXPECT_EQ(Find<Image>("Fill")->GetColor(), (Color{1, 0, 0, 1}));
    bar->UpdateBarFill(0.26f);
    EXPECT_EQ(Find<Image>("Fill")->GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(ItemRules, VectorsInPropertiesKeepTwoDecimals) {
    // Rounding happens in the text, so 3.456 comes back as 3.46, and zeros at the end are left
    // out.
    EXPECT_EQ(ItemPropertiesUtility::VectorToString({1.5f, -2, 3.456f}), "1.5,-2,3.46");
    EXPECT_EQ(ItemPropertiesUtility::ParseVector("1.5,-2,3.46"), Vec3(1.5f, -2, 3.46f));
}

TEST_F(ItemRules, ADropTableComparesTheChanceAndSubtractsTheTrueChance) {
    // In each row the first number is the chance that is compared and the second the true chance
    // that is subtracted. The total adds up the second ones, 70 + 30 = 100.
    const ItemDropChances table{{{{Item("empty-bottle")}, 10, 70}, {{Item("clay-teapot")}, 20, 30}}};
    EXPECT_EQ(table.totalChances(), 100);
    EXPECT_EQ(table.RowFor(10), &table.itemChances[0]);
    // 11 is above the first row's 10, so 70 is taken off and -59 is within the second row's 20. 90
    // leaves exactly 20 and still fits, while 91 leaves 21 and finds no row, so a roll within the
    // total can yield nothing.
    EXPECT_EQ(table.RowFor(11), &table.itemChances[1]);
    EXPECT_EQ(table.RowFor(90), &table.itemChances[1]);
    EXPECT_EQ(table.RowFor(91), nullptr);
    EXPECT_EQ(Count(table.GetRewardList()), 2);
    EXPECT_FALSE(ItemDropChances().GetRandomItem());
}

TEST_F(ItemRules, StoreCountsAreKeptByPlaceAndStopAtZero) {
    StoreItemCountService& counts = *StoreItemCountService::Instance();
    counts.Add("tea", StoreLocation::ItemShelf, 3);
    counts.Add("tea", StoreLocation::Storage, 8);
    // Taking 5 from 3 leaves 0 and not -2, and the shortfall is not taken from the storage. Ids
    // are compared with their case, so "Tea" is another item and counts 0.
    counts.Reduce("tea", StoreLocation::ItemShelf, 5);
    EXPECT_EQ(counts.GetCount("tea", StoreLocation::ItemShelf), 0);
    EXPECT_EQ(counts.GetCount("tea", StoreLocation::Storage), 8);
    EXPECT_EQ(counts.GetCount("Tea", StoreLocation::Storage), 0);
}

TEST_F(ItemRules, AFeaturesPriceIsSavedAndNeverFallsBelowItsDefault) {
    Define("Scenes/Prices", R"(
- {template: Managers/GameManager}
- {name: Prices, FeaturePriceManager: {featureList: [{featureID: 1, defaultPrice: 10}, {featureID: 2, defaultPrice: 20}]}}
)");
    StartGame({.prepare =
                   [](OfflineDataManager& save) {
                       save.Part<ItemsSaved>().featurePriceData = {{9, 50}};
                   },
               .scene = "Prices"});
    FeaturePriceManager::Existing()->UpdatePrice(1, 25);
    // 5 is below the default of 20, so 20 is what comes back, whereas the 25 above the first
    // default is kept. The saved price for feature 9 belongs to no feature in the list and makes
    // no entry.
    FeaturePriceManager::Existing()->UpdatePrice(2, 5);
    SaveAndRestart();
    EXPECT_EQ(FeaturePriceManager::Existing()->GetConfig(1)->CurrentPrice(), 25);
    EXPECT_EQ(FeaturePriceManager::Existing()->GetConfig(2)->CurrentPrice(), 20);
    EXPECT_EQ(FeaturePriceManager::Existing()->GetConfig(9), nullptr);
}

TEST_F(ItemRules, FurnitureNeedsEveryFlagOfItsAreaBelowIt) {
    const auto furniture = Build<BaseFurniture>(R"(
- {name: Hall, layer: MapOnly, BoxCollider: {size: [4, 0.1, 4]}, EntityEnumFlag: [StoreArea, VendingArea]}
- {name: Porch, at: [4, 0, 0], layer: MapOnly, BoxCollider: {size: [4, 0.1, 4]}, EntityEnumFlag: StoreArea}
- {name: Fridge, BaseFurniture: {furnitureArea: [StoreArea, VendingArea], canBePlacedUI: ./Warning}, children: [{name: Warning}]}
)");
    // The hall carries both flags, the porch from x 2 to 6 just one of them, and at x 20 there is
    // no floor at all.
    for (const auto& [x, inside] : {std::pair{0, true}, {4, false}, {20, false}}) {
        furniture->Object()->SetPosition({x, 0, 0});
        // No step runs between this question and the look at the warning, so the warning has to be
        // right by the time the call returns.
        EXPECT_EQ(furniture->IsFurnitureInsideArea(), inside) << x;
        EXPECT_EQ(Find("Warning")->IsActive(), !inside);
    }
}

}  // namespace
}  // namespace pundo
