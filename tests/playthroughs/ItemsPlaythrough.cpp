/*
 * Plays through the handling of items in hands, bag, chest, rack and on the ground, and checks
 * that they are neither lost nor doubled. ItemsInPlay starts a game before the body of a test and
 * holds the shared steps; its two parameterised children repeat a test per control scheme or per
 * random seed. The scripted tests act mostly through a Driver or a Stallkeeper, while the random
 * one calls the game's objects directly. Restarts in the middle of a test put the save to work,
 * and SavedCounts then tells how many of an item it holds.
 */
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/items/screen/InventoryUIScript.h"
#include "game/items/screen/SlotButtons.h"
#include "game/items/screen/UISwapItemSlot.h"
#include "game/items/storage/Chest.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/kitchen/station/IngredientStock.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/driver/Driver.h"
#include "support/game/ItemsTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using enum InventoryTypeEnum;

class ItemsInPlay : public ItemsTest {
protected:
    void SetUp() override {
        StartGame();
        Settle();
    }

    // The half second is counted from when the ground items are there, so the game runs on a
    // little with them in place before a test acts.
    void Settle() {
        WaitForGroundItems();
        StepSeconds(0.5f);
    }

    void RestartAndSettle() {
        SaveAndRestart();
        Settle();
    }

    // Looks the player up at each call instead of keeping a reference, because a restart in the
    // middle of a test may replace it. Both accessors dereference without a check, so a player
    // must exist.
    static PickupPlaceScript& Hands() { return *PlayerScript::Existing()->pickupScript; }
    static ObjectPlacer& Placer() { return *Hands().objPlacerScript; }

    // The three steps let the game run on from the new position before the caller acts there.
    void StandAt(Vec3 feet, Vec3 look = {}) {
        PlayerScript::Existing()->TeleportPlayer(feet, look, true, true);
        Step(3);
    }

    // The condition is made before the tap, while the screen is still open, and waited on
    // afterwards. Keep that order here and in the tests that close a screen by other means.
    static void CloseScreen(Driver& driver) {
        const auto closed = ScreenClosed();
        driver.Tap("Bag/Window/Header/Close");
        driver.WaitUntil("the bag has closed", closed);
    }
};

class ItemsOnEveryDevice : public ItemsInPlay, public testing::WithParamInterface<Scheme> {};

TEST_P(ItemsOnEveryDevice, APartlyUsedBoxPutInAChestIsThereOnceAfterARestart) {
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    // Keyboard and touch have an action per slot, numbered from 1, so slot 2 is "Item 3 Select".
    // The gamepad has to step through the slots in the loop.
    const auto selectHand = [&](int slot) {
        if (GetParam() != Scheme::Gamepad) driver.Press(fmt::format("Item {} Select", slot + 1));
        // Steps to the right until the wanted slot is selected, with five presses as the limit so
        // that a stuck selection cannot hang the test. It does nothing where the direct action has
        // already worked.
        for (int presses = 0; presses < 5 && Hands().CurrSelectedItemIdx() != slot; ++presses) {
            driver.Press("Item Change Right");
            driver.WaitAtMost(0.2f, [&] { return Hands().CurrSelectedItemIdx() == slot; });
        }
        player.AwaitHands();
    };
    // The key takes hand slot 1 beforehand, which is why the second can and the box go to slots 2
    // and 3.
    const auto box = PlacedObjectStorage::Spawn(*Item("drink-qamua-stock-box"), {-3.8f, 0, 18.3f})->Get<BaseStockBox>();
    box->OpenBox();
    Inventory().AddItemToSlot({.ItemData = Item("sample-key")}, 1, Hand, ItemSourceChangeEnum::System);

    // Two cans into two hands, then the box itself into a third. A can takes a moment to reach the hand.
    const auto canInHand = [&] { return Hands().GetCurrHeldItemData() == Item("drink-qamua"); };
    driver.Use(box->Object());
    driver.WaitUntil("a can is in the hand", canInHand);
    player.AwaitHands();
    selectHand(2);
    driver.Use(box->Object());
    driver.WaitUntil("a can is in the hand", canInHand);
    player.AwaitHands();
    selectHand(3);
    player.HoldToPickUp(box);
    ASSERT_EQ(Hands().GetCurrHeldItem(), box->Object());
    // Two cans are out and 10 are left, the amount that the box's entry in the chest must still
    // carry after the restart.
    EXPECT_EQ(box->ContentAmount(), 10);

    driver.Use("Bedside Chest");
    driver.WaitUntil("the chest has opened", IsScreenSettled);
    driver.Drag("Hand Slots/Slot3", "Chest Slots/Slot3");
    // The key is dragged towards the chest as well, but the last check expects it in hand slot 1,
    // so the chest must turn it down.
    driver.Drag("Hand Slots/Slot1", "Chest Slots/Slot4");
    // A selection does not outlast the screen.
    driver.Tap("Chest Slots/Slot3");
    CloseScreen(driver);
    // Slot 3 is still the selected hand, and the box that was in it now lies in the chest.
    EXPECT_FALSE(Hands().GetCurrHeldItem());
    driver.Press("Inventory");
    driver.WaitUntil("the bag has opened", IsScreenSettled);
    EXPECT_TRUE(driver.SeesText(GetParam() == Scheme::Gamepad ? "Pick an item with" : "Drag an item"))
        << "the hint names what this device does";
    // The scheme is part of the name, so the three runs do not overwrite one another's picture.
    driver.Screenshot(fmt::format("items-bag-{}", testing::PrintToString(GetParam())));
    driver.Tap("Bag Slots/Slot0");
    CloseScreen(driver);
    RestartAndSettle();

    // A box that stayed in the hand as well as in the chest would count 2 here. The cans still
    // inside it are not counted: the 2 are the ones taken out.
    EXPECT_EQ(SavedCounts()["drink-qamua-stock-box"], 1);
    EXPECT_EQ(SavedCounts()["drink-qamua"], 2);
    EXPECT_EQ(Find<Chest>("Bedside Chest")->ListChestItem().at(3).ItemProperties,
              BaseStockBox::PropertiesFor(10, true));
    EXPECT_EQ(Inventory().GetItemRuntime(1, Hand)->ItemData, Item("sample-key"));
}

INSTANTIATE_TEST_SUITE_P(Schemes, ItemsOnEveryDevice,
                         testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// The numbers rest on a page of 24 slots. Six more make 30, with indices 0 to 29, so the second
// page has slots 0 to 5 in use.
TEST_F(ItemsInPlay, TheBagTurnsPagesSortsAndKeepsQuestItemsApart) {
    Driver driver(*this);
    EXPECT_EQ(Find("Hand Slots")->ChildCount(), Hands().maxHandItems);
    Inventory().AddSlotAmount(6, GlobalBag);
    for (const char* id : {"empty-bottle", "clay-teapot"}) Inventory().AddItem(Item(id));
    Inventory().AddItem(Item("sample-key"), QuestBag);
    driver.Press("Inventory");
    driver.WaitUntil("the bag has opened", IsScreenSettled);
    // The teapot was added after the bottle, so finding it at index 0 shows that the sort has
    // moved it.
    driver.Tap("Organise");
    driver.Tap("Sort by Rarity");
    EXPECT_EQ(Inventory().GetItemRuntime(0, GlobalBag)->ItemData, Item("clay-teapot"));

    // Refused, the teapot stays selected, and goes to the next slot that is pressed.
    driver.Tap("Bag Slots/Slot0");
    driver.Tap("Quest Tab");
    driver.Tap("Quest Slots/Slot1");
    driver.Tap("Hand Slots/Slot0");
    // The result of this wait is not used. The expectation after it is what fails, and it prints
    // both items.
    driver.WaitAtMost(1, [&] { return Hands().GetCurrHeldItemData() == Item("clay-teapot"); });
    EXPECT_EQ(Hands().GetCurrHeldItemData(), Item("clay-teapot"));
    // The quest key may not leave for a hand either; the count of 1 in its own bag shows that the
    // drag changed nothing.
    driver.Drag("Quest Slots/Slot0", "Hand Slots/Slot0");
    EXPECT_EQ(Inventory().GetItemStock("sample-key", QuestBag), 1);

    driver.Tap(Find("Pages")->Child(1));
    driver.Drag("Hand Slots/Slot0", "Bag Slots/Slot5");
    // Slot 5 of the second page is index 24 + 5 = 29, the last of the 30. Slot 6 would be index
    // 30, which does not exist, so its button has to be hidden.
    EXPECT_EQ(Inventory().GetItemRuntime(29, GlobalBag)->ItemData, Item("clay-teapot"));
    EXPECT_FALSE(Find("Bag Slots/Slot6")->IsActive());

    // The key that opened the bag puts it away, and opens it again.
    const auto closed = ScreenClosed();
    driver.Press("Inventory");
    EXPECT_TRUE(driver.WaitAtMost(2, closed));
    driver.Press("Inventory");
    driver.WaitAtMost(2, IsScreenSettled);
    EXPECT_TRUE(GameUIScreensManager::Existing()->IsInventoryOpen());
}

TEST_F(ItemsInPlay, AGhostFollowsSnapsAndTurnsAndWhatIsPlacedStaysThere) {
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.HoldToPickUp("PlacedObjects/SideTable");
    ASSERT_EQ(Hands().GetCurrHeldItemData(), Item("side-table"));
    driver.WalkTo(Vec3(1, 0, 11), 0.5f);
    driver.Press("Build Mode");

    driver.LookAt(Vec3(0, 0, 14.75f));
    // The ghost learns what it overlaps only from the physics steps that follow.
    driver.WaitAtMost(1, [&] { return Placer().isOnSurface && Placer().isGhostColliding; });
    EXPECT_TRUE(Placer().isOnSurface && Placer().isGhostColliding);
    // The ghost overlaps something here, so the press must leave the table in the hand. This is an
    // ASSERT because the rest of the test needs the table.
    driver.Press("Place");
    ASSERT_TRUE(Hands().GetCurrHeldItem());

    driver.LookAt(Vec3(1.35f, 0, 13.15f));
    // Checked before the snap grid is toggled: the snapped place is 0.1 off on both axes, about
    // 0.14 in all, which would exceed the 0.1 allowed.
    EXPECT_LT(FlatDistance(Placer().Ghost()->Position(), {1.35f, 0, 13.15f}), 0.1f);
    driver.Press("Toggle Snap Grid");
    driver.Press("Rotate Pickup");
    // Read between the two turns, so the 90 degrees expected at the end are those of the second
    // press alone, whatever way the table faced at first.
    const float yaw = Placer().Ghost()->Euler().y;
    driver.Press("Rotate Pickup");
    driver.Press("Place");
    driver.WaitAtMost(1, [&] { return !Hands().GetCurrHeldItem(); });
    EXPECT_FALSE(Hands().GetCurrHeldItem());

    Hold("clay-teapot");
    StandAt({-20, 0, 0});
    // Taken while the teapot is still in the hand, since HeldObject can no longer lead to it after
    // the drop.
    const Ref<SceneObject> teapot = HeldObject();
    driver.Press("Drop");
    driver.WaitUntil("the teapot lies still", Stallkeeper::LiesStill(teapot));
    // The second restart loads a save made from a loaded game, which brings out a place that
    // drifts or an item that doubles with each round.
    RestartAndSettle();
    RestartAndSettle();

    const Ref<SceneObject> table = OnTheGround("side-table").at(0)->Object();
    // Aimed at 1.35 and 13.15, the table has to stand at 1.25 and 13.25. The tolerance of 0.001
    // tells this from a place that was not snapped.
    EXPECT_LT(FlatDistance(table->Position(), {1.25f, 0, 13.25f}), 0.001f);
    EXPECT_NEAR(DeltaAngle(yaw, table->Euler().y), 90, 0.1f);
    EXPECT_EQ(SavedCounts()["side-table"], 1);
    EXPECT_EQ(SavedCounts()["clay-teapot"], 1);
    // Dropped at about x = -20, the teapot must not be found out there after the restarts. An
    // empty list would pass too, so the count of 1 above is what shows that it still exists.
    EXPECT_TRUE(std::ranges::none_of(OnTheGround("clay-teapot"), [](auto& item) { return item->Position().x < -15; }));
}

TEST_F(ItemsInPlay, ABoxOnARackCanBeTakenAfterARestartButNotWithAFullHand) {
    Driver driver(*this);
    Hold("stock-pundo");
    driver.WalkTo("Kitchen Rack/Place0/Staff", 0.4f);
    driver.Use("Kitchen Rack/Place0/Put");
    driver.WaitAtMost(1, [&] { return !Hands().GetCurrHeldItem(); });
    EXPECT_FALSE(Hands().GetCurrHeldItem());
    RestartAndSettle();

    Driver again(*this);
    Hold("empty-bottle");
    again.WalkTo("Kitchen Rack/Place0/Staff", 0.4f);
    again.Use("Kitchen Rack/Place0/Take");
    // Compares the whole list, so a second notice would fail as much as a missing one.
    EXPECT_EQ(notices, std::vector<std::string>{"popup-need-empty-hand"});
    again.Press("Item 2 Select");
    // Waits for both, because the newly selected slot can be empty while the hands are still busy
    // with the change.
    again.WaitUntil("the hand is empty",
                    [] { return !Hands().GetCurrHeldItem() && PlayerScript::Instance()->CanHandsAct(); });
    again.Use("Kitchen Rack/Place0/Take");
    again.WaitAtMost(1, [&] { return static_cast<bool>(Hands().Held<IngredientStock>()); });
    ASSERT_TRUE(Hands().Held<IngredientStock>());
    EXPECT_EQ(Hands().GetCurrHeldItemData(), Item("stock-pundo"));
    EXPECT_EQ(SavedCounts()["stock-pundo"], 1);
    // Together with the count of 1, this shows that the box was moved out of the rack and not
    // copied.
    EXPECT_TRUE(Find<GeneralStorageRackScript>("Kitchen Rack/Place0")->IsEmpty());
}

TEST_F(ItemsInPlay, AOneTimeRewardWaitsForRoomInTheBagAndThenStaysGone) {
    Driver driver(*this);
    Find("Bottle Prize")->SetActive(true);
    // Fills the 24 slots of the bag, so the reward finds no room until slot 0 is emptied below.
    Inventory().AddItem(Item("sample-box"), GlobalBag, 24);
    StandAt({-22, 0, -41});
    driver.Use("Bottle Prize");
    EXPECT_EQ(notices, std::vector<std::string>{"popup-inventory-not-enough"});
    // The money is held back together with the item: a refused reward pays nothing, and the later
    // one pays the 5000 once.
    EXPECT_EQ(Money(), 0);

    Inventory().DestroyItem(0, GlobalBag);
    driver.Wait(0.4f);  // past the interaction's cooldown
    driver.Press("Interact");
    RestartAndSettle();

    EXPECT_EQ(Inventory().GetItemStock("paper-lantern", GlobalBag), 1);
    EXPECT_EQ(Money(), 5000);
    // Switching the prize on again imitates a scene that shows it. Being claimed in the save, it
    // has to switch itself off within two steps.
    Find("Bottle Prize")->SetActive(true);
    Step(2);
    EXPECT_FALSE(Find("Bottle Prize")->IsActive());
}

TEST_F(ItemsInPlay, AnInspectedItemTurnsWithTheDragAndIsPutBack) {
    Driver driver(*this);
    Hold("clay-teapot");
    driver.Press("Inspect");
    driver.WaitForText("Lp150.000");
    driver.Swipe({500, 300}, {700, 300});
    // The turntable rests at 180 degrees. The absolute value accepts a turn either way, since only
    // the fact of turning matters here.
    EXPECT_GT(std::abs(DeltaAngle(Find("Turntable")->Euler().y, 180)), 20);
    const auto closed = ScreenClosed();
    driver.Press("CloseMenu");
    driver.WaitAtMost(2, closed);
    EXPECT_EQ(Find("Turntable")->ChildCount(), 0);
    EXPECT_NEAR(Find("Turntable")->Euler().y, 180, 0.01f);
    EXPECT_FALSE(GameUIScreensManager::Existing()->IsScreenOpen());
}

TEST_F(ItemsInPlay, ANoticeIsReadWithTheGamePausedAndPutAwayAgain) {
    Driver driver(*this);
    driver.Use("Garage Notice");
    driver.WaitForText("The garage has closed for good.");
    EXPECT_EQ(Time::Scale(), 0);
    driver.Press("CloseMenu");
    driver.WaitAtMost(1, [&] { return !driver.SeesText("The garage has closed for good."); });
    EXPECT_FALSE(driver.SeesText("The garage has closed for good."));
    EXPECT_EQ(Time::Scale(), 1);
}

// Actions follow one another at random, often before the hands have finished the last.
class ItemsAtRandom : public ItemsInPlay, public testing::WithParamInterface<int> {
protected:
    // The upper bound of dice.Int is exclusive, so the roll is a valid index. An empty list has no
    // such roll and is passed over.
    void PickUpSomething() {
        const auto items = Store().GroundItems();
        if (!items.empty()) Hands().AddObjectToHand(items.at(dice.Int(0, Count(items)))->Object());
    }

    // Runs whatever the hand holds, and the toggle may also end a build mode left over from an
    // earlier turn, so refused placements are part of the mix.
    void PlaceHeldItem() {
        StandAt(Scenes::ActiveName() == "Town" ? Vec3(1, 0, 11.5f) : Vec3(0, 0, -2), {45, dice.Real(0, 360), 0});
        Hands().TryToggleBuildMode();
        Step(3);
        Hands().TryPlace();
    }

    void MoveBetweenSlots() {
        const auto screens = GameUIScreensManager::Existing();
        const auto chest = Scenes::Find<Chest>();
        chest ? chest->OpenChest() : InventoryUIScript::OpenBag();
        // The game may refuse to open the screen, for instance while the hands are busy, and then
        // there are no slots to press.
        if (!screens->IsInventoryOpen()) return;
        auto slots = Find("Inventory Screen")->GetAllInChildren<BaseItemSlotButtonScript>();
        // Keeps slots 0 to 2 of each group, so that a few random clicks often meet the same slots
        // and really swap or stack items.
        std::erase_if(slots, [](const auto& slot) { return slot->ItemSlotIndex > 2; });
        for (int clicks = dice.Int(2, 8); clicks > 0; --clicks) {
            UISwapItemSlot::Existing()->OnClick(slots.at(dice.Int(0, Count(slots))));
            // Rolls 0 to 2 steps; with 0, two clicks follow each other with no step between them.
            Step(dice.Int(0, 3));
        }
        screens->CloseCurrOpenedScreen();
    }

    // Does nothing in a scene without a rack. The held item is passed on unchecked, so an empty
    // hand is tried as well.
    void UseRack() {
        const auto rack = Scenes::Find<GeneralStorageRackScript>();
        if (rack) rack->IsEmpty() ? rack->PutItem(Hands().GetCurrHeldItem()) : rack->TakeItem();
    }

    void ChangeScene() {
        SceneLoadManager::Existing()->LoadScene(Scenes::ActiveName() == "Town" ? "Hospital" : "Town");
        FinishLoading();
    }

    // Seeded from the test's parameter, so a failing seed rolls the same numbers again.
    RandomStream dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(ItemsAtRandom, NothingIsEverLostOrDoubled) {
    Inventory().AddItem(Item("sample-box"), Hand, 2);
    Inventory().AddItem(Item("clay-teapot"), GlobalBag, 3);
    // SavedCounts needs a fresh save, both for this baseline and after each turn.
    ASSERT_TRUE(Save().SaveAllData());
    const Counts atFirst = SavedCounts();

    for (int turn = 0; turn < 150; ++turn) {
        // Rolls 0 to 39. That gives picking up 9 chances in 40, placing 6, throwing 6, switching
        // 7, slots 6, the rack 4, and one each to changing scene and restarting.
        const int action = dice.Int(0, 40);
        if (action < 9) {
            PickUpSomething();
        } else if (action < 15) {
            PlaceHeldItem();
        } else if (action < 21) {
            Hands().ThrowHeldObj();
        } else if (action < 28) {
            Hands().TrySwitchItem(dice.Int(0, 3));
        } else if (action < 34) {
            MoveBetweenSlots();
        } else if (action < 38) {
            UseRack();
        } else if (action == 38) {
            ChangeScene();
        } else {
            SaveAndRestart();
        }
        // Rolls 0 to 15 steps. With 0 the save comes right after the action, while items may still
        // be on their way between hand, ground and bag.
        Step(dice.Int(0, 16));
        ASSERT_TRUE(Save().SaveAllData());
        ASSERT_EQ(SavedCounts(), atFirst) << "after action " << action << " in turn " << turn;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ItemsAtRandom, testing::Values(1, 2, 3));

}  // namespace
}  // namespace pundo
