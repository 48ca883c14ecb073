/*
 * Runs a staff member who carries drinks from a small inventory to customers who ordered them, and
 * refills it from refrigerators, from the player's hand or from stock boxes. CheckAll picks the
 * work, restocking before serving; the chosen job stores its target, raises isRestocking or
 * isServingCustomer and changes state. The state handlers then walk, run down a timer, move the
 * counts, let go of the target and call CheckAll again, walking back to idle when it finds
 * nothing. Both jobs share targetPos, inventorySlot and timer, so only one may be under way at a
 * time. The counts are saved and restored by item id.
 */
#include "game/staff/kinds/StaffDrink.h"

#include "engine/core/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/kitchen/shelves/ItemShelfContainer.h"
#include "game/kitchen/shelves/Refrigerator.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/staff/StaffDialogueCanvas.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffSaveData.h"
#include "game/ui/animation/TweenJumpMovementExtention.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

constexpr int kTakeVariant = 1;
constexpr int kGiveVariant = 0;
constexpr float kFlyInSeconds = 0.3f;

}  // namespace

void StaffDrinkInventorySlot::Describe(Type<StaffDrinkInventorySlot>& type) {
    type.Field("drink", &StaffDrinkInventorySlot::drink).Required();
    type.Field("panel", &StaffDrinkInventorySlot::panel);
    type.Field("icon", &StaffDrinkInventorySlot::icon);
    type.Field("counter", &StaffDrinkInventorySlot::counter);
}

// Negative input is stored as 0, but there is no upper limit here: a count above the slot's
// capacity is kept as given.
void StaffDrinkInventorySlot::SetCount(int count) {
    currentCapacity = std::max(count, 0);
    UpdateCounter();
}

// True only when a drink is set, so code that has seen true may dereference drink without checking
// it.
bool StaffDrinkInventorySlot::IsUnlocked() const {
    const auto products = BusinessProductManager::Existing();
    return products && drink && products->IsProductUnlocked(drink->itemID);
}

void StaffDrinkInventorySlot::SetSetupInventory() {
    if (icon && drink) icon->SetSprite(drink->ItemSprite());
    UpdateCounter();
}

// The panel is hidden while the drink is locked, yet the number is written anyway, so it is right
// when the panel appears.
void StaffDrinkInventorySlot::UpdateCounter() const {
    if (counter) counter->SetText(std::to_string(currentCapacity));
    if (panel) panel->SetActive(IsUnlocked());
}

void StaffDrinkRestockInteract::Describe(Type<StaffDrinkRestockInteract>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
}

// Passes on the drink without lowering the box's count; StaffDrink::AddItem does that once a slot
// has accepted it. An empty box, or a stroke from something that is no stock box, raises nothing.
void StaffDrinkRestockInteract::Interacted(const ToolStroke& stroke) {
    const Ref<BaseStockBox> box = stroke.source ? stroke.source->Get<BaseStockBox>() : nullptr;
    if (box && !box->IsBoxEmpty()) onInteract.Raise(box->content, box->GetItemToStore(), box);
}

void StaffDrink::Describe(Type<StaffDrink>& type) {
    using Self = StaffDrink;
    type.Base<BusinessStaffBaseClass>();
    type.Field("maxDrinkSlot", &Self::maxDrinkSlot);
    type.Field("inventory", &Self::inventory);
    type.Field("standByPos", &Self::standByPos).Required();
    type.Field("defaultInventorySlot", &Self::defaultInventorySlot);
    type.Field("allowedItem", &Self::allowedItem);
    type.Field("itemMovePos", &Self::itemMovePos).Required();
    type.Field("expressions", &Self::expressions);
    // Say and HideBubble use the canvas without a null check, which is why it has to be set.
    type.Field("dialogueCanvas", &Self::dialogueCanvas).Required();
    type.Field("restockInteract", &Self::restockInteract);
    // AddItem is overloaded, so a plain method pointer would be ambiguous; the lambda picks the
    // version for a drink held by the player.
    type.Operation("AddItem", [](Self& self, Ref<SceneObject> drink) { self.AddItem(drink); });
    type.Operation("EDITOR_ClearStaffInventory", &Self::EDITOR_ClearStaffInventory);
}

void StaffDrink::OnEnable() {
    if (const auto business = BusinessManager::Existing()) {
        business->OnBusinessOpenStatusChanged.Add(this, &StaffDrink::GoAndStandbyAtPos);
    }
    if (restockInteract) {
        // OnDisable leaves this listener in place, so enabling again without the removal would add
        // a second one and count each drink from a box twice.
        restockInteract->onInteract.RemoveOwner(this);
        restockInteract->onInteract.Add(this, [this](Ref<BuildItem> item, Ref<SceneObject> drink,
                                                     Ref<BaseStockBox> box) { AddItem(item, drink, box); });
    }
}

void StaffDrink::OnDisable() {
    if (const auto business = BusinessManager::Existing()) {
        business->OnBusinessOpenStatusChanged.Remove(this, &StaffDrink::GoAndStandbyAtPos);
    }
}

// Init, when it came first, has placed the member and set its counters: the first frame must not undo that.
void StaffDrink::FirstFrame() {
    InitFSM();
    // Done ahead of the early return, so that icons and counters are set up whether or not Init
    // came first.
    for (StaffDrinkInventorySlot& slot : inventory) slot.SetSetupInventory();
    if (_hasInit) return;
    maxInventorySlot = defaultInventorySlot;
    fsm.ChangeState(Phase::Idle);
    TeleportToPos(idlePos);
}

void StaffDrink::OnFrame() {
    if (fsm.StateInitialized) fsm.Update();
}

bool StaffDrink::IsOnShift() const {
    return BusinessManager::IsOpenNow();
}

void StaffDrink::InitFSM() {
    BusinessStaffBaseClass::InitFSM();
    // A repeated call runs the base part only and leaves the state table as it is.
    if (std::exchange(fsmBuilt, true)) return;
    using Self = StaffDrink;
    fsm.Initialize(this, {
                             {Phase::Demo, &Self::DemoEnter, nullptr, &Self::DemoExit},
                             {Phase::WalkToRest, &Self::WalkToRestEnter, &Self::WalkToRestUpdate},
                             {Phase::Idle, &Self::IdleEnter},
                             {Phase::WalkToFridge, &Self::WalkToFridgeEnter, &Self::WalkToFridgeUpdate},
                             {Phase::TakingItem, &Self::TakingItemEnter, &Self::TakingItemUpdate},
                             {Phase::WalkToCustomer, &Self::WalkToCustomerEnter, &Self::WalkToCustomerUpdate},
                             {Phase::GiveItemToCustomer, &Self::GiveItemEnter, &Self::GiveItemUpdate},
                         });
    // Positions are passed as member pointers, so startShiftPos, which GoAndStandbyAtPos assigns
    // later, can be read when a state runs.
    AddSharedStates(fsm, this, &Self::startShiftPos, Phase::Idle, &Self::standByPos);
    SetExpression(kNormalFace);
}

void StaffDrink::Init() {
    BusinessStaffBaseClass::Init();
    HideBubble(false);
    PlaceAfterInit(fsm);
}

// A statValueMultiplier of 200 gives a pace of 2 times STAFF_SPEED_BONUS. Without an upgrade
// level, speeds and capacities stay as they were.
void StaffDrink::RecalculateBasicUpgradeStat() {
    const StaffBasicUpgradeContainer* level = GetCurrUpgrade();
    if (!level) return;
    const float pace = level->statValueMultiplier / 100 * STAFF_SPEED_BONUS;
    WalkSpeed(walkSpeed * pace);
    RunSpeed(runSpeed * pace);
    // With maxDrinkSlot {2, 4, 6} and level 1, each slot may hold 4. A level beyond the list keeps
    // the earlier maxInventorySlot.
    if (HasIndex(maxDrinkSlot, currBasicUpgradeLvl))
        maxInventorySlot = maxDrinkSlot[static_cast<size_t>(currBasicUpgradeLvl)];
    for (StaffDrinkInventorySlot& slot : inventory) slot.SetCapacity(maxInventorySlot);
}

void StaffDrink::LeaveDemo() {
    if (CurrentState() != Phase::Demo) return;
    // CheckAll has already changed the state when it returns true, so the walk to idle is only for
    // when no job was found.
    if (IsOnShift() && CheckAll()) return;
    fsm.ChangeState(Phase::WalkToIdle);
}

void StaffDrink::StartShift() {
    BusinessStaffBaseClass::StartShift();
    PlaceInTheMorning(fsm);
}

// A take from the fridge under way completes at once, so that the fridge is not left held for the night.
void StaffDrink::EndShift() {
    BusinessStaffBaseClass::EndShift();
    Log::Info("End SHIFT");
    // Cleared before the steps below, so that a CheckAll reached from an event in between starts
    // no new job.
    hasStartShift = false;
    // Has to come before ReleaseFridge, which clears the targetFridge that the take needs.
    // itemHasTaken keeps a finished take from being made twice.
    if (CurrentState() == Phase::TakingItem && !itemHasTaken) TakeFromFridge(true);
    ReleaseFridge();
    SendOffTheMap(fsm);
    DropCustomer();
}

// Only Resting and Idle react at once. A toggle during a job leaves the phase alone; isResting is
// then read by CheckAll, which refuses new work, and by GiveItemUpdate, which sends the member to
// rest.
void StaffDrink::ToggleIsResting() {
    BusinessStaffBaseClass::ToggleIsResting();
    if (CurrentState() == Phase::Resting) {
        if (hasStartShift) {
            fsm.ChangeState(Phase::WalkToIdle);
        } else {
            fsm.ChangeState(Phase::Idle);
            PlayStanding(false, 0);
        }
        SetExpression(kNormalFace);
    } else if (CurrentState() == Phase::Idle) {
        fsm.ChangeState(hasStartShift ? Phase::WalkToRest : Phase::Idle);
        if (!hasStartShift) {
            PlaySeated();
            SetExpression(kTiredFace);
        }
    }
}

void StaffDrink::WardrobeSkinChanged(int skinModelType, const std::string& equippedSkinColorID,
                                     const std::vector<std::string>& listEquippedSkinID) {
    BusinessStaffBaseClass::WardrobeSkinChanged(skinModelType, equippedSkinColorID, listEquippedSkinID);
    if (const auto teruk = _npcSkinApplier.As<TerukSkinApplier>())
        teruk->SetExpression(TerukSkinApplier::kNoExpression);
}

// The argument is ignored and the open state is asked for through IsOnShift. hasStartShift is set
// ahead of the checks, so a member who is resting or in the demo can take up work later in the
// shift.
void StaffDrink::GoAndStandbyAtPos(bool /*status*/) {
    hasStartShift = true;
    if (isResting || !IsOnShift() || CurrentState() == Phase::Demo) return;
    startShiftPos = standByPos;
    fsm.ChangeState(Phase::StartShift);
}

// Turns one face on and the others off; an index that matches no entry hides them all.
void StaffDrink::SetExpression(int index) const {
    for (size_t i = 0; i < expressions.size(); ++i) {
        if (expressions[i]) expressions[i]->SetActive(static_cast<int>(i) == index);
    }
}

// Starts at most one job, since a successful restock check skips the customer check. True means
// the state has already changed, so the caller must not change it again.
bool StaffDrink::CheckAll() {
    if (!hasStartShift || IsDemo() || isResting) return false;
    return CheckForRestock() || CheckForOrderingCustomer();
}

// The first active match in the kitchen's list wins, whatever its distance.
Ref<Refrigerator> StaffDrink::FindRefrigeratorWithStock(const BuildItem& drink) const {
    const auto kitchen = PundoSystem::Existing();
    if (!kitchen) return nullptr;
    for (const Ref<Refrigerator>& fridge : kitchen->refrigerators) {
        if (fridge && fridge->IsActive && fridge->IsFridgeContainItem(drink)) return fridge;
    }
    return nullptr;
}

// Only a slot that has run out is refilled: with 1 drink left of 4 there is no trip to the fridge.
// An empty slot whose drink no fridge holds is passed over for the next one.
bool StaffDrink::CheckForRestock() {
    if (!isUpgraded || !hasStartShift || IsDemo() || isResting || isServingCustomer || isRestocking) return false;
    for (StaffDrinkInventorySlot* slot : FindEmptySlots()) {
        const Ref<Refrigerator> fridge = FindRefrigeratorWithStock(*slot->drink);
        if (!fridge) continue;
        // Target, slot and flag are filled in before the state changes, because WalkToFridgeEnter
        // reads targetPos.
        targetFridge = fridge;
        targetPos = fridge->staffPos;
        fridge->OnPickedUp.Add(this, &StaffDrink::OnTargetFridgePickedUp);
        inventorySlot = slot;
        isRestocking = true;
        fsm.ChangeState(Phase::WalkToFridge);
        return true;
    }
    return false;
}

// Returns the first customer still owed a drink that is in stock here. One who wants a drink that
// has run out is skipped and does not hold up those behind.
Ref<CustomerPundo> StaffDrink::GetOrderingCustomer() {
    const auto spawner = CustomerSpawner::Existing();
    if (!spawner) return nullptr;
    for (const Ref<CustomerPundo>& customer : spawner->GetCustomerOnStore<CustomerPundo>()) {
        if (!customer->HasDrinkOrder || customer->IsDrinkOrderGiven || customer->IsWalkingBack()) continue;
        if (!customer->CustomerDrinkOrder) continue;
        if (SlotOf(*customer->CustomerDrinkOrder->product, true)) return customer;
    }
    return nullptr;
}

bool StaffDrink::CheckForOrderingCustomer() {
    if (isServingCustomer || isRestocking || isResting) return false;
    inventorySlot = nullptr;
    const Ref<CustomerPundo> customer = GetOrderingCustomer();
    if (!customer) return false;
    targetCustomer = customer;
    inventorySlot = SlotOf(*customer->CustomerDrinkOrder->product, true);
    // Whichever of these three events comes first drops the customer, and DropCustomer then
    // removes the other listeners too.
    customer->onCustomerKilled.Add(this, &StaffDrink::OnCustomerServedOrRemove);
    customer->onCustomerDrinkServed.Add(this, [this](Ref<CustomerPundo> served) { OnCustomerServedOrRemove(served); });
    customer->onCustomerLeaveStore.Add(this, &StaffDrink::OnCustomerServedOrRemove);
    targetPos = customer->Object();
    isServingCustomer = true;
    fsm.ChangeState(Phase::WalkToCustomer);
    return true;
}

// Listeners are removed by owner because one of them is a lambda, which a method pointer could not
// name. Calling it without a customer just clears the flag.
void StaffDrink::DropCustomer() {
    if (targetCustomer) {
        targetCustomer->onCustomerKilled.RemoveOwner(this);
        targetCustomer->onCustomerDrinkServed.RemoveOwner(this);
        targetCustomer->onCustomerLeaveStore.RemoveOwner(this);
    }
    targetCustomer = nullptr;
    isServingCustomer = false;
}

// An event from a customer other than the current target must not end the job in hand, hence the
// comparison.
void StaffDrink::OnCustomerServedOrRemove(Ref<CustomerBaseClass> customer) {
    if (targetCustomer && customer == targetCustomer) DropCustomer();
    if (!CheckAll() && CurrentState() != Phase::Idle) fsm.ChangeState(Phase::WalkToIdle);
}

// Row interaction is given back only if this member holds the reservation. A fridge still being
// walked to has not been reserved yet, so just the listener and the target are dropped.
void StaffDrink::ReleaseFridge() {
    if (targetFridge) {
        targetFridge->OnPickedUp.RemoveOwner(this);
        if (targetFridge->reservedStaff == this) {
            targetFridge->reservedStaff = nullptr;
            targetFridge->DisableAllRowInteraction(false);
        }
    }
    targetFridge = nullptr;
    isRestocking = false;
}

void StaffDrink::OnTargetFridgePickedUp() {
    if (!isRestocking || !targetFridge) return;
    // Clears isRestocking first; with it still set, CheckAll would refuse to pick another fridge
    // or a customer.
    ReleaseFridge();
    if (!CheckAll()) fsm.ChangeState(Phase::WalkToIdle);
}

// Matches by item id. Serving asks for a slot with stock, refilling for one with or without. The
// pointer leads into inventory, so that list must not be resized while a job holds it.
StaffDrinkInventorySlot* StaffDrink::SlotOf(const BuildItem& item, bool mustHaveStock) {
    for (StaffDrinkInventorySlot& slot : inventory) {
        if (slot.drink && slot.drink->itemID == item.itemID && (!mustHaveStock || !slot.IsOutOfStock())) return &slot;
    }
    return nullptr;
}

const StaffDrinkInventorySlot* StaffDrink::GetInventorySlot(const std::string& itemID) const {
    for (const StaffDrinkInventorySlot& slot : inventory) {
        if (slot.drink && slot.drink->itemID == itemID) return &slot;
    }
    return nullptr;
}

StaffDrinkInventorySlot* StaffDrink::FindEmptySlot() {
    const auto empty = FindEmptySlots();
    return empty.empty() ? nullptr : empty.front();
}

// Locked drinks are left out, so they are neither fetched nor asked for. Each slot returned has a
// drink, which callers rely on when they dereference it.
std::vector<StaffDrinkInventorySlot*> StaffDrink::FindEmptySlots() {
    std::vector<StaffDrinkInventorySlot*> empty;
    for (StaffDrinkInventorySlot& slot : inventory) {
        if (slot.IsUnlocked() && slot.IsOutOfStock()) empty.push_back(&slot);
    }
    return empty;
}

void StaffDrink::Say(const std::string& textID) {
    // The text is replaced even while the bubble is open; only a hidden bubble is shown anew.
    dialogueCanvas->SetDialogueText(textID);
    if (!dialogueCanvas->IsShown()) dialogueCanvas->ShowCanvas(true);
}

void StaffDrink::HideBubble(bool useAnim) {
    if (dialogueCanvas->IsShown()) dialogueCanvas->HideCanvas(useAnim);
}

void StaffDrink::CheckForNeedRestockDialogue() {
    if (FindEmptySlot()) return Say("staff-drink-need-restock");
    HideBubble(true);
}

// An upgraded member can fetch drinks alone, so the bubble asks for help only if no fridge stocks
// the drink of the first empty slot. Before the upgrade, an empty slot is enough.
void StaffDrink::ShowNeedRestockDialogue() {
    if (!isUpgraded) return CheckForNeedRestockDialogue();
    const StaffDrinkInventorySlot* slot = FindEmptySlot();
    if (slot && !FindRefrigeratorWithStock(*slot->drink)) return Say("staff-drink-need-restock");
    HideBubble(true);
}

// An empty allowedItem mask admits nothing, and neither does an object without a product tag.
bool StaffDrink::Admits(const SceneObject& drinkObject) {
    const auto tag = drinkObject.Get<ProductItemTag>();
    return tag && allowedItem.bits != 0 && HasTag(tag->_productTag, allowedItem);
}

void StaffDrink::AddItem(Ref<SceneObject> drinkObject) {
    if (!drinkObject) return;
    if (!Admits(*drinkObject)) return Refuse("ui-minishop-popup-stock-box-missmatch");
    const Ref<BuildItem> item = PickablesScript::ItemOf(drinkObject);
    StaffDrinkInventorySlot* slot = item ? SlotOf(*item, false) : nullptr;
    if (!slot) return;
    if (slot->IsMaxedCapacity()) return Refuse("ui-popup-teruk-full");
    slot->AddCount(1);
    // Comes after the refusals, so a drink that was turned down stays in the player's hand.
    PlayerScript::Instance()->pickupScript->DestroyCurrHeldItem();
    CheckForNeedRestockDialogue();
    // The new drink may be what a waiting customer ordered. While a job is running this finds
    // nothing and does not interrupt it.
    CheckAll();
}

void StaffDrink::AddItem(Ref<BuildItem> item, Ref<SceneObject> drinkObject, Ref<BaseStockBox> box) {
    if (!drinkObject || !Admits(*drinkObject))
        return Refuse("ui-minishop-popup-stock-box-missmatch", {.bypassStopNotify = true, .rest = &sfxCooldownCounter});
    StaffDrinkInventorySlot* slot = item ? SlotOf(*item, false) : nullptr;
    if (!slot) return;
    if (slot->IsMaxedCapacity())
        return Refuse("ui-popup-teruk-full", {.bypassStopNotify = true, .rest = &sfxCooldownCounter});
    // Both counts change before the drink flies in, so another drink offered during the flight is
    // checked against the new total.
    slot->AddCount(1);
    box->SetContentAmount(box->ContentAmount() - 1);
    // Stops a jump already running on the drink, which would otherwise compete with the one
    // PutItem starts.
    TweenJumpMovementExtention::CancelLocalJump(drinkObject);
    CheckForNeedRestockDialogue();
    PutItem(drinkObject);
}

void StaffDrink::PutItem(Ref<SceneObject> drinkObject) {
    drinkObject->SetParent(itemMovePos);
    // Shrinking takes as long as the jump, so the drink has vanished by the time it lands.
    Tween::Scale(drinkObject, Vec3(0), kFlyInSeconds);
    TweenJumpMovementExtention::TweenLocalJump(drinkObject, itemMovePos->LocalPosition(),
                                               {.jumpPower = 0.5f,
                                                .duration = kFlyInSeconds,
                                                .targetRotation = Quat(1, 0, 0, 0),
                                                .onComplete = {this, [this, drinkObject] {
                                                                   // The tweens need the object until they end, so it
                                                                   // is destroyed on landing. The search for work waits
                                                                   // until then as well.
                                                                   Destroy(drinkObject);
                                                                   AudioManager::Instance()->PlaySFXAtPoint("Place",
                                                                                                            Position());
                                                                   CheckAll();
                                                               }}});
}

// Stored by item id and not by position, so slots can be reordered without mixing up the counts.
std::vector<StaffDrinkInventoryData> StaffDrink::Save() const {
    std::vector<StaffDrinkInventoryData> saved;
    for (const StaffDrinkInventorySlot& slot : inventory) {
        if (slot.drink) saved.push_back({slot.drink->itemID, slot.CurrentCapacity()});
    }
    return saved;
}

// Entries whose drink has no slot are dropped, and slots without an entry keep their count. If an
// id appears twice, with 3 and then 5, the slot ends at 5.
void StaffDrink::Load(const std::vector<StaffDrinkInventoryData>& data) {
    for (const StaffDrinkInventoryData& entry : data) {
        for (StaffDrinkInventorySlot& slot : inventory) {
            if (!slot.drink || slot.drink->itemID != entry.itemID) continue;
            slot.SetCount(entry.count);
            break;
        }
    }
}

void StaffDrink::InitializeInventory() {
    for (StaffDrinkInventorySlot& slot : inventory) slot.SetSetupInventory();
}

void StaffDrink::UpdateInventory() const {
    for (const StaffDrinkInventorySlot& slot : inventory) slot.UpdateCounter();
}

void StaffDrink::EDITOR_ClearStaffInventory() {
    for (StaffDrinkInventorySlot& slot : inventory) slot.SetCount(0);
}

void StaffDrink::DemoEnter() {
    ShowDemoObjects(true);
    SetExpression(kTiredFace);
}

void StaffDrink::DemoExit() {
    ShowDemoObjects(false);
    SetExpression(kNormalFace);
}

void StaffDrink::WalkToRestEnter() {
    BeginWalk(idlePos, true);
}

void StaffDrink::WalkToRestUpdate() {
    if (!SettledAtRest()) return;
    // Read on arrival because isResting can be toggled during the walk.
    SetExpression(isResting ? kTiredFace : kNormalFace);
    fsm.ChangeState(Phase::Resting);
}

void StaffDrink::IdleEnter() {
    if (isResting) fsm.ChangeState(Phase::WalkToRest);
    // The callback also runs while resting, but CheckAll then refuses, so only the bubble and the
    // counters are refreshed.
    GameManager::WaitUntilInitialize({this, [this] {
                                          CheckAll();
                                          ShowNeedRestockDialogue();
                                          UpdateInventory();
                                      }});
}

void StaffDrink::WalkToFridgeEnter() {
    BeginWalk(targetPos, false);
}

void StaffDrink::WalkToFridgeUpdate() {
    if (!targetFridge) return;
    if (SettledAt(targetPos, true)) fsm.ChangeState(Phase::TakingItem);
}

void StaffDrink::TakingItemEnter() {
    timer = TAKING_ITEM_DURATION;
    if (_anim) _anim->SetInteracting(true, false, kTakeVariant);
    itemHasTaken = false;
    if (!targetFridge) return;
    // The fridge is reserved on arrival and not when the walk starts, so its rows are not blocked
    // during the walk.
    targetFridge->reservedStaff = this;
    targetFridge->DisableAllRowInteraction(true);
}

void StaffDrink::TakeFromFridge(bool anyStock) {
    if (targetFridge && inventorySlot) {
        const auto row = anyStock ? targetFridge->GetRowWithItem(*inventorySlot->drink)
                                  : targetFridge->GetRowWithItemWithStock(*inventorySlot->drink);
        if (row && row->currentItemAmount() > 0) {
            // With a capacity of 4, a row of 10 gives 4 and a row of 2 gives 2. The row and the
            // slot are changed by the same figure.
            restockCount = std::min(row->currentItemAmount(), inventorySlot->MaxCapacity());
            row->TakeItem(restockCount);
            inventorySlot->AddCount(restockCount);
        }
    }
    // Set even if nothing could be taken, so EndShift does not try again.
    itemHasTaken = true;
    if (_anim) _anim->SetInteracting(false);
}

void StaffDrink::TakingItemUpdate() {
    // Lets the take happen once: with 0.1 s left and a frame of 0.15 s, the timer falls to -0.05
    // and the code below runs, while a further call would stop here.
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    TakeFromFridge(false);
    // The fridge is freed before CheckAll, which finds no work while isRestocking is set.
    ReleaseFridge();
    if (!CheckAll()) fsm.ChangeState(Phase::WalkToIdle);
}

void StaffDrink::WalkToCustomerEnter() {
    BeginWalk(targetPos, false);
}

void StaffDrink::WalkToCustomerUpdate() {
    // Without a targetPos, arrival is judged against standByPos.
    if (!Arrived(targetPos ? targetPos : standByPos, false, true)) return;
    StopMoving(false, true);
    fsm.ChangeState(Phase::GiveItemToCustomer);
}

void StaffDrink::GiveItemEnter() {
    timer = SERVING_DURATION;
    if (_anim) _anim->SetInteracting(true, false, kGiveVariant);
}

void StaffDrink::GiveItemUpdate() {
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    PlayStanding(true, 0);
    if (_anim) _anim->SetInteracting(false);
    // Copies are kept because DropCustomer clears targetCustomer. It runs before the drink is
    // handed over so that a served event cannot reach OnCustomerServedOrRemove and start the next
    // job before the count is reduced.
    const Ref<CustomerPundo> customer = targetCustomer;
    StaffDrinkInventorySlot* slot = inventorySlot;
    DropCustomer();
    // If either is missing, nothing is handed over and no stock is used up.
    if (customer && slot) {
        customer->StaffGiveDrinkOrder(slot->drink);
        slot->ReduceCount(1);
    }
    // Cleared before CheckAll, which may store the slot of the next job here.
    inventorySlot = nullptr;
    ShowNeedRestockDialogue();
    // Honours a rest that was asked for while the drink was being served.
    if (isResting) return fsm.ChangeState(Phase::WalkToRest);
    if (!CheckAll()) fsm.ChangeState(Phase::WalkToIdle);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "staff-drinks",
    .load =
        [](OfflineDataManager& save) {
            if (const auto staff = StaffManager::Existing()) {
                if (const auto drinks = staff->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink)) {
                    drinks->Load(save.Part<StaffSaved>().staffDrinkInventoryDataList);
                }
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a manager or this staff member, the list already in the save is left as it
            // was, not overwritten with an empty one.
            if (const auto staff = StaffManager::Existing()) {
                if (const auto drinks = staff->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink)) {
                    save.Part<StaffSaved>().staffDrinkInventoryDataList = drinks->Save();
                }
            }
        },
});

}  // namespace

}  // namespace pundo
