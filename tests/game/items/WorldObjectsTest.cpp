/*
 * Checks the things in the world that react to people, items and blows: doors, trigger volumes,
 * targets for throwing, breakable objects, storage racks, shop counters and the prompts that name
 * them. Many tests move an object and then step the game, because volumes learn of arrivals and
 * departures from the physics and not from the move itself. Others call a trigger's Execute
 * directly, as a press of the button would. Refusals are read from the notices that the player
 * would see. Where progress has to last, the game is restarted and the same objects are looked at
 * again.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/combat/EnemyTargetInteractable.h"
#include "game/framework/utility/GenericAreaBoundaryScript.h"
#include "game/items/breakables/GenericThrowableSystem.h"
#include "game/items/breakables/ObjectDemolish.h"
#include "game/items/doors/InteractAndAutomaticDoor.h"
#include "game/items/interaction/InteractNameStateOverride.h"
#include "game/items/interaction/InteractableRaycastBaseClass.h"
#include "game/items/interaction/InteractionButtonManager.h"
#include "game/items/interaction/InteractionButtonScript.h"
#include "game/items/interaction/MultipleInteractionTriggerScript.h"
#include "game/items/interaction/kinds/GenericOnTriggerEnterEventScript.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/items/interaction/kinds/OnTriggerPayMoney.h"
#include "game/items/interaction/kinds/OnTriggerShopScript.h"
#include "game/items/storage/GeneralStorageRackManager.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/ItemsTest.h"

namespace pundo {
namespace {

class WorldObjects : public ItemsTest {
protected:
    // The target is looked up again for each blow, so nothing is held on to between blows that
    // change it.
    void Strike(std::string_view name, int damage, int times = 1) {
        for (int i = 0; i < times; ++i) Find<TargetInteractablePickableBaseClass>(name)->Interacted({damage});
    }

    // The body is kinematic, so it stays where a test puts it, and its capsule is what the volumes
    // notice. The flags decide which doors it may open. Doubled braces come out of the formatting
    // as single ones.
    Ref<SceneObject> BuildPerson(std::string_view flags = "CanOpenDoor") {
        return Build(fmt::format(R"(
name: Person
layer: NPC
at: [9, 0, 0]
CapsuleCollider: {{radius: 0.3, height: 1.7, center: [0, 0.85, 0]}}
RigidBody: {{kinematic: true}}
EntityEnumFlag: {}
)",
                                 flags));
    }

    // The three steps give the physics time to report the leaving of one place and the arrival at
    // the other.
    void Move(Ref<SceneObject> object, Vec3 to) {
        object->SetPosition(to);
        Step(3);
    }

    // A person is built at the second of these places, clear of the door, so that nobody is in the
    // doorway until a test moves them there.
    const Vec3 doorway{0, 0, 1}, away{9, 0, 0};
};

TEST_F(WorldObjects, ADoorStaysOpenForTheLastPersonAndRepeatsAMissedOrder) {
    StartGame({.scene = "Bare Yard"});
    const auto door = Build<InteractAndAutomaticDoor>("{name: Door, template: Items/Doors/Hinged}");
    const auto handle = door->GetInChildren<OnTriggerInteractDoor>();
    // The cat has a body like the others but not the flag for doors, so the door has to stay shut
    // for it.
    const auto first = BuildPerson(), second = BuildPerson(), cat = BuildPerson("Trash");
    Step(2);

    Move(cat, doorway);
    EXPECT_FALSE(door->IsOpen());
    Move(first, doorway);
    Move(second, doorway);
    Move(first, away);
    // The second person still stands in the doorway, so the door is open after the handle is used,
    // and the handle offers closing.
    handle->Execute();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(handle->interactionNameStringID, "door-close");

    // This person is destroyed inside the volume and never walks out. The door must not go on
    // counting them, or it would still be open after the day change.
    Destroy(second);
    Step();
    door->OnDayChangeListener();
    Step(2);
    EXPECT_FALSE(door->IsOpen());

    // Playing the state directly sets the picture at odds with the door, which holds itself shut.
    // The door has to notice this and repeat its order within the time given.
    door->Get<Animator>()->Play("Open");
    StepSeconds(3.2f);
    EXPECT_EQ(door->Get<Animator>()->StateName(), "Closed");

    // A locked door answers the handle with a notice and does not move.
    door->canInteract = false;
    handle->Execute();
    EXPECT_FALSE(door->IsOpen());
    EXPECT_EQ(notices, std::vector<std::string>{"door-locked"});
}

TEST_F(WorldObjects, ADoorWaitsForItsQuestAndForItsKindOfPerson) {
    StartGame({.scene = "Bare Yard"});
    const auto door = Build<DoorScript>(R"(
template: Items/Doors/Swinging
DoorScript: {questIDToUnlockDoor: key-quest}
./Volume: {OnAutomaticDoor: {triggerType: StaffOnly}}
)");
    // The cook has the staff flag and the guest the ordinary one, so the guest shows that an
    // unlocked door still goes by the kind of person.
    const auto cook = BuildPerson("CanOpenDoorStaffOnly"), guest = BuildPerson();
    Step(2);
    // The cook comes and goes before the quest is done. That visit must leave nothing behind that
    // opens the door once the quest completes.
    Move(cook, doorway);
    Move(cook, away);
    door->QuestCompletedListener("key-quest");
    Move(guest, doorway);
    EXPECT_FALSE(door->IsOpen());
    Move(cook, doorway);
    EXPECT_TRUE(door->IsOpen());
}

TEST_F(WorldObjects, AVolumeTakesAFreeItemOnceAndNeverOneInTheHand) {
    StartGame({.scene = "Bare Yard"});
    int taken = 0;
    // Two equal bins stand in the same place, so the loose bottle is in both at once. It still has
    // to be counted by one of them alone.
    for (int twice = 0; twice < 2; ++twice) {
        const auto bin = Build<GenericOnTriggerEnterEventScript>(R"(
name: Bin
layer: Zone
BoxCollider: {size: 2, trigger: true}
GenericOnTriggerEnterEventScript: {triggerType: BuildItem, buildItem: empty-bottle}
)");
        bin->onCorrectBuildItem.Add(Unowned([&] { ++taken; }));
    }
    Step(2);
    const auto loose = PlacedObjectStorage::Spawn(*Item("empty-bottle"), {0.5f, 0, 0});
    const auto wrong = PlacedObjectStorage::Spawn(*Item("clay-teapot"), {-0.5f, 0, 0});
    const auto held = PlacedObjectStorage::Spawn(*Item("empty-bottle"), {0, 0, 0.5f});
    held->Get<PickablesScript>()->PrepareForHand();
    Step(3);
    // The collider is handed over directly, so the bin itself has to refuse an item in the hand,
    // even when it is of the right kind.
    Find<GenericOnTriggerEnterEventScript>("Bin")->Execute(held->Get<Collider>());
    Step();

    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(wrong && held);
}

TEST_F(WorldObjects, AThrowableTargetCountsWhatItWantsAndSparesWhatMustNotBeDestroyed) {
    int thrown = 0, loaded = 0;
    // Built in a function because the basket is not part of the scene and has to be made again
    // after the restart. The two steps let it load its progress before anything is thrown.
    const auto buildTarget = [&] {
        const auto target = Build<GenericThrowableSystem>(R"(
name: Basket
layer: Zone
at: [3, 0, 3]
BoxCollider: {size: 2, trigger: true}
GenericThrowableSystem: {throwableID: yard-basket, requiredItems: [[empty-bottle, 2], [clay-teapot, 1], [sample-keepsake, 0]], popupNotRequiredItem: old-garage-only-bottles}
)");
        target->OnThrownComplete.Add(Unowned([&] { ++thrown; }));
        target->OnLoadedThrownComplete.Add(Unowned([&] { ++loaded; }));
        Step(2);
    };
    // The result turns false if the basket destroyed the item, so a test can tell what was taken
    // from what was spared.
    const auto throwIn = [&](std::string_view id) {
        const auto item = PlacedObjectStorage::Spawn(*Item(id), {3, 0.2f, 3});
        Step(3);
        return item;
    };
    StartGame({.scene = "Bare Yard"});
    buildTarget();
    EXPECT_EQ(loaded, 0);

    EXPECT_FALSE(throwIn("empty-bottle"));
    EXPECT_FALSE(throwIn("empty-bottle"));
    // Both bottles are in, but the teapot is still wanted, so nothing is complete yet.
    EXPECT_EQ(thrown, 0);
    // The keepsake is on the list with 0 wanted, and the box is not on it at all. Both survive,
    // but the single notice is for an item that is not required.
    const auto keepsake = throwIn("sample-keepsake");
    const auto box = throwIn("sample-box");
    EXPECT_TRUE(keepsake && box);
    EXPECT_EQ(notices, std::vector<std::string>{"old-garage-only-bottles"});
    EXPECT_FALSE(throwIn("clay-teapot"));
    EXPECT_EQ(thrown, 1);
    // Once satisfied it goes on taking what it wants, and says so each time.
    EXPECT_FALSE(throwIn("empty-bottle"));
    EXPECT_EQ(thrown, 2);
    // The counts follow the order of the required items. Bottles go past the 2 that were wanted,
    // to 3, and the spared keepsake stays at 0.
    EXPECT_EQ(Save().LoadGenericThrowableSystem("yard-basket"), (std::vector<int>{3, 1, 0}));

    SaveAndRestart();
    // Reset so that the rebuilt basket is judged by itself: progress that was complete in the save
    // is told through the loaded event, and the thrown one stays silent.
    thrown = 0;
    buildTarget();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(thrown, 0);
}

TEST_F(WorldObjects, AVolumeReportsTheExitOfAnItemThatIsPickedUpInsideIt) {
    StartGame({.scene = "Bare Yard"});
    Build(
        "{name: Zone, layer: Zone, BoxCollider: {size: 2, trigger: true}, TriggerExitRelay: {event: "
        "SceneObject.SetActive false}}");
    const auto bottle = PlacedObjectStorage::Spawn(*Item("empty-bottle"), {});
    Step(3);
    // The bottle is already in the hand when it leaves. The zone still has to report the exit,
    // which is seen by the zone switching itself off.
    bottle->Get<PickablesScript>()->PrepareForHand();
    Move(bottle, away);
    EXPECT_FALSE(Find("Zone")->IsActive());
}

TEST_F(WorldObjects, AVolumesHoursMayWrapPastMidnight) {
    StartGame({.scene = "Bare Yard"});
    const auto volume = Build<GenericOnTriggerEnterEventScript>(R"(
name: Haunt
BoxCollider: {trigger: true}
GenericOnTriggerEnterEventScript: {isAvailableAllTheTime: false, timeStartAvailable: 22, timeStopAvailable: 6}
)");
    Step();
    // With a start of 22 and a stop of 6 the volume is on at 22, 23 and 5. The starting hour
    // belongs to the span and the stopping hour does not, so 6 is off.
    for (const auto& [hour, on] : {std::pair{23, true}, {12, false}, {5, true}, {6, false}, {22, true}}) {
        volume->CheckTime(static_cast<float>(hour));
        EXPECT_EQ(volume->Get<Collider>()->IsEnabled(), on) << hour;
    }
}

TEST_F(WorldObjects, APaymentIsAShareAndAFixedPartAndThePromptFollowsTheBalance) {
    StartGame({.money = 1000, .scene = "Bare Yard"});
    const auto toll = Build<OnTriggerPayMoney>(
        "{name: Toll, OnTriggerPayMoney: {interactionNameStringID: give-alms, isPercentage: true, "
        "payPercentage: 0.5, payNeeded: 100, levelRequirement: 3}}");
    const auto prompt = Build<InteractionButtonScript>(
        "{name: Prompt, template: Items/Screen/Prompt, active: true, InteractionButtonScript: {isShowMoney: true}}");
    prompt->ShowTrigger(*toll);
    // Half of 1000 plus the fixed 100 makes 600, which leaves 400. The prompt was shown before the
    // payment, so its balance has to follow the change while it is open.
    toll->Execute();

    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(Find<Text>("Price/Label")->GetText(), "500");
    EXPECT_EQ(Find<Text>("Balance/Label")->GetText(), "400");
    EXPECT_EQ(Find<Text>("Level/Label")->GetText(), "Lv. 3");
    EXPECT_FALSE(Find("Rank")->IsActive());

    // The share is now half of 400, and 200 + 201 = 401 is one more than there is. The payment is
    // refused whole, with a notice and no money taken.
    toll->payNeeded = 201;
    toll->Execute();
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(notices, std::vector<std::string>{"pay-interaction-not-enough-money"});
}

// What is in reach can change several times in one frame, as when the look leaves an object with many uses: the
// prompt begins to close, opens again and closes, and the last of these holds.
TEST_F(WorldObjects, ThePromptFollowsTheLastOfQuickChanges) {
    StartGame({.scene = "Bare Yard"});
    const auto prompt = Build<InteractionButtonScript>("{name: Prompt, template: Items/Screen/Prompt}");
    prompt->Open();
    StepSeconds(1);
    // No step runs between these three calls, so they fall into one frame, and the prompt gets its
    // time to settle only afterwards.
    prompt->Close();
    prompt->Open();
    prompt->Close();
    StepSeconds(1);
    EXPECT_FALSE(prompt->Object()->IsActive()) << "nothing is in reach";
    // The same the other way round: a closing in the middle must not switch off a prompt that was
    // opened last.
    prompt->Open();
    prompt->Close();
    prompt->Open();
    StepSeconds(1);
    EXPECT_TRUE(prompt->Object()->IsActive());
}

TEST_F(WorldObjects, TheOldGaragesObjectsBreakInStagesAndAreRemembered) {
    StartGame();
    WaitForGroundItems();
    // Eight blows tear the shutter and the ninth brings it down, so it passes through a middle
    // stage that can be seen.
    Strike("Shutter", 1, 8);
    EXPECT_TRUE(Find("Shutter/Torn")->IsActive());
    Strike("Shutter", 1);

    // A blow of 4 is too weak for the wall and brings a notice. The three blows of 5 after it do
    // count, and leave the wall half broken.
    Strike("Cracked Wall", 4);
    EXPECT_EQ(notices, std::vector<std::string>{"popup-bat-level-not-met"});
    Strike("Cracked Wall", 5, 3);

    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> bottle = OnTheGround("empty-bottle").at(0)->Object();
        // The bottle has to be free to fall, as it is let go 1.2 above the bank and must drop into
        // it. The bank has taken it once the reference turns false.
        bottle->Get<RigidBody>()->SetKinematic(false);
        bottle->SetPosition(Find("Bottle Bank")->Position() + kUp * 1.2f);
        EXPECT_TRUE(WaitUntil([&] { return !bottle; }, 2));
    }
    Strike("Old Crate", 25, 4);
    StepSeconds(1);

    // This one saves by itself, reward and all.
    Strike("Old Jar", 1, 2);
    // What is checked from here on has to come out of the save that breaking the jar made.
    RestartGame();
    WaitForGroundItems();

    EXPECT_EQ(Money(), 10000);
    EXPECT_EQ(Count(OnTheGround("clay-teapot")), 1);
    EXPECT_EQ(Count(OnTheGround("empty-bottle")), 1);
    EXPECT_FALSE(Find("Old Jar")->IsActive() || Find("Old Crate")->IsActive());
    EXPECT_FALSE(Find<Collider>("Shutter")->IsEnabled());
    EXPECT_TRUE(Find("Shutter/Down")->IsActive() && Find("Cracked Wall/Half")->IsActive());
    EXPECT_TRUE(Find("Bottle Prize")->IsActive());
    // The wall goes on from the stage it had reached: three more blows are enough to uncover the
    // parcel, so the earlier ones were remembered.
    Strike("Cracked Wall", 5, 3);
    EXPECT_TRUE(Find("Wall Parcel")->IsActive());
}

TEST_F(WorldObjects, WhatReactsToTheHandFollowsWhatItHolds) {
    StartGame();
    WaitForGroundItems();
    const auto racks = GeneralStorageRackManager::Existing();
    const auto rack = racks->GetEmptyRack(false);
    const auto put = rack->GetInChildren<OnTriggerGiveItem>();
    const Ref<PickupPlaceScript> hands = PlayerScript::Existing()->pickupScript;

    // A bottle is of no use to the rack but is what the bank wants, so the bank's arrow shows and
    // the rack offers nothing.
    Hold("empty-bottle");
    EXPECT_FALSE(put->IsOffered() || Find("Put/Hint")->IsActive());
    EXPECT_TRUE(Find("Bottle Bank/Arrow")->IsActive());
    EXPECT_FALSE(Find("SideTable/Hint")->IsActive());
    // The hint on the table and the lines of the grid depend on the mode as well as on the hand,
    // so they appear only after these two calls.
    hands->TryToggleBuildMode();
    hands->ToggleGridPlaceMode();
    EXPECT_TRUE(Find("SideTable/Hint")->IsActive() && Find("Placement Grid/Lines")->IsActive());

    Hold("sample-keepsake");
    EXPECT_FALSE(Find("Bottle Bank/Arrow")->IsActive() || Find("Placement Grid/Lines")->IsActive());
    EXPECT_TRUE(put->Object()->FindChild("Hint")->IsActive());
    // The hint shows for the keepsake, yet the rack refuses it when asked to store it. The item
    // has to stay in the hand, or it would be lost between the two.
    put->Execute();
    EXPECT_TRUE(rack->IsEmpty() && hands->GetCurrHeldItem());
    EXPECT_EQ(notices, std::vector<std::string>{"rack-cant-store-item"});

    // While a member of staff is busy with the rack, the player's trigger for putting things there
    // is switched off.
    rack->StaffStartTakingItem();
    EXPECT_FALSE(put->Object()->IsActive());
    rack->StaffDonePutItem(Hold("sample-box", SampleBox::Holding(3)));
    EXPECT_EQ(racks->Save().at(0).properties, SampleBox::Holding(3));
    // With the first rack filled, the search for an empty one goes on to the next in the list.
    // Once the staff have taken the box, the first rack is found again.
    EXPECT_EQ(racks->GetEmptyRack(false), racks->storageRackList.at(1));
    rack->StaffDoneTakingItem();
    EXPECT_EQ(racks->GetEmptyRack(false), rack);
}

TEST_F(WorldObjects, AStaffMemberIsSentToTheFirstRackInUseWithStockOfAWantedIngredient) {
    StartGame();
    WaitForGroundItems();
    const auto racks = GeneralStorageRackManager::Existing();
    const auto& list = racks->storageRackList;
    // The result is used without a test, so the scene has to hold at least one rack that is
    // switched off.
    const auto locked = *FindIf(list, [](const auto& rack) { return !rack->Object()->IsActive(); });
    ASSERT_TRUE(list.at(0)->Object()->IsActive() && list.at(1)->Object()->IsActive());
    // The first rack holds something that no one asks for, the second a wanted stock, and the
    // locked one the other wanted stock. A search for both therefore has to skip the first and
    // stop at the second.
    list.at(0)->Load({"sample-box", SampleBox::Holding(4)});
    list.at(1)->Load({"stock-pundo", ""});
    locked->Load({"stock-sohun", ""});
    const std::vector<Ref<BuildItem>> both{Item("ingredient-pundo"), Item("ingredient-sohun")};

    EXPECT_EQ(racks->GetStorageRackIngredientStock(both), list.at(1));
    // The sole stock of this ingredient is in the locked rack, which does not count while it is
    // out of use. An empty list of wishes finds no rack either.
    EXPECT_FALSE(racks->GetStorageRackIngredientStock({Item("ingredient-sohun")}));
    EXPECT_FALSE(racks->GetStorageRackIngredientStock({}));
    // The storage room is unlocked.
    for (Ref<SceneObject> object = locked->Object(); object; object = object->Parent()) object->SetActive(true);
    EXPECT_EQ(racks->GetStorageRackIngredientStock({Item("ingredient-sohun")}), locked);
    // Taking the stock empties the second rack, so the same question now leads to the one that was
    // unlocked.
    list.at(1)->StaffDoneTakingItem();
    EXPECT_EQ(racks->GetStorageRackIngredientStock(both), locked);
}

TEST_F(WorldObjects, ClearingTheSmallStallTakesOnlyWhatLiesOnItsGround) {
    StartGame();
    WaitForGroundItems();
    const auto inside = PlacedObjectStorage::Spawn(*Item("empty-bottle"), {0, 0, 10});
    const auto outside = PlacedObjectStorage::Spawn(*Item("empty-bottle"), {10, 0, 10});
    // The teapot is in the hand and not on the ground, so the clearing must pass it over.
    const auto held = Hold("clay-teapot");
    Step(2);
    Store().DestroyAllPickableInAreaKecil();
    Step();
    EXPECT_FALSE(inside);
    EXPECT_TRUE(outside && held);
    const auto area = Find<GenericAreaBoundaryScript>("Small Stall Area");
    // Looks at all that is left on the ground, so the scene's own things in the area are covered
    // as well as the bottle spawned here.
    EXPECT_TRUE(std::ranges::none_of(Store().GroundItems(),
                                     [&](const auto& item) { return area->IsWithinBoundary(item->Position()); }));
}

TEST_F(WorldObjects, AShopCounterExplainsItselfOnceBeforeItOpensTheShop) {
    StartGame();
    // The screen below is refused during loading, so the start has to be over before the counter
    // is used.
    StepSeconds(0.5f);
    HeardSounds heard;
    const auto shop = StandInScreen("{id: lootboxScreen, pauses: true, sound: Open Exclusive, refusedWhen: Loading}");
    const auto counter = Build<OnTriggerShopScript>(
        "OnTriggerShopScript: {storeData: Shops/Stores/phone-shop-crates, oneTimePopupTypeEnum: TokoEksklusif}");
    const auto window = UIUtilityManager::Instance()->popUpWindow->Object();

    counter->Execute();
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(heard.Count("Open Exclusive"), 0);
    Driver(*this).Tap(window->FindDescendant("Yes"));
    StepSeconds(0.5f);
    EXPECT_EQ(heard.Count("Open Exclusive"), 1);
    EXPECT_EQ(GameUIScreensManager::Instance()->CurrOpenScreen(), shop);
    // The screen is closed so that the second use of the counter has to open it again, this time
    // without the explanation in front.
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();

    counter->Execute();
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(heard.Count("Open Exclusive"), 2);

    // A tip that only waits in the collection opens nothing, as it calls neither way on.
    Build<OnTriggerShopScript>(
        "OnTriggerShopScript: {storeData: Shops/Stores/phone-shop-crates, oneTimePopupTypeEnum: TokoBekas}")
        ->Execute();
    Step();
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(heard.Count("Open Exclusive"), 2);
}

TEST_F(WorldObjects, ALookedAtNameIsColouredByWhatItOffers) {
    StartGame({.scene = "Bare Yard"});
    // The same name is built once for each kind of interaction, so a difference in colour can come
    // only from the kind.
    for (const auto& [type, hex] : std::vector<std::pair<std::string, std::string>>{
             {"InteractNPC", "#AAFFF3"}, {"Purchase", "#94FF86"}, {"InteractItem", "#FFA5C7"}}) {
        const auto named = Build<InteractableRaycastBaseClass>(
            fmt::format("InteractableRaycastBaseClass: {{interactionNameEn: Seller, typeInteraction: {}}}", type));
        EXPECT_EQ(named->itemNameTextColor(), Color::FromHex(hex).value()) << type;
    }
}

TEST_F(WorldObjects, AGroupOffersItsActiveTriggersAndAnOptionButtonRunsOne) {
    StartGame();
    StepSeconds(0.5f);
    const auto group = Build<MultipleInteractionTriggerScript>(R"(
- name: Group
  MultipleInteractionTriggerScript: {interactionTriggerList: ./*}
  children:
    - {name: Hidden, active: false, GenericInteractEventScript: {}}
    - {name: Probe, OnTriggerTesting: door-open, InteractNameStateOverride: {targetTrigger: ., overrideStringId: door-close}}
- name: Options
  InteractionButtonManager: {buttonWithSounds: ./*}
  children: [{name: Option, template: Items/Screen/Prompt, Button: {}}]
)");
    // Of the two triggers the hidden one is left out. The check stops the test if the count is
    // wrong, as the next line reads the first entry.
    ASSERT_EQ(Count(group->GetActiveTriggers()), 1);
    const auto probe = group->GetActiveTriggers()[0];
    probe->Get<InteractNameStateOverride>()->OverrideName();
    // The option takes the name that holds at this moment. Resetting the trigger afterwards gives
    // it back its own name but leaves the button reading "Close".
    InteractionButtonManager::Existing()->SetInterationButton(probe);
    probe->Get<InteractNameStateOverride>()->ResetName();
    EXPECT_EQ(Find<Text>("Option/Name")->GetText(), "Close");
    EXPECT_EQ(probe->interactionNameStringID, "door-open");
    Find<InteractionButtonScript>("Options/Option")->SetInteractionName("door-open");
    EXPECT_EQ(Find<Text>("Option/Name")->GetText(), "Open") << "an option can be named afresh";

    // A click runs the trigger behind the option, seen in the log, and takes the option off the
    // screen.
    Find<Button>("Options/Option")->Click();
    EXPECT_TRUE(Contains(Logged(), "TESTING ON TRIGGER INTERACTION"));
    EXPECT_FALSE(Find("Options/Option")->IsActive());
}

}  // namespace
}  // namespace pundo
