/*
 * Runs a carton whose visible items are the children of productItemRoot, with _contentAmount as
 * their count. The count serves as the index of the next free cell, and count - 1 as that of the
 * last item, so both have to change together. Items come in through Fill, AddItem or PutItemToBox
 * and leave through TakeItem. A press acts at once and then repeats from OnFrame through a
 * raycast, whose target goes to hooks that DrinkStockBox overrides. Saved properties and the first
 * frame both fill the box through Fill, and _isLoadedBox keeps the second from undoing the first.
 */
#include "game/kitchen/shelves/BaseStockBox.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "game/devices/delivery/BoxItemContentCanvasManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/PlayerHands.h"
#include "game/kitchen/shelves/DisplayedItem.h"
#include "game/kitchen/shelves/ItemShelfContainer.h"
#include "game/kitchen/shelves/ItemShelfRowInteract.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/ui/animation/TweenJumpMovementExtention.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void BaseStockBox::Describe(Type<BaseStockBox>& type) {
    using Self = BaseStockBox;
    type.Base<MultiInteractablePickableWithAnimRaycastBaseClass>();
    type.Field("content", &Self::content).Required();
    type.Field("productItemRoot", &Self::productItemRoot).Required();
    type.Field("row", &Self::row);
    type.Field("column", &Self::column);
    type.Field("height", &Self::height);
    type.Field("itemRotation", &Self::itemRotation);
    type.Field("grid", &Self::grid).Required();
    // Optional, which is why the code checks iconManager before each use.
    type.Field("iconManager", &Self::iconManager);
    type.Operation("OpenBox", &Self::OpenBox);
    type.Operation("CloseBox", &Self::CloseBox);
}

void BaseStockBox::OnCreate() {
    const auto pickable = Get<PickablesScript>();
    pickable->OnLayerRestored.Add(this, &BaseStockBox::OnLayerRestored);
    pickable->onItemPickedUp.Add(this, &BaseStockBox::DeactiveIconCanvas);
    pickable->OnLoadedAsHandItem.Add(this, &BaseStockBox::DeactiveIconCanvas);
    pickable->OnThrown.Add(this, &BaseStockBox::SetActiveIconCanvas);
    pickable->OnPlaced.Add(this, &BaseStockBox::SetActiveIconCanvas);
}

void BaseStockBox::OnEnable() {
    MultiInteractablePickableWithAnimRaycastBaseClass::OnEnable();
    // Sends the open state to the animator again and turns the icon canvas off when an open box is
    // enabled.
    if (_isBoxOpen) OpenBox();
}

void BaseStockBox::OnFirstFrame() {
    // A box that SetItemProperties has filled keeps its content, even if that is 0 pieces; any
    // other starts full.
    if (!_isLoadedBox) Fill(StockMaxCount());
    if (!iconManager) return;
    iconManager->SetCanvas(content->ItemSprite(), content->deliveryCrateSize, _contentAmount, true);
    // Has to follow SetCanvas, which sets up the canvas for open and closed boxes alike.
    if (_isBoxOpen) iconManager->DisableCanvas();
}

void BaseStockBox::SetContentAmount(int amount) {
    _contentAmount = amount;
    if (iconManager) iconManager->UpdateItemCount(amount);
    PickupPlaceScript::ShowCountOfHeld(amount, *this);
}

Ref<SceneObject> BaseStockBox::GetItemOnDisplay() {
    // GetItemToStore takes child _contentAmount - 1, so a count that differs from the children
    // would give the wrong item or an index outside them.
    if (_contentAmount != productItemRoot->ChildCount()) SetContentAmount(productItemRoot->ChildCount());
    return IsBoxEmpty() ? nullptr : GetItemToStore();
}

void BaseStockBox::OpenBox() {
    _isBoxOpen = true;
    if (anim) anim->SetBool("Open", true);
    if (iconManager) iconManager->DisableCanvas();
}

void BaseStockBox::CloseBox() {
    _isBoxOpen = false;
    if (anim) anim->SetBool("Open", false);
}

void BaseStockBox::Interact() {
    if (!MayStart()) return;
    BeginPress(isInteracting);
    CheckRaycastAndInteract();
}

void BaseStockBox::SecondaryInteract() {
    if (!MayStart()) return;
    BeginPress(_isSecondaryInteracting);
    SecondaryCheckRaycastAndInteract();
}

// The caller runs the action itself right after this, so the timer starts with a full interval and
// the first repeat comes later.
void BaseStockBox::BeginPress(bool& action) {
    action = _hasPressedThisFrame = true;
    releasedEarly = false;
    _timer = _updateInterval;
}

// A release in the frame of the press counts from the next frame on.
void BaseStockBox::EndPress(bool& action) {
    releasedEarly = _hasPressedThisFrame;
    if (!releasedEarly) action = false;
}

void BaseStockBox::OnFrame() {
    MultiInteractablePickableWithAnimRaycastBaseClass::OnFrame();
    if (_hasPressedThisFrame) return;
    if (releasedEarly || !currentlyHeld) isInteracting = _isSecondaryInteracting = false;
    if (!isInteracting && !_isSecondaryInteracting) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    _timer = _updateInterval;
    // The primary action wins when both are held.
    isInteracting ? CheckRaycastAndInteract() : SecondaryCheckRaycastAndInteract();
}

void BaseStockBox::CheckRaycastAndInteract() {
    if (const auto target = TargetOf(CastRay())) OnPrimaryRaycastInteract(*target);
}

void BaseStockBox::SecondaryCheckRaycastAndInteract() {
    if (const auto target = TargetOf(CastRay())) OnSecondaryRaycastInteract(*target);
}

// Gives the first free cell: 7 items fill cells 0 to 6, so the answer is 7. Call it before the
// count goes up, and with room left in the box.
Vec3 BaseStockBox::NextCell() const {
    grid->GenerateGrid(row, column, height);
    return grid->GetGridPos(_contentAmount);
}

void BaseStockBox::SpawnItemOnDisplay(Ref<SceneObject> obj) {
    DisplayedItem::Place(obj, productItemRoot, NextCell(), itemRotation);
    // An item added while the box is in the hand must share the layer of the box. OnLayerRestored
    // sets the items back to the default layer.
    if (Object()->Layer() == ItemLayers::kHeld) obj->SetLayerWithChildren(ItemLayers::kHeld);
    SetContentAmount(_contentAmount + 1);
}

void BaseStockBox::Fill(int count) {
    for (const Ref<SceneObject>& item : productItemRoot->Children()) DisplayedItem::Remove(item);
    // The count must be 0 before the loop, since NextCell places by it and IsBoxFull reads it. A
    // count of 30 in a box of 2 x 3 x 4 stops at 24, and a negative one adds nothing.
    SetContentAmount(0);
    while (_contentAmount < count && !IsBoxFull()) SpawnItemOnDisplay(Instantiate(content->Prefab()));
    _isLoadedBox = true;
}

// Checks neither the product nor the room, so the caller has to do both.
void BaseStockBox::PutItemToBox(Ref<SceneObject> obj) {
    const Vec3 cell = NextCell();
    const auto land = [this, obj, cell] {
        // Puts the item exactly on its cell once the hop is over. The layer is read at this moment
        // too, as the box may have been picked up during the hop.
        obj->SetLocalPosition(cell);
        if (Object()->Layer() == ItemLayers::kHeld) obj->SetLayerWithChildren(ItemLayers::kHeld);
        AudioManager::Instance()->PlaySFXAtPoint("Place", Position());
    };
    // Counted at the start of the hop and not at its end, so that another item sent in meanwhile
    // gets the next cell.
    SetContentAmount(_contentAmount + 1);
    obj->SetParent(productItemRoot);
    TweenJumpMovementExtention::TweenLocalJump(obj, cell,
                                               {.duration = DisplayedItem::ITEMTWEENDUR,
                                                .targetRotation = FromEuler(itemRotation),
                                                .onComplete = {this, land}});
}

// The product is checked before the room, so a wrong item gets the mismatch notice even at a full
// box.
bool BaseStockBox::AddItem(Ref<BuildItem> item) {
    if (item != content) {
        Refuse("ui-minishop-popup-stock-box-missmatch", {.silent = true});
    } else if (IsBoxFull()) {
        Refuse("ui-minishop-popup-stock-box-full");
    } else {
        SpawnItemOnDisplay(Instantiate(item->Prefab()));
        return true;
    }
    return false;
}

void BaseStockBox::PutItem(Ref<SceneObject> heldItem) {
    const Ref<BuildItem> item = PickablesScript::ItemOf(heldItem);
    if (!item) return Refuse("popup-hand-inventory-full");
    if (!AddItem(item)) return;
    // The box has made its own copy by now, so the held item goes. After a refusal the method has
    // returned above and the player keeps it.
    PlayerHands().DestroyCurrHeldItem();
    AudioManager::Instance()->PlaySFXAtPoint("Place", Position());
}

void BaseStockBox::TakeItem() {
    const Ref<SceneObject> item = GetItemOnDisplay();
    if (!item) return Refuse("ui-top-popup-stock-box-is-empty");
    // The count drops only if the hand-over succeeds; otherwise the item still belongs to the box.
    if (DisplayedItem::HandToPlayer(item)) SetContentAmount(_contentAmount - 1);
}

void BaseStockBox::IndividualTakeOrPutItem() {
    if (!_isBoxOpen) return Refuse("ui-top-popup-stock-box-is-closed", {.silent = true});
    const Ref<SceneObject> held = HeldObject();
    held ? PutItem(held) : TakeItem();
}

void BaseStockBox::SetContentLocalScale(Vec3 scale) {
    for (const Ref<SceneObject>& item : productItemRoot->Children()) item->SetLocalScale(scale);
}

void BaseStockBox::SetActiveIconCanvas() {
    if (iconManager) iconManager->SetActive(true);
}

void BaseStockBox::DeactiveIconCanvas() {
    if (iconManager) iconManager->SetActive(false);
}

void BaseStockBox::OnLayerRestored() {
    for (const Ref<SceneObject>& item : productItemRoot->Children()) item->SetLayerWithChildren(ItemLayers::kDefault);
}

std::string BaseStockBox::PropertiesFor(int count, bool isOpen) {
    // An empty, closed box gives "TRUE|FALSE|0". SetItemProperties reads the fields in this order,
    // so the two have to change together.
    return fmt::format("{}|{}|{}", count == 0 ? "TRUE" : "FALSE", isOpen ? "TRUE" : "FALSE", count);
}

// A new box may be saved before its first frame has filled it.
std::string BaseStockBox::GetItemProperties() const {
    return PropertiesFor(_isLoadedBox ? _contentAmount : StockMaxCount(), _isBoxOpen);
}

// Reads "FALSE|TRUE|7" as not empty, open, 7 pieces. Lower-casing lets either case match. An empty
// string returns before Fill, so the first frame still fills the box.
void BaseStockBox::SetItemProperties(const std::string& properties) {
    if (properties.empty()) return;
    std::vector<std::string> fields = Split(ToLower(properties), "|");
    // Pads a short string with empty fields, so the reads below stay in range and a missing open
    // flag means closed.
    fields.resize(3);
    Trim(fields[1]) == "true" ? OpenBox() : CloseBox();
    // The empty flag outranks the count, and a count that can't be parsed becomes 0.
    Fill(Trim(fields[0]) == "true" ? 0 : ParseInt(fields[2]).value_or(0));
}

void DrinkStockBox::Describe(Type<DrinkStockBox>& type) {
    type.Base<BaseStockBox>();
}

void DrinkStockBox::OnPrimaryRaycastInteract(TargetInteractablePickableBaseClass& target) {
    // Passes the box as the source of the interaction, and an empty box does nothing.
    if (!IsBoxEmpty()) target.Interacted({.source = Object()});
}

void DrinkStockBox::OnSecondaryRaycastInteract(TargetInteractablePickableBaseClass& target) {
    const auto shelf = target.Get<ItemShelfRowInteract>();
    // Acts on shelf rows alone; other targets have no ItemShelfRowInteract. The room is checked
    // here, before the row is asked for an item.
    if (shelf && !IsBoxFull()) shelf->itemContainer->TakeItemToBox();
}

void StockBoxTakePutIndividualItem::Describe(Type<StockBoxTakePutIndividualItem>& type) {
    type.Field("stockBox", &StockBoxTakePutIndividualItem::stockBox);
    type.Operation("IndividualTakeOrPutItem", &StockBoxTakePutIndividualItem::IndividualTakeOrPutItem);
}

void StockBoxTakePutIndividualItem::OnFirstFrame() {
    // A box set in the data takes precedence over the search through the parents. If neither gives
    // one, the interaction does nothing.
    if (!stockBox) stockBox = GetInParents<BaseStockBox>();
}

void StockBoxTakePutIndividualItem::IndividualTakeOrPutItem() {
    if (stockBox) stockBox->IndividualTakeOrPutItem();
}

}  // namespace pundo
