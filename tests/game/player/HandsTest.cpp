/*
 * Plays through what the player does with the hands in a running game: picking up, placing,
 * throwing and switching items, using triggers, punching, and being held or slowed. The fixture
 * defines its own items, starts the game and puts the player in the street, and each test then
 * acts through a Driver or calls the game's objects directly. Hand movements take time and block
 * other hand actions, so most tests call WaitForHands between steps. Results are read from the
 * held item, the inventory, the prompts on screen and counters raised by event listeners.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/Outline.h"
#include "engine/ui/Text.h"
#include "game/framework/input/InputManager.h"
#include "game/items/interaction/kinds/GenericInteractEventScript.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/hands/GenericPunchableScript.h"
#include "game/player/hands/PlayerPunchScript.h"
#include "game/player/interaction/GenericHoverableScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/hud/GameHud.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class PlayerHands : public PlayerTest {
protected:
    void SetUp() override {
        // The three items differ by the one rule each is there to test: Parcel slows the walk by
        // 25 percent, Anvil has to be held for, and Tray locks the hotbar. Their prefab paths have
        // to match the template names below.
        Define("Items/HandTests", R"(
assets: BuildItem
defaults: {itemNameID: tool-Brush}
Parcel: {prefabPath: HandTests/Parcel, movementSpeedModifier: -25}
Anvil: {prefabPath: HandTests/Anvil, needHoldToPickup: true}
Tray: {prefabPath: HandTests/Tray, cantSwapToOtherHotbarSlot: true}
)");
        // Anvil and Tray reuse the Parcel template with another kind, and $kind then picks the
        // item of that name.
        Define("Templates/HandTests", R"(
templates:
  Parcel: {params: {kind: Parcel}, template: Items/Base/Pickable, item: Items/HandTests/$kind, size: [0.3, 0.3, 0.3], Model: [box 0.3 on 0 0 0 red]}
  Anvil: {template: Parcel, kind: Anvil}
  Tray: {template: Parcel, kind: Tray}
)");
        StartGame();
        StandInTheStreet();
    }

    // On the ground and in the hand's inventory together.
    static int CountOf(std::string_view id) {
        // Adding both places shows an item that was lost, as 0, or doubled, as 2, during a move.
        // Other inventories, such as the global bag, are not counted.
        const auto lying = std::ranges::count_if(PlacedObjectStorage::Instance()->GroundItems(),
                                                 [&](const auto& item) { return item->itemToPlace->itemID == id; });
        return static_cast<int>(lying) + InventoryManager::Instance()->GetItemStock(id, InventoryTypeEnum::Hand);
    }

    static PlayerMovement& Movement() { return *Hub().playerMovementScript->controller; }
};

class PlayerHandsByDevice : public PlayerHands, public testing::WithParamInterface<Scheme> {};

TEST_P(PlayerHandsByDevice, AnItemIsPickedUpPlacedTakenAgainAndThrown) {
    Driver driver(*this, GetParam());
    Stand({1, 0, 11}, 0);
    // Read before the pickup, because the parcel's modifier changes walkSpeed itself: with -25
    // percent it becomes 0.75 of this value, and it has to return exactly once the parcel is
    // placed.
    const float walkSpeed = Movement().walkSpeed;
    const Ref<SceneObject> parcel = PlacedObjectStorage::Spawn(*Item("Parcel"), {1.2f, 0.05f, 12.8f});
    driver.LookAt(parcel);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return parcel->Get<Outline>()->IsShown(); })) << "the look outlines it";
    driver.Press("Pickup");
    // The hands have to finish taking the parcel before the held item is checked.
    WaitForHands();
    ASSERT_EQ(Held().GetCurrHeldItem(), parcel);
    EXPECT_FLOAT_EQ(Movement().walkSpeed, walkSpeed * 0.75f);

    const Vec3 spot{2, 0, 12.6f};
    driver.LookAt(spot);
    driver.Press("Build Mode");
    driver.WaitUntil(
        "the hands are in build mode", [] { return Held().isBuildMode; }, 1);
    driver.Press("Place");
    WaitForHands();
    EXPECT_TRUE(parcel->Get<PickablesScript>()->IsPlaced());
    EXPECT_LT(Distance(parcel->Position(), spot), 0.15f);
    EXPECT_EQ(Movement().walkSpeed, walkSpeed);
    // The press that placed the parcel must not start a punch as well.
    EXPECT_FALSE(Hub().playerPunchScript->isPunching);

    driver.LookAt(parcel);
    driver.Press("Pickup");
    StandInTheStreet();
    // Only the touch scheme needs a press of Build Mode before Drop.
    if (GetParam() == Scheme::Touch) driver.Press("Build Mode");
    driver.Press("Drop");
    driver.WaitUntil("the thrown parcel lies still", Stallkeeper::LiesStill(parcel), 3);
    EXPECT_FALSE(Held().GetCurrHeldItem());
    EXPECT_GT(parcel->Position().x, 19);
    // After two pickups, a placing and a throw there must still be one parcel, on the ground or in
    // the hand.
    EXPECT_EQ(CountOf("Parcel"), 1);
}

// With the prefix left empty, the test names begin with the suite's name. A second instantiation
// of this suite would need a prefix of its own.
INSTANTIATE_TEST_SUITE_P(, PlayerHandsByDevice,
                         testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad, Scheme::Touch),
                         testing::PrintToStringParamName());

TEST_F(PlayerHands, AThrowIntoANearWallOrAtTheFeetIsRefused) {
    Give("Parcel");
    const Ref<SceneObject> wall = BuildAhead("BoxCollider: {size: [0.2, 3, 3]}", 1.3f);
    // Calls the throw directly, so the refusal comes from the hands themselves and not from how a
    // key is handled.
    Held().ThrowHeldObj();
    EXPECT_TRUE(Held().GetCurrHeldItem());
    Destroy(wall);
    // The order matters: the refused throw, looking steeply down at 63, leaves the parcel in the
    // hand for the upward one at -70, which must succeed.
    for (const auto& [pitch, isThrown] : {std::pair(63.0f, false), std::pair(-70.0f, true)}) {
        Stand({16, 0, 0}, 90, pitch);
        Held().ThrowHeldObj();
        EXPECT_EQ(!Held().GetCurrHeldItem(), isThrown) << pitch;
    }
}

TEST_F(PlayerHands, PlacedFurnitureComesOnlyAfterHalfASecondOfHolding) {
    Driver driver(*this);
    const Ref<SceneObject> anvil = PlacedObjectStorage::Spawn(*Item("Anvil"), {18, 0.05f, 0});
    // Marks the anvil as placed, since the hold is asked for with placed furniture and not with an
    // item merely lying about.
    anvil->Get<PickablesScript>()->CompletePlacement();
    driver.LookAt(anvil);
    // The hold stops short of half a second. The wait brings the time since the press to 0.7 s, so
    // a timer that ran on after the release would have picked the anvil up.
    driver.Hold("Pickup", 0.4f);
    driver.Wait(0.3f);
    EXPECT_FALSE(Held().GetCurrHeldItem());
    driver.Hold("Pickup", 0.6f);
    EXPECT_EQ(Held().GetCurrHeldItem(), anvil);
}

TEST_F(PlayerHands, AnItemTakenFromTheHandInMidMovementCannotBeThrownAsWell) {
    const auto inventory = InventoryManager::Instance();
    // Adding to the hand starts a movement, and the check below makes sure it is still going on
    // when the inventory changes.
    ASSERT_TRUE(Held().AddObjectToHand(PlacedObjectStorage::Spawn(*Item("Parcel"), Ahead(1))));
    ASSERT_FALSE(Held().CanPickupThrowSwitch());
    // The parcel leaves the selected slot 0 for slot 1 while the hand is still moving, so the
    // throw that follows must find nothing to throw. One parcel in stock and one in total mean
    // that no copy reached the ground.
    inventory->MoveItem(0, InventoryTypeEnum::Hand, 1, InventoryTypeEnum::Hand);
    WaitForHands();
    Held().ThrowHeldObj();
    EXPECT_EQ(Held().CurrSelectedItemIdx(), 0);
    EXPECT_EQ(inventory->GetItemStock("Parcel", InventoryTypeEnum::Hand), 1);
    EXPECT_EQ(CountOf("Parcel"), 1);

    // Starts the switch to the parcel's new slot, and the next line takes it away into the bag
    // before the movement is over.
    Held().TrySwitchItem(1);
    inventory->MoveItem(1, InventoryTypeEnum::Hand, 0, InventoryTypeEnum::GlobalBag);
    WaitForHands();
    Held().ThrowHeldObj();
    EXPECT_FALSE(Held().isHoldingObject());
    // The parcel is in the bag, which CountOf leaves out, so anything above 0 would be a copy
    // thrown or left in the hand.
    EXPECT_EQ(CountOf("Parcel"), 0);
}

TEST_F(PlayerHands, AnItemThatLocksTheHotbarUnlocksItWhenItIsThrown) {
    const auto hud = GameHud::Instance();
    // Goes through the inventory and not the hand, so the lock has to follow from the item turning
    // up in the selected slot.
    InventoryManager::Instance()->AddItem(Item("Tray"), InventoryTypeEnum::Hand);
    WaitForHands();
    EXPECT_FALSE(hud->IsHotbarEnabled());
    Held().TrySwitchItem(1, true);
    EXPECT_EQ(Held().CurrSelectedItemIdx(), 0);
    // The throw itself must still work while the hotbar is locked, as it is what unlocks it here.
    Held().ThrowHeldObj();
    EXPECT_TRUE(hud->IsHotbarEnabled());
}

TEST_F(PlayerHands, SlotsAreChosenOnEveryDeviceAndKeepTheirItemsOverARestart) {
    Give("Parcel");
    const Ref<SceneObject> parcel = Held().GetCurrHeldItem();
    // The controls count slots from 1 and the code from 0, so "Item 3 Select" gives index 2. The
    // parcel stays in slot 0 and is only hidden.
    Driver(*this).Press("Item 3 Select");
    WaitForHands();
    EXPECT_EQ(Held().CurrSelectedItemIdx(), 2);
    EXPECT_FALSE(parcel->IsActive());
    Give("Anvil");
    Driver(*this, Scheme::Touch).Tap("Hotbar Slot 1");
    WaitForHands();
    EXPECT_TRUE(parcel->IsActive());
    // From slot 0 a step to the left wraps round to the last slot, and from there NextItem wraps
    // back to 0.
    Driver(*this, Scheme::Gamepad).Press("Item Change Left");
    EXPECT_EQ(Held().CurrSelectedItemIdx(), Held().maxHandItems - 1);
    EXPECT_EQ(Held().NextItem(), 0);

    SaveAndRestart();
    WaitForHands();
    // The last slot was selected before the restart, but afterwards the parcel from slot 0 is in
    // the hand. Items are compared by their data, because the object handle taken earlier belongs
    // to the game before the restart.
    EXPECT_EQ(Held().GetCurrHeldItemData(), Item("Parcel"));
    EXPECT_EQ(PickablesScript::ItemOf(Held().handItems[2]), Item("Anvil"));
}

TEST_F(PlayerHands, ATriggerIsOutlinedPromptedAndRunOnRelease) {
    Driver driver(*this);
    const Ref<SceneObject> bell = BuildAhead(
        "layer: Interactable, BoxCollider: {size: 0.5}, Outline: {}, GenericInteractEventScript: "
        "{interactionNameStringID: interact-wash-hands, clearInteractionOnInteract: false}");
    const auto trigger = bell->Get<GenericInteractEventScript>();
    int rings = 0;
    // The trigger is passed along with its own listener, and the listener writes to a local of
    // this test.
    trigger->onInteract.Add(trigger, [&] { ++rings; });
    driver.WaitForText("Wash hands");
    EXPECT_TRUE(bell->Get<Outline>()->IsShown());
    // Held for 0.6 s, the key must not ring the bell. Only its release does.
    driver.SetHeld("Interact", true);
    driver.Wait(0.6f);
    EXPECT_EQ(rings, 0);
    driver.SetHeld("Interact", false);
    EXPECT_TRUE(driver.WaitAtMost(0.3f, [&] { return rings == 1; })) << "the release runs it, once: " << rings;

    trigger->canInteractWithHold = true;
    // With holding allowed, the bell rings repeatedly while the key is down: three times for this
    // 0.7 s hold, which with the earlier one makes 4. The release must not add a fifth.
    driver.Hold("Interact", 0.7f);
    driver.Wait(0.3f);
    EXPECT_EQ(rings, 4);

    trigger->levelRequirement = 99;
    driver.Press("Interact");
    // The level requirement stays set, so this press fails on both counts, and the notice about
    // the rank still has to appear.
    trigger->businessRankRequirement = 99;
    // A new use has to wait until the one before is over.
    driver.Wait(0.3f);
    driver.Press("Interact");
    EXPECT_EQ(rings, 4);
    EXPECT_TRUE(Contains(notices, "interaction-level-not-reached"));
    EXPECT_TRUE(Contains(notices, "popup-rank-not-enough"));

    Build("{name: Sign, ToggleF1ObjectActivator: {toggleObjects: ./Board}, children: [{name: Board}]}");
    // F1 hides the outline and the prompt as well as the object listed by the activator, and a
    // second press brings back the prompt and the board.
    driver.Press("F1");
    EXPECT_FALSE(bell->Get<Outline>()->IsShown());
    EXPECT_FALSE(driver.SeesText("Wash hands"));
    EXPECT_FALSE(Find("Sign/Board")->IsActive());
    driver.Press("F1");
    EXPECT_TRUE(driver.SeesText("Wash hands"));
    EXPECT_TRUE(Find("Sign/Board")->IsActive());
}

TEST_F(PlayerHands, AReboundKeyShowsInThePromptAndWorksAfterARestart) {
    Driver driver(*this);
    driver.Press("Menu");
    driver.Tap("Open Settings");
    driver.Tap("ControlsTab");
    driver.Tap("interact/Key");
    // Sent as a raw key, because the settings are waiting for whichever control is to be bound.
    driver.PressControl(Key::U);
    const auto screens = GameUIScreensManager::Instance();
    // Escape is sent only once the screen is at rest. The first one returns to the pause panel and
    // the second closes it, so each step is waited for.
    driver.WaitUntil("the settings are at rest", IsScreenSettled, 3);
    driver.PressControl(Key::Escape);
    driver.WaitUntil(
        "the pause panel is back", [&] { return screens->CurrOpenScreen() == screens->Screen("pausePanel"); }, 3);
    driver.WaitUntil("the pause panel is at rest", IsScreenSettled, 3);
    // Taken before the key is pressed, so that it can notice the closing which that key causes.
    const auto closed = ScreenClosed();
    driver.PressControl(Key::Escape);
    driver.WaitUntil("the pause panel has closed", closed, 3);
    ASSERT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen());

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "at once");
        if (restarted) {
            // The second pass reads the binding from the save. The player has to be put back in
            // the street, as the bell is built relative to where they stand.
            SaveAndRestart();
            StandInTheStreet();
        }
        const auto bell = BuildAhead("layer: Interactable, BoxCollider: {size: 0.5}, GenericInteractEventScript: {}")
                              ->Get<GenericInteractEventScript>();
        int rings = 0;
        bell->onInteract.Add(bell, [&] { ++rings; });
        EXPECT_NE(Find<Text>("Interaction Prompt/Interact Key")->GetText().find("key:U"), std::string::npos);
        // E is tried first and must leave the count at 0, so the single ring afterwards can only
        // come from U.
        driver.PressControl(Key::E);
        EXPECT_EQ(rings, 0);
        driver.PressControl(Key::U);
        EXPECT_EQ(rings, 1);
        // Removed at the end of each pass, so that the next bell does not share its place with an
        // old one.
        Destroy(bell->Object());
    }
}

// The body stands in one trigger's volume while the look goes from one thing to another: the prompt names what the
// look rests on, and the interaction runs that, not the volume. The wall behind keeps the look on something all along.
TEST_F(PlayerHands, ThePromptNamesWhatTheLookRestsOnBeforeAVolumeTheBodyStandsIn) {
    Driver driver(*this);
    // In the order they are built: the thing straight ahead, the volume round the body, and the
    // thing to the side.
    int rings[3] = {};
    const auto build = [&](Vec3 at, std::string_view shape, std::string_view name, int& count) {
        const auto trigger = Build(fmt::format("{{at: [{}, {}, {}], layer: Interactable, BoxCollider: {}, "
                                               "GenericInteractEventScript: {{interactionNameStringID: {}}}}}",
                                               at.x, at.y, at.z, shape, name))
                                 ->Get<GenericInteractEventScript>();
        // Capturing the reference parameter binds to the array element itself, so the listener
        // stays valid after build has returned and for as long as rings exists.
        trigger->onInteract.Add(trigger, [&count] { ++count; });
        Step(2);
    };
    const Vec3 feet(Hub().Position().x, 0, Hub().Position().z);
    const Vec3 second = Ahead(2) + Vec3(0, 0, 1.5f);
    // The wall stands 0.6 m behind the first thing and is 6 m long in z, so it is also behind the
    // second, which is 1.5 m to the side.
    const Vec3 wall = Ahead(2.6f);
    Build(fmt::format("{{at: [{}, {}, {}], BoxCollider: {{size: [0.2, 3, 6]}}}}", wall.x, wall.y, wall.z));
    build(Ahead(2), "{size: 0.4}", "interact-wash-hands", rings[0]);
    driver.WaitForText("Wash hands");
    // Built only after the first prompt is up, so the volume closes round a body whose look
    // already rests on something else.
    build(feet, "{size: [2, 1, 2], center: [0, 0.5, 0], trigger: true}", "broth-table-use", rings[1]);
    build(second, "{size: 0.4}", "cart-assemble", rings[2]);
    driver.LookAt(second);
    driver.WaitForText("Make soup", 1);
    EXPECT_FALSE(driver.SeesText("Cook broth"));
    // Just the looked-at trigger may count this press, although the body is still inside the
    // volume.
    driver.Press("Interact");
    EXPECT_EQ(rings[2], 1);
    EXPECT_EQ(rings[1], 0) << "the volume the body stands in";
    EXPECT_EQ(rings[0], 0);
}

// With the look left where it was, the menu board is offered again once its screen has closed, and opens again. A bell
// whose ring holds the player up as a screen does comes back as well, and a key held down through the end of that hold
// does not ring it a second time as it comes up.
TEST_F(PlayerHands, WhatTheLookStillRestsOnIsOfferedAgainOnceTheScreenItOpenedHasClosed) {
    Driver driver(*this);
    const auto screens = GameUIScreensManager::Instance();
    // The hands come back as a screen closes, and a use waits out the one before, which a screen that pauses holds.
    const auto ready = [&] {
        WaitForHands();
        driver.WaitUntil(
            "the use before is over", [] { return !Hub().playerInteractScript->interactOnCooldown; }, 1);
    };
    driver.Use("Menu Board");
    driver.WaitUntil(
        "the price list is open", [&] { return screens->IsScreenOpen(); }, 2);
    // Has to be taken before the key that closes the screen, as does the waiting for the prompt
    // have to come after it.
    const auto closed = ScreenClosed();
    driver.Press("CloseMenu");
    driver.WaitUntil("the price list has closed", closed, 2);
    // The look has not moved since the board was used, so the prompt must return without a new
    // glance at it.
    driver.WaitForText("Set prices", 1);
    ready();
    driver.Press("Interact");
    EXPECT_TRUE(driver.WaitAtMost(2, [&] { return screens->IsScreenOpen(); })) << "the board opens again";
    driver.Press("CloseMenu");
    driver.WaitUntil("the price list has closed again", closed, 2);

    StandInTheStreet();
    const auto bell = BuildAhead(
                          "layer: Interactable, BoxCollider: {size: 0.5}, GenericInteractEventScript: "
                          "{interactionNameStringID: interact-wash-hands}")
                          ->Get<GenericInteractEventScript>();
    int rings = 0;
    bell->onInteract.Add(bell, [&] {
        ++rings;
        // Has the effect of a screen without opening one, so the test itself decides when the hold
        // ends.
        GameInputManager::Instance()->SetIsInUIPanel(true);
    });
    driver.WaitForText("Wash hands", 1);
    driver.Press("Interact");
    ASSERT_EQ(rings, 1);
    // The key goes down while the panel flag is set and comes up after it is cleared. A release is
    // what normally runs a trigger, so this one has to be recognised as belonging to a press from
    // before.
    driver.SetHeld("Interact", true);
    ready();
    GameInputManager::Instance()->SetIsInUIPanel(false);
    driver.Wait(0.5f);  // the key held a moment after the screen has gone, long enough for a prompt to come back
    driver.SetHeld("Interact", false);
    Step(3);
    EXPECT_EQ(rings, 1) << "the release of the press that ended the screen";
    driver.WaitForText("Wash hands", 1);
    ready();
    // A complete new press has to work again, which shows that the ignored release left nothing
    // blocked.
    driver.Press("Interact");
    EXPECT_EQ(rings, 2);
}

TEST_F(PlayerHands, TheMainClickPunchesUnlessATriggerTakesIt) {
    Driver driver(*this);
    HeardSounds heard;
    // The target only takes punches and has no trigger, so the main click is free to punch it.
    BuildAhead("layer: NPC, BoxCollider: {size: 0.5}, GenericPunchableScript: {}");
    driver.Press("Main Interact Held Pickable");
    WaitForHands();
    EXPECT_EQ(heard.Count("PunchHit"), 1);

    const auto button = BuildAhead(
                            "layer: Interactable, BoxCollider: {size: 0.2}, GenericInteractEventScript: "
                            "{interactWithLeftMouseClick: true}",
                            1)
                            ->Get<GenericInteractEventScript>();
    int presses = 0;
    button->onInteract.Add(button, [&] { ++presses; });
    // A trigger set to the left click does not answer to the Interact action.
    driver.Press("Interact");
    EXPECT_EQ(presses, 0);
    // The same action that punched above now belongs to the trigger: it runs once, and no punch
    // starts.
    driver.Press("Main Interact Held Pickable");
    EXPECT_FALSE(Hub().playerPunchScript->isPunching);
    EXPECT_EQ(presses, 1);
}

TEST_F(PlayerHands, AShortGlanceAwayDoesNotEndADelayedHover) {
    const auto poster = BuildAhead("BoxCollider: {size: 0.5}, GenericHoverableScript: {unhoveredExecuteDelay: 0.5}")
                            ->Get<GenericHoverableScript>();
    // Both events raise one counter, so a quick leave and return that cancelled out would still
    // show as 2. The listeners are added after the poster is built, and the glance away and back
    // must leave the count at 0.
    int changes = 0;
    poster->OnHovered.Add(poster, [&] { ++changes; });
    poster->OnUnhovered.Add(poster, [&] { ++changes; });
    Stand({16, 0, 0}, 0);
    // Away for 0.2 s, less than the delay of 0.5 s, so the return has to cancel the pending end of
    // the hover. The full second that follows would reveal one that was merely late.
    StepSeconds(0.2f);
    StandInTheStreet();
    StepSeconds(1);
    EXPECT_EQ(changes, 0);
    Stand({16, 0, 0}, 0);
    // Now 0.6 s away is past the delay, and the hover ends exactly once.
    StepSeconds(0.6f);
    EXPECT_EQ(changes, 1);
}

TEST_F(PlayerHands, EachSourceHoldsThePlayerUntilItLetsGoAndSpeedModifiersAddUp) {
    Hub().SetPlayerCanMove(false);
    // Repeating the call must not count twice: a single true undoes both. What still holds the
    // player afterwards is the pointer mode taken by "phone".
    Hub().SetPlayerCanMove(false);
    Hub().SetPointerMode(true, "phone");
    Hub().SetPlayerCanMove(true);
    EXPECT_TRUE(Movement().movementDisabled);
    EXPECT_FALSE(World<Input>().IsCursorLocked());
    Hub().SetPointerMode(false, "phone");
    EXPECT_FALSE(Movement().movementDisabled);
    EXPECT_TRUE(World<Input>().IsCursorLocked());

    Hub().AddMoveSpeedModifierPercentage(20, "boots");
    // Percentages are added, not multiplied: 20 + 30 on a speed of 4 gives 4 * 1.5 = 6, where
    // multiplying would give 6.24.
    Hub().AddMoveSpeedModifierPercentage(30, "coffee");
    EXPECT_FLOAT_EQ(Movement().walkSpeed, 6);
    // A second value from the same source replaces its first: -10 + 30 = 20 percent, so 4 * 1.2 =
    // 4.8.
    Hub().AddMoveSpeedModifierPercentage(-10, "boots");
    EXPECT_FLOAT_EQ(Movement().walkSpeed, 4.8f);

    // Close to the ground the body is set down on it, its middle at 0.9, but from 6 m up it stays
    // exactly at the height asked for.
    Hub().TeleportPlayer({16, 1, 0}, {}, true, true);
    EXPECT_NEAR(Hub().Body()->Position().y, 0.9f, 0.05f);
    Hub().TeleportPlayer({16, 6, 0}, {}, true, true);
    EXPECT_EQ(Hub().Body()->Position().y, 6);
}

TEST_F(PlayerHands, TheHandsBobOnlyWhileThePlayerRuns) {
    Animator& hands = *Hub().mainPlayerHandAnimator;
    // Taken before any key is sent, as the position that the hands are measured against while
    // running and must return to.
    const Vec3 rest = hands.Object()->LocalPosition();
    World<Input>().Send(device::Button{Key::LeftShift, true});
    World<Input>().Send(device::Button{Key::W, true});
    EXPECT_TRUE(WaitUntil([&] { return hands.StateName(1) == "Run"; }, 1)) << hands.StateName(1);
    float lowest = 0;
    for (int frame = 0; frame < 40; ++frame, Step()) {
        // Keeps the lowest point over 40 frames, because a bob passes through its resting height
        // and a single sample could miss it.
        lowest = std::min(lowest, hands.Object()->LocalPosition().y - rest.y);
    }
    EXPECT_LT(lowest, -0.01f);

    // Only Shift is let go while W stays down, so the player goes on walking and the hands still
    // have to leave the running state.
    World<Input>().Send(device::Button{Key::LeftShift, false});
    EXPECT_TRUE(WaitUntil([&] { return hands.StateName(1) == "Steady"; }, 1)) << "walking is not running";
    World<Input>().Send(device::Button{Key::W, false});
    StepSeconds(0.5f);
    EXPECT_NEAR(Distance(hands.Object()->LocalPosition(), rest), 0, 0.001f);
}

}  // namespace
}  // namespace pundo
