/*
 * Runs a staff member that tops up the cart's ingredients and clears delivered crates into storage
 * racks, as a state machine advanced once per frame. CheckAll picks a job from idle: a rack or
 * crate holding something the cart lacks, else any stock crate. Picked items join heldItemsList,
 * and GoOnWithHeldItem sends the front one to the cart or a rack until the list is empty. Rack
 * work is a handshake: the timed states notify the rack, and DoneTakingRack or DonePutItemRack
 * moves the job on. storageRackTarget and deliveryOrderTarget hold the current goal, which the
 * Cancel methods can change mid-walk.
 */
#include "game/staff/kinds/RestockerStaff.h"

#include "engine/core/Lists.h"
#include "engine/physics/RigidBody.h"
#include "game/customers/presentation/NPCAnimationEvent.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/devices/delivery/DeliveryOrder.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/storage/GeneralStorageRackManager.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/IngredientStock.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedMarkers.h"

namespace pundo {
namespace {

// Pose variant passed along when it walks or works with something in its hands; the walks to a
// crate or a rack pass 0 when the hands are empty.
constexpr int kCarryVariant = 1;

Ref<PundoAssemblingSystem> Station() {
    const auto kitchen = PundoSystem::Existing();
    return kitchen ? kitchen->assemblingSystem : nullptr;
}

// The list is empty both when nothing needs topping up and when there is no kitchen, so callers
// treat the two cases alike.
std::vector<Ref<BuildItem>> NeededIngredients() {
    const auto station = Station();
    return station ? station->AnyIngredientNotMaxedStock() : std::vector<Ref<BuildItem>>();
}

Ref<GeneralStorageRackScript> EmptyRack() {
    const auto racks = GeneralStorageRackManager::Existing();
    return racks ? racks->GetEmptyRack(true) : nullptr;
}

Ref<GeneralStorageRackScript> RackWith(const std::vector<Ref<BuildItem>>& ingredients) {
    const auto racks = GeneralStorageRackManager::Existing();
    return racks ? racks->GetStorageRackIngredientStock(ingredients) : nullptr;
}

// Null is a valid answer, also given when there is no delivery system; SetOffTo turns it into
// false.
DeliveryOrderPtr CrateWith(const std::vector<Ref<BuildItem>>& ingredients) {
    const auto deliveries = DeliverySystem::Existing();
    return deliveries ? deliveries->GetSpawnStockCrate(ingredients) : nullptr;
}

DeliveryOrderPtr AnyStockCrate() {
    const auto deliveries = DeliverySystem::Existing();
    return deliveries ? deliveries->GetAnySpawnedStockCrate() : nullptr;
}

}  // namespace

void RestockerStaff::Describe(Type<RestockerStaff>& type) {
    using Self = RestockerStaff;
    type.Base<BusinessStaffBaseClass>();
    // GiveSpecialUpgradeItem reads this item's ID without a null test, so it relies on the field
    // being required.
    type.Field("specialUpgradeItem", &Self::specialUpgradeItem).Required();
    type.Field("activeAfterGivenSpecialUpgradeItem", &Self::activeAfterGivenSpecialUpgradeItem);
    type.Field("restockGerobakPos", &Self::restockGerobakPos).Required();
    type.Field("heldItemParent", &Self::heldItemParent).Required();
    type.Operation("GiveSpecialUpgradeItem", &Self::GiveSpecialUpgradeItem);
    type.Operation("Slipped", &Self::Slipped);
}

// Slipped uses this list to decide whether a fall can happen, and OnStandUpAnimDone then returns
// to the same state. A state belongs here only if its enter handler can start the walk anew.
bool RestockerStaff::isNPCWalking() const {
    const Phase now = CurrentState();
    return now == Phase::WalkToDelivCrate || now == Phase::WalkToRack || now == Phase::WalkToGerobak ||
           now == Phase::WalkBackToRack || now == Phase::WalkToIdle;
}

void RestockerStaff::OnFrame() {
    if (fsm.StateInitialized) fsm.Update();
}

void RestockerStaff::InitFSM() {
    BusinessStaffBaseClass::InitFSM();
    // A repeated call stops here: exchange hands back the old flag and sets it in one step, so the
    // states are registered once and the current one is not disturbed.
    if (std::exchange(fsmBuilt, true)) return;
    using Self = RestockerStaff;
    // A state without handlers just holds; WaitRack, for one, does nothing per frame and relies on
    // NotifyEmptyRack. The three states with a work pose share InteractingExit, so the pose ends
    // whichever way they are left.
    fsm.Initialize(
        this, {
                  {Phase::Idle},
                  {Phase::WalkToDelivCrate, &Self::WalkToDelivCrateEnter, &Self::WalkToDelivCrateUpdate},
                  {Phase::WalkToRack, &Self::WalkToRackEnter, &Self::WalkToRackUpdate},
                  {Phase::TakingRack, &Self::TakingRackEnter, &Self::TakingRackUpdate, &Self::InteractingExit},
                  {Phase::WalkToGerobak, &Self::WalkToGerobakEnter, &Self::WalkToGerobakUpdate},
                  {Phase::RestockingGerobak, &Self::RestockingGerobakEnter, &Self::RestockingGerobakUpdate,
                   &Self::InteractingExit},
                  {Phase::WalkBackToRack, &Self::WalkBackToRackEnter, &Self::WalkBackToRackUpdate},
                  {Phase::WaitRack},
                  {Phase::PuttingBackToRack, &Self::PuttingBackEnter, &Self::PuttingBackUpdate, &Self::InteractingExit},
                  {Phase::WalkToIdle, &Self::WalkToIdleEnter, &Self::WalkToIdleUpdate},
                  {Phase::OffMap},
                  {Phase::Demo, &Self::DemoEnter, nullptr, &Self::DemoExit},
                  {Phase::Slipped, &Self::SlippedEnter},
              });
}

void RestockerStaff::PlaceForTheDay() {
    PlaceAtSpot(fsm, 0);
    // The search for work is put off until the game is initialized, because it asks the kitchen,
    // the racks and the deliveries. A negative staffRemainingDur queues no search.
    if (staffRemainingDur >= 0) GameManager::WaitUntilInitialize({this, [this] { CheckAll(); }});
}

void RestockerStaff::Init() {
    BusinessStaffBaseClass::Init();
    PlaceForTheDay();
    // The null test comes first, so without an animation event component the flag stays false and
    // a later Init can still subscribe. Once set, the flag keeps the callback from being added
    // twice.
    if (_animEvent && !std::exchange(listensForStandUp, true)) {
        if (AnimEventData* standUp = _animEvent->GetAnimEventData("on-stand-up")) {
            standUp->callback.Add(this, &RestockerStaff::OnStandUpAnimDone);
        }
    }
    // The gift is kept as a saved marker, so the objects that depend on it are set from there on
    // each Init.
    activeAfterGivenSpecialUpgradeItem.ActivateDeactivateObjects(SavedMarkers::Has(kItemGivenMarker));
}

void RestockerStaff::RecalculateBasicUpgradeStat() {
    BusinessStaffBaseClass::RecalculateBasicUpgradeStat();
    const StaffBasicUpgradeContainer* level = GetCurrUpgrade();
    if (!level) return;
    // The multiplier is a percentage and the pace a divisor, so it has to be above 0. At 200 the
    // pace is 2, and taking from a rack drops from 2 seconds to 1 before the division by
    // STAFF_SPEED_BONUS.
    const float pace = level->statValueMultiplier / 100;
    takingRackDur = TAKING_RACK_DUR / pace / STAFF_SPEED_BONUS;
    restockGerobakDur = RESTOCK_PRINTING_DUR / pace / STAFF_SPEED_BONUS;
    puttingBackRackDur = PUTTING_BACK_RACK_DUR / pace / STAFF_SPEED_BONUS;
}

void RestockerStaff::LeaveDemo() {
    if (CurrentState() == Phase::Demo) BackToIdleAndCheck();
}

// Carried items stay carried into the next day, and are taken up again in the morning.
void RestockerStaff::StartShift() {
    BusinessStaffBaseClass::StartShift();
    PlaceForTheDay();
    // With nothing carried over, the check queued by PlaceForTheDay is enough.
    if (heldItemsList.empty() || CurrentState() != Phase::Idle) return;
    SetHeldItemPos();
    GameManager::WaitUntilInitialize({this, [this] {
                                          // The state is tested again because the CheckAll queued
                                          // earlier may have sent it off by the time this runs; a
                                          // second order would then break into that walk.
                                          if (CurrentState() == Phase::Idle && HeldItem()) GoOnWithHeldItem(nullptr);
                                      }});
}

// The rack it was heading for or working at is let go, so that the player can use it overnight.
void RestockerStaff::EndShift() {
    BusinessStaffBaseClass::EndShift();
    SendOffTheMap(fsm);
    // The release has to come before the pointer is cleared, since the pointer is what leads to
    // the rack. heldItemsList is not touched, which is what lets StartShift resume with it.
    if (storageRackTarget) storageRackTarget->ReleaseStaff(this);
    storageRackTarget = nullptr;
    deliveryOrderTarget = nullptr;
}

void RestockerStaff::ToggleIsResting() {
    BusinessStaffBaseClass::ToggleIsResting();
    // A member at its spot changes pose at once; one still walking there gets the right pose from
    // WalkToIdleUpdate on arrival.
    if (CurrentState() == Phase::Idle) {
        if (isResting) {
            PlaySeated();
        } else {
            PlayStanding(false, 0);
        }
    }
    // Ending a rest looks for work straight away. Starting one does not break off a job here; it
    // makes CheckAll refuse the next.
    if ((CurrentState() == Phase::Idle || CurrentState() == Phase::WalkToIdle) && !isResting) CheckAll();
}

bool RestockerStaff::CanStartWork() const {
    return !isResting && (CurrentState() == Phase::Idle || CurrentState() == Phase::WalkToIdle);
}

bool RestockerStaff::CheckAll() {
    if (isResting) return false;
    // The cart has priority: once CheckGerobak has set off, the second search is skipped, which
    // matters because it would replace the state just chosen.
    return CheckGerobak() || CheckPickableToStorage();
}

bool RestockerStaff::CheckGerobak() {
    if (!CanStartWork()) return false;
    const std::vector<Ref<BuildItem>> needed = NeededIngredients();
    return !needed.empty() && SetOffFor(needed);
}

bool RestockerStaff::CheckPickableToStorage() {
    return CanStartWork() && SetOffTo(AnyStockCrate());
}

bool RestockerStaff::FetchMore() {
    // With 2 items in hand an upgraded member may still fetch a third; with 3 it goes on to
    // deliver.
    if (!isUpgraded || HeldCount() >= UPGRADED_MAX_HELD_ITEMS) return false;
    std::vector<Ref<BuildItem>> needed = NeededIngredients();
    // What is already carried counts as on its way: if the cart needs A and B and A is in hand,
    // the search is for B alone.
    for (const Ref<SceneObject>& held : heldItemsList) {
        if (const auto stock = held->Get<IngredientStock>()) RemoveFirst(needed, stock->ingredient);
    }
    // CanStartWork is not asked, since this runs in the middle of a job, where the state is
    // neither Idle nor WalkToIdle.
    return (!needed.empty() && SetOffFor(needed)) || SetOffTo(AnyStockCrate());
}

// To a rack that holds one of them, which he reserves, else to a crate that does.
bool RestockerStaff::SetOffFor(const std::vector<Ref<BuildItem>>& needed) {
    if (const auto rack = RackWith(needed)) {
        storageRackTarget = rack;
        Reserve(rack);
        fsm.ChangeState(Phase::WalkToRack);
        return true;
    }
    return SetOffTo(CrateWith(needed));
}

bool RestockerStaff::SetOffTo(DeliveryOrderPtr crate) {
    if (!crate) return false;
    // Unlike a rack, a crate is not reserved. If it disappears during the walk, CancelWalkCrate or
    // the null tests in the walk handlers end the trip.
    deliveryOrderTarget = crate;
    fsm.ChangeState(Phase::WalkToDelivCrate);
    return true;
}

// To the cart while the cart wants it, else to the given rack, or to an empty one. With no rack at all to take it,
// the item is kept and the restocker goes back to idle.
void RestockerStaff::GoOnWithHeldItem(Ref<GeneralStorageRackScript> rack) {
    const Ref<SceneObject> held = HeldItem();
    const auto stock = held ? held->Get<IngredientStock>() : nullptr;
    const auto station = Station();
    // An item without IngredientStock fails this test, as does a missing station, and the item is
    // then treated as something to store.
    if (stock && station && !station->IsIngredientMaxedStock(stock->ingredient)) {
        return fsm.ChangeState(Phase::WalkToGerobak);
    }
    if (!rack) rack = EmptyRack();
    if (!rack) return fsm.ChangeState(Phase::WalkToIdle);
    // The old claim is dropped only when the rack really changes; for the same rack, the Reserve
    // below simply sets it again.
    if (rack != storageRackTarget && storageRackTarget) Unreserve(storageRackTarget);
    storageRackTarget = rack;
    Reserve(rack);
    fsm.ChangeState(Phase::WalkBackToRack);
}

void RestockerStaff::Reserve(Ref<GeneralStorageRackScript> rack) {
    if (rack) rack->reservedStaff = this;
}

void RestockerStaff::Unreserve(Ref<GeneralStorageRackScript> rack) {
    // The comparison protects a claim that belongs to somebody else.
    if (rack && rack->reservedStaff == this) rack->reservedStaff = nullptr;
}

void RestockerStaff::RetargetRack(Ref<GeneralStorageRackScript> rack) {
    // This must run while storageRackTarget still names the old rack, or that rack would stay
    // reserved.
    Unreserve(storageRackTarget);
    storageRackTarget = rack;
    Reserve(rack);
    fsm.ChangeState(Phase::WalkBackToRack);
}

void RestockerStaff::BackToIdleAndCheck() {
    // The state goes first because CanStartWork accepts just Idle and WalkToIdle; from a work
    // state CheckAll would find nothing. When it does find a job, the walk to idle is replaced at
    // once.
    fsm.ChangeState(Phase::WalkToIdle);
    CheckAll();
}

void RestockerStaff::SpawnHeldItem(Ref<BuildItem> item, const std::string& properties) {
    // Without an item or a prefab nothing is added, so a caller cannot assume that the list has
    // grown.
    if (!item || !item->Prefab()) return;
    const Ref<SceneObject> copy = Instantiate(item->Prefab(), heldItemParent);
    copy->SetLocalPosition({});
    copy->SetLocalEuler({});
    copy->SetLocalScale(Vec3(1));
    copy->SetLayerWithChildren(ItemLayers::kCarried);
    // A kinematic body goes where its parent goes and ignores gravity, so the item stays in the
    // hands.
    if (const auto body = copy->Get<RigidBody>()) body->SetKinematic(true);
    if (const auto pickable = copy->Get<PickablesScript>()) pickable->SetEnabled(false);
    if (!properties.empty()) ItemPropertiesUtility::Write(copy, properties);
    heldItemsList.push_back(copy);
    SetHeldItemPos();
}

void RestockerStaff::DespawnHeldItem() {
    if (heldItemsList.empty()) return;
    // The front item is the one HeldItem gives out and the one just delivered, so items leave in
    // the order they came. The rest then move down one place.
    Destroy(heldItemsList.front());
    heldItemsList.erase(heldItemsList.begin());
    SetHeldItemPos();
}

void RestockerStaff::SetHeldItemPos() {
    for (size_t i = 0; i < heldItemsList.size(); ++i) {
        // Heights follow from the index: three items sit at 0, 0.2 and 0.4 metres. This has to run
        // after each change to the list, or gaps and overlaps appear.
        heldItemsList[i]->SetLocalPosition({0, HELD_ITEM_HEIGHT * static_cast<float>(i), 0});
    }
}

void RestockerStaff::WalkToDelivCrateEnter() {
    // An order can exist without a spawned crate, so both are tested, here and again on each frame
    // of the walk.
    if (!deliveryOrderTarget || !deliveryOrderTarget->spawnedCrate) return BackToIdleAndCheck();
    SetDestinationToTarget(deliveryOrderTarget->spawnedCrate->Object(), false, heldItemsList.empty(),
                           heldItemsList.empty() ? 0 : kCarryVariant);
}

void RestockerStaff::WalkToDelivCrateUpdate() {
    if (!deliveryOrderTarget || !deliveryOrderTarget->spawnedCrate) return BackToIdleAndCheck();
    // Being near is enough, with no snapping to a spot: at 1.8 metres it picks up, at exactly
    // 1.875 it walks on.
    if (FlatDistance(Position(), deliveryOrderTarget->spawnedCrate->Position()) >= DIST_TO_CRATE) return;
    // The member field is emptied before the crate is told, so a CancelWalkCrate call during the
    // pickup finds nothing to cancel. The local pointer keeps the order alive meanwhile.
    const DeliveryOrderPtr order = std::exchange(deliveryOrderTarget, nullptr);
    SpawnHeldItem(order->item, order->itemProperties);
    AudioManager::Instance()->PlaySFXAtPoint("Pickup", Position());
    order->spawnedCrate->OnStaffPickUp();
    // When this is true, a new target and state are already set, and going on would overwrite
    // them.
    if (FetchMore()) return;
    GoOnWithHeldItem(nullptr);
}

void RestockerStaff::WalkToRackEnter() {
    if (!storageRackTarget) return BackToIdleAndCheck();
    SetDestinationToTarget(storageRackTarget->staffPos, false, heldItemsList.empty(),
                           heldItemsList.empty() ? 0 : kCarryVariant);
}

void RestockerStaff::WalkToRackUpdate() {
    if (!storageRackTarget) return BackToIdleAndCheck();
    if (!Arrived(storageRackTarget->staffPos, true, false)) return;
    SnapToPosition(storageRackTarget->staffPos);
    StopMoving(false, true);
    if (_anim) _anim->SetInteracting(true);
    fsm.ChangeState(Phase::TakingRack);
    Reserve(storageRackTarget);
    storageRackTarget->StaffStartTakingItem();
}

void RestockerStaff::TakingRackEnter() {
    timer = 0;
}

void RestockerStaff::TakingRackUpdate() {
    timer += Time::Delta();
    if (timer < takingRackDur || !storageRackTarget) return;
    // The state does not end itself; DoneTakingRack leaves it. Zeroing the timer means that, if
    // the state persists, the rack is told again after another full takingRackDur and not on each
    // frame.
    timer = 0;
    storageRackTarget->StaffDoneTakingItem();
}

void RestockerStaff::DoneTakingRack(Ref<BuildItem> item, const std::string& properties) {
    SpawnHeldItem(item, properties);
    AudioManager::Instance()->PlaySFXAtPoint("Pickup", Position());
    if (FetchMore()) return;
    // The rack just emptied is offered as the place to store the item in case the cart no longer
    // wants it.
    GoOnWithHeldItem(storageRackTarget);
}

void RestockerStaff::WalkToGerobakEnter() {
    SetDestinationToTarget(restockGerobakPos, false, false, kCarryVariant);
}

void RestockerStaff::WalkToGerobakUpdate() {
    if (!Arrived(restockGerobakPos, true, false)) return;
    SnapToPosition(restockGerobakPos);
    StopMoving(false, true);
    if (_anim) _anim->SetInteracting(true, false, kCarryVariant);
    fsm.ChangeState(Phase::RestockingGerobak);
}

void RestockerStaff::RestockingGerobakEnter() {
    timer = 0;
}

void RestockerStaff::RestockingGerobakUpdate() {
    timer += Time::Delta();
    if (timer < restockGerobakDur) return;
    timer = 0;
    // The stock is handed over before DespawnHeldItem destroys the object. Each pass delivers one
    // item, so three take 3 x 1.5 = 4.5 seconds at the starting duration, plus the steps between.
    if (const auto station = Station(); station && HeldItem()) station->StaffRestockIngredient(HeldItem());
    DespawnHeldItem();
    if (heldItemsList.empty()) return BackToIdleAndCheck();
    GoOnWithHeldItem(storageRackTarget);
}

void RestockerStaff::WalkBackToRackEnter() {
    // Passing null makes the choice afresh: the cart if it has room by now, else an empty rack,
    // else idle.
    if (!storageRackTarget) return GoOnWithHeldItem(nullptr);
    SetDestinationToTarget(storageRackTarget->staffPos, false, false, kCarryVariant);
}

void RestockerStaff::WalkBackToRackUpdate() {
    if (!storageRackTarget) return GoOnWithHeldItem(nullptr);
    if (!Arrived(storageRackTarget->staffPos, true, false)) return;
    if (storageRackTarget->IsEmpty()) {
        SnapToPosition(storageRackTarget->staffPos);
        StopMoving(false, true);
        if (_anim) _anim->SetInteracting(true, false, kCarryVariant);
        fsm.ChangeState(Phase::PuttingBackToRack);
        Reserve(storageRackTarget);
        storageRackTarget->StaffStartTakingItem();
        return;
    }
    // The target is occupied. If another rack is offered it goes there, if the same one is offered
    // it waits beside it, and if none is, it stays in this state and asks again next frame.
    const auto rack = EmptyRack();
    if (!rack) return;
    if (rack == storageRackTarget) {
        StopMoving(false, false, kCarryVariant);
        fsm.ChangeState(Phase::WaitRack);
        return;
    }
    RetargetRack(rack);
}

void RestockerStaff::PuttingBackEnter() {
    timer = 0;
}

void RestockerStaff::PuttingBackUpdate() {
    timer += Time::Delta();
    if (timer < puttingBackRackDur || !storageRackTarget) return;
    timer = 0;
    // The held item is passed while it still exists; DonePutItemRack destroys it and leaves the
    // state.
    storageRackTarget->StaffDonePutItem(HeldItem());
}

void RestockerStaff::DonePutItemRack() {
    // The claim goes first because the next item may be bound for the cart; GoOnWithHeldItem
    // reserves again if it chooses a rack.
    Unreserve(storageRackTarget);
    DespawnHeldItem();
    AudioManager::Instance()->PlaySFXAtPoint("Place", Position());
    if (heldItemsList.empty()) return BackToIdleAndCheck();
    GoOnWithHeldItem(storageRackTarget);
}

void RestockerStaff::NotifyEmptyRack(Ref<GeneralStorageRackScript> rack) {
    if (CurrentState() != Phase::WaitRack) return;
    // It is already standing at this rack, so it skips the walk and starts work directly.
    if (rack == storageRackTarget) {
        if (_anim) _anim->SetInteracting(true, false, kCarryVariant);
        fsm.ChangeState(Phase::PuttingBackToRack);
        Reserve(rack);
        rack->StaffStartTakingItem();
        return;
    }
    // The rack in the call serves just as a signal; EmptyRack decides where to go, and null leaves
    // it waiting.
    if (const auto empty = EmptyRack()) RetargetRack(empty);
}

void RestockerStaff::CancelWalkRack() {
    if (CurrentState() == Phase::WalkBackToRack) {
        const auto rack = EmptyRack();
        // With no other rack on offer it keeps walking, and WalkBackToRackUpdate decides on
        // arrival.
        if (rack && rack != storageRackTarget) RetargetRack(rack);
    } else if (CurrentState() == Phase::WalkToRack) {
        storageRackTarget = nullptr;
        BackToIdleAndCheck();
    }
}

void RestockerStaff::CancelWalkCrate(Ref<DeliveryCrate> crate) {
    if (CurrentState() != Phase::WalkToDelivCrate || !deliveryOrderTarget) return;
    // News about a different crate must not stop this walk.
    if (deliveryOrderTarget->spawnedCrate != crate) return;
    deliveryOrderTarget = nullptr;
    BackToIdleAndCheck();
}

void RestockerStaff::WalkToIdleEnter() {
    BeginWalk(idlePos, true);
}

void RestockerStaff::WalkToIdleUpdate() {
    if (!Arrived(idlePos, true, false)) return;
    SnapToPosition(idlePos);
    // Resting is read on arrival, so a change made during the walk still gives the right pose.
    StopMoving(isResting, false, isResting ? RESTING_SIT_VARIANT : 0);
    fsm.ChangeState(Phase::Idle);
}

void RestockerStaff::InteractingExit() {
    if (_anim) _anim->SetInteracting(false);
}

void RestockerStaff::DemoEnter() {
    ShowDemoObjects(true);
}

void RestockerStaff::DemoExit() {
    ShowDemoObjects(false);
}

void RestockerStaff::Slipped() {
    if (!isNPCWalking()) return;
    StopMoving(true, true);
    if (const auto held = HeldItem()) held->SetActive(false);
    // This is saved before the change, because CurrentState answers Slipped afterwards. The test
    // above ensures that it is a walking state.
    previousState = CurrentState();
    fsm.ChangeState(Phase::Slipped);
    AudioManager::Instance()->PlaySFXAtPoint("Kepleset", Position());
}

void RestockerStaff::SlippedEnter() {
    if (_anim) _anim->PlayFallAnim(true);
}

void RestockerStaff::OnStandUpAnimDone() {
    // The event can come after the state was left, for instance when EndShift sent the member away
    // mid-fall; restoring previousState would then revive an old walk.
    if (CurrentState() != Phase::Slipped) return;
    if (_anim) _anim->PlayFallAnim(false);
    // Entering the walk again sets the destination that StopMoving had ended. If the crate has
    // gone meanwhile, its enter handler turns to other work.
    fsm.ChangeState(previousState);
    if (const auto held = HeldItem()) held->SetActive(true);
}

void RestockerStaff::GiveSpecialUpgradeItem(Ref<BuildItem> item) {
    // A wrong or repeated gift returns before the player's held item is destroyed; the marker
    // makes the gift count once per save.
    if (!item || item->itemID != specialUpgradeItem->itemID || SavedMarkers::Has(kItemGivenMarker)) return;
    SavedMarkers::Add(kItemGivenMarker);
    PlayerScript::Instance()->pickupScript->DestroyCurrHeldItem();
    activeAfterGivenSpecialUpgradeItem.ActivateDeactivateObjects(true);
    PlayStanding(false, 1);
}

}  // namespace pundo
