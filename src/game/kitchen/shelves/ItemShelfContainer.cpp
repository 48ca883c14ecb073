/*
 * Runs a row as a stack: a new item gets the cell after the last one, and items leave from the end
 * of productItemRoot's children. ChangeCount alone alters the amount, and it keeps the grid, the
 * take trigger and the store's count in step. What the player adds passes Admit, which checks tag,
 * space and product, while staff and LoadRowContent skip the tag check. Methods that give items
 * out start with GetItemOnDisplay, which squares the count with the children.
 */
#include "game/kitchen/shelves/ItemShelfContainer.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/StoreItemCountService.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/PlayerHands.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/kitchen/shelves/DisplayedItem.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/quests/Tutorials.h"
#include "game/staff/StaffWork.h"
#include "game/ui/animation/TweenJumpMovementExtention.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/WorldPopupNotifier.h"

namespace pundo {

void ShelfGridConfiguration::Describe(Type<ShelfGridConfiguration>& type) {
    using Self = ShelfGridConfiguration;
    type.Field("itemType", &Self::itemType);
    type.Field("rowSize", &Self::rowSize);
    type.Field("colSize", &Self::colSize);
    type.Field("heightSize", &Self::heightSize);
    type.Field("itemRotation", &Self::itemRotation);
    type.Field("itemPosOffset", &Self::itemPosOffset);
}

void ItemShelfContainer::Describe(Type<ItemShelfContainer>& type) {
    using Self = ItemShelfContainer;
    type.Field("allowedItem", &Self::allowedItem);
    type.Field("defaultGrid", &Self::defaultGrid);
    type.Field("gridSizeConfigs", &Self::gridSizeConfigs);
    type.Field("grid", &Self::grid).Required();
    type.Field("productItemRoot", &Self::productItemRoot).Required();
    type.Field("restockInteractions", &Self::restockInteractions).Required();
    type.Field("takeItemInteractTrigger", &Self::takeItemInteractTrigger).Required();
    type.Field("worldPopupOffset", &Self::_worldPopupOffset);
    type.Field("onItemCountChange", &Self::onItemCountChange);
    type.Field("onSetContent", &Self::onSetContent);
    type.Field("onRemoveContent", &Self::onRemoveContent);
    type.Operation("IndividualTakeOrPutItem", &Self::IndividualTakeOrPutItem);
    type.Operation("ClearRowAndTakeBox", &Self::ClearRowAndTakeBox);
}

void ItemShelfContainer::OnCreate() {
    coll = Get<Collider>();
    takeItemInteractTrigger->SetEnabled(_currentItemAmount > 0);
}

// A fridge that is put into the bag counts its drinks anew when it comes out.
void ItemShelfContainer::OnDestroy() {
    // A row without content has nothing to give back, since ChangeCount skips the service in that
    // case too.
    if (const auto counts = StoreItemCountService::Existing(); counts && content) {
        counts->Reduce(content->itemID, StoreLocation::ItemShelf, _currentItemAmount);
    }
}

int ItemShelfContainer::MaxItemDisplay() const {
    return grid->MaxItem();
}

bool ItemShelfContainer::Names(const BuildItem& item) const {
    return content && content->itemID == item.itemID;
}

Ref<SceneObject> ItemShelfContainer::GetItemOnDisplay() {
    // A difference means that items came or went without ChangeCount. With 3 children and a count
    // of 5 the surplus is -2, so the count becomes 3 and Child(2) is returned.
    if (const int surplus = productItemRoot->ChildCount() - _currentItemAmount) ChangeCount(surplus);
    return _currentItemAmount > 0 ? productItemRoot->Child(_currentItemAmount - 1) : nullptr;
}

ShelfGridConfiguration ItemShelfContainer::LayoutFor(const SceneObject& obj) const {
    // The object's own layout wins over the list, and defaultGrid is the last resort.
    if (const auto own = obj.Get<ItemGridConfiguration>()) {
        return {{}, own->rowSize, own->columnSize, own->heightSize, own->itemRotation, own->itemPosOffset};
    }
    const auto tag = obj.Get<ProductItemTag>();
    // The first match wins, so the order of the list matters. HasTag is false for an empty check,
    // which is why an entry without a type is tested apart; it takes any tagged item. An item with
    // bits 3 matches an entry of 1, but an item with bits 1 does not match an entry of 3.
    const auto* match = FindIf(gridSizeConfigs, [&](const ShelfGridConfiguration& config) {
        return tag && (config.itemType.bits == 0 || HasTag(tag->_productTag, config.itemType));
    });
    return match ? *match : defaultGrid;
}

void ItemShelfContainer::GenerateGrid(const SceneObject& obj) {
    // Items may already stand in the cells, so an existing grid is kept. Another layout can come
    // in only after ChangeCount has destroyed this one at zero.
    if (grid->IsGenerated()) return;
    _shelfGridConfig = LayoutFor(obj);
    grid->GenerateGrid(_shelfGridConfig.rowSize, _shelfGridConfig.colSize, _shelfGridConfig.heightSize);
}

bool ItemShelfContainer::Admit(Ref<BuildItem> item, const SceneObject& sample) {
    const auto tag = sample.Get<ProductItemTag>();
    // HasTag is false for an empty allowedItem, so a row without one admits nothing here.
    if (tag && HasTag(tag->_productTag, allowedItem)) {
        // ItemMaxed reads the size of the grid, so the grid must exist before the test. A full row
        // reports that it is full even to a different product, because products are compared
        // afterwards.
        GenerateGrid(sample);
        if (ItemMaxed()) {
            ShowMessage("ui-shelf-popup-shelf-full");
            return false;
        }
        if (SwitchProduct(item)) return true;
    }
    ShowMessage("ui-shelf-popup-shelf-missmatch");
    return false;
}

// A row changes its product only when it is empty. The same product passes at any count, and
// onRemoveContent is raised while content still names the old one.
bool ItemShelfContainer::SwitchProduct(Ref<BuildItem> item) {
    if (content && !Names(*item)) {
        if (_currentItemAmount > 0) return false;
        onRemoveContent.Raise();
    }
    content = item;
    return true;
}

void ItemShelfContainer::ChangeCount(int change) {
    _currentItemAmount += change;
    // Dropping the grid at zero lets the next item bring its own layout.
    if (_currentItemAmount == 0) grid->DestroyGrid();
    takeItemInteractTrigger->SetEnabled(_currentItemAmount > 0);
    if (change < 0) IsStocking = false;

    const auto counts = StoreItemCountService::Existing();
    // The store's count is kept under the present content. Removals must therefore be counted
    // before content is replaced or cleared, and additions after it is set.
    if (!counts || !content) return;
    if (change > 0) return counts->Add(content->itemID, StoreLocation::ItemShelf, change);
    counts->Reduce(content->itemID, StoreLocation::ItemShelf, -change);
}

void ItemShelfContainer::PlaceOnNextCell(Ref<SceneObject> obj) {
    // The count doubles as the index of the next free cell: 4 items fill cells 0 to 3, so the new
    // one gets cell 4. It must be read before ChangeCount raises it.
    DisplayedItem::Place(obj, productItemRoot, grid->GetGridPos(_currentItemAmount), _shelfGridConfig.itemRotation);
    ChangeCount(1);
}

void ItemShelfContainer::HopOntoLastCell(Ref<SceneObject> obj) {
    // AddItem has already counted this item, so its cell is one below the count: 3 items become 4,
    // and it goes to cell 3.
    const Vec3 cell = grid->GetGridPos(_currentItemAmount - 1);
    const auto leaveTheHand = [obj](float progress) {
        // The layer test makes this switch happen once, at the first update from halfway on.
        if (progress >= 0.5f && obj->Layer() == ItemLayers::kHeld) obj->SetLayerWithChildren(ItemLayers::kDefault);
    };
    const auto land = [this, obj, cell] {
        // The hop ends at the cell plus itemPosOffset. Landing then sets the bare cell, which is
        // the position that Place gives.
        obj->SetLocalPosition(cell);
        obj->SetLayerWithChildren(ItemLayers::kDefault);
        onItemCountChange.Raise(_currentItemAmount);
        IsStocking = false;
        PlayPlaceSound();
    };
    IsStocking = true;
    TweenJumpMovementExtention::CancelLocalJump(obj);
    obj->SetParent(productItemRoot);
    TweenJumpMovementExtention::TweenLocalJump(obj, cell + _shelfGridConfig.itemPosOffset,
                                               {.duration = DisplayedItem::ITEMTWEENDUR,
                                                .targetRotation = FromEuler(_shelfGridConfig.itemRotation),
                                                .onComplete = {this, land},
                                                .onUpdateAt = {this, leaveTheHand}});
}

void ItemShelfContainer::AddItem(Ref<BuildItem> item, Ref<SceneObject> itemObj, Ref<BaseStockBox> box) {
    if (IsUsedByStaff) return Refuse("staff-drink-is-using-refrigerator", {.rest = &_sfxOnCooldown});
    if (!Admit(item, *itemObj)) return;
    // The hop takes its cell from the new count, so counting comes first. Until the hop sets the
    // parent, the children lag behind the count, and a call of GetItemOnDisplay in between would
    // take the addition back.
    ChangeCount(1);
    box->SetContentAmount(box->ContentAmount() - 1);
    HopOntoLastCell(itemObj);
    StaffWork::AskDrinkStaff();
    Tutorials::Report(Deed::ShelfFilled);
}

bool ItemShelfContainer::AddItem(Ref<BuildItem> item) {
    if (IsUsedByStaff) {
        Refuse("staff-drink-is-using-refrigerator");
        return false;
    }
    // The prefab serves as the sample, so nothing is instantiated when the row refuses.
    if (!Admit(item, *item->Prefab())) return false;
    PlaceOnNextCell(Instantiate(item->Prefab()));
    StaffWork::AskDrinkStaff();
    return true;
}

void ItemShelfContainer::PutItem(Ref<SceneObject> heldItem) {
    const Ref<BuildItem> item = PickablesScript::ItemOf(heldItem);
    if (!item) return ShowMessage("popup-hand-inventory-full");
    if (!AddItem(item)) return;
    // AddItem has put a new instance on the row, so the held one is used up here. A refusal
    // returns earlier and leaves the hand as it was.
    PlayerHands().DestroyCurrHeldItem();
    PlayPlaceSound();
}

void ItemShelfContainer::TakeIndividualItem() {
    const Ref<SceneObject> item = GetItemOnDisplay();
    if (!item) return ShowMessage("ui-top-popup-shelf-is-empty");
    // The count falls only when the hands report success.
    if (DisplayedItem::HandToPlayer(item)) ChangeCount(-1);
}

void ItemShelfContainer::IndividualTakeOrPutItem() {
    if (IsUsedByStaff) return Refuse("staff-drink-is-using-refrigerator");
    const Ref<SceneObject> held = HeldObject();
    held ? PutItem(held) : TakeIndividualItem();
}

void ItemShelfContainer::TakeItemToBox() {
    const Ref<SceneObject> item = GetItemOnDisplay();
    if (!item) return ShowMessage("ui-top-popup-shelf-is-empty");
    if (IsUsedByStaff) return Refuse("staff-drink-is-using-refrigerator", {.rest = &_sfxOnCooldown});
    if (!HeldObject()) return;
    const auto box = HeldObject()->Get<BaseStockBox>();
    if (!box) return ShowMessage("popup-hand-inventory-full");
    if (!Names(*box->content)) return ShowMessage("ui-shelf-popup-shelf-missmatch");
    if (box->IsBoxFull()) return ShowMessage("ui-shelf-popup-shelf-full");
    // A hop still running would pull against the move into the box, and its landing would set the
    // item to a cell of this row.
    TweenJumpMovementExtention::CancelLocalJump(item);
    box->PutItemToBox(item);
    ChangeCount(-1);
}

void ItemShelfContainer::RemoveLastItems(int count) {
    // Remove unparents at once, so each pass finds a new last child: with 5 children and a count
    // of 2, Child(4) goes and then Child(3). The amount is lowered once, after the loop.
    for (int i = 0; i < count; ++i) DisplayedItem::Remove(productItemRoot->Child(productItemRoot->ChildCount() - 1));
    ChangeCount(-count);
}

bool ItemShelfContainer::TakeItem(int count) {
    // GetItemOnDisplay runs first so that the request is compared with a corrected count. An empty
    // row fails even for a count of 0.
    if (!GetItemOnDisplay() || count < 0 || count > _currentItemAmount) return false;
    RemoveLastItems(count);
    onItemCountChange.Raise(_currentItemAmount);
    return true;
}

Ref<SceneObject> ItemShelfContainer::TakeItemFromShelf() {
    const Ref<SceneObject> item = GetItemOnDisplay();
    if (!item) return nullptr;
    TweenJumpMovementExtention::CancelLocalJump(item);
    item->SetParent({});
    ChangeCount(-1);
    return item;
}

bool ItemShelfContainer::ClearRowAndTakeBox() {
    const auto refuse = [](const char* textID) {
        Refuse(textID, {.bypassStopNotify = true});
        return false;
    };
    // A row that names a product but has no items skips the box and just loses its name.
    if (!content) return refuse("ui-top-popup-shelf-is-empty");
    if (GetItemOnDisplay()) {
        if (HeldObject()) return refuse("popup-need-empty-hand");
        const Ref<BuildItem> box = BusinessProductManager::Instance()->GetProductBox(content->itemID);
        if (!box) return refuse("ui-top-popup-shelf-is-empty");
        // The box must be filled from the count before RemoveLastItems brings it to zero.
        CreateInHand(box, BaseStockBox::PropertiesFor(_currentItemAmount, true));
        RemoveLastItems(_currentItemAmount);
    }
    onRemoveContent.Raise();
    // Cleared last, because both the box lookup and the count in RemoveLastItems need the old
    // product.
    content = nullptr;
    return true;
}

void ItemShelfContainer::LoadRowContent(Ref<BuildItem> product, int amount) {
    // The old items are counted out under the old product, so this comes before content changes.
    RemoveLastItems(_currentItemAmount);
    content = product;
    onSetContent.Raise(product);
    const Ref<SceneObject> prefab = product->Prefab();
    // With an amount of 0 the row keeps the product's name and shows nothing. A larger amount than
    // the grid holds is cut to its capacity by the loop below.
    if (amount <= 0 || !prefab) return;
    GenerateGrid(*prefab);
    while (_currentItemAmount < amount && !ItemMaxed()) PlaceOnNextCell(Instantiate(prefab));
}

void ItemShelfContainer::StaffStartPuttingStock() {
    coll->SetEnabled(false);
}

// It does not test for space, so IsShelfMaxedForStaff has to be asked first. On a row that still
// holds another product it returns silently, and obj stays where it was.
void ItemShelfContainer::StaffPutStock(Ref<BuildItem> item, Ref<SceneObject> obj) {
    GenerateGrid(*obj);
    if (!SwitchProduct(item)) return;
    PlaceOnNextCell(obj);
    onItemCountChange.Raise(_currentItemAmount);
    PlayPlaceSound();
}

void ItemShelfContainer::StaffDonePutStock() {
    coll->SetEnabled(true);
}

bool ItemShelfContainer::IsShelfMaxedForStaff(Ref<SceneObject> obj) {
    // On a row without a grid this question also lays one out for obj, since capacity depends on
    // the layout.
    GenerateGrid(*obj);
    return ItemMaxed();
}

void ItemShelfContainer::DisableRowInteraction(bool disable) {
    coll->SetEnabled(!disable);
    restockInteractions->SetActive(!disable);
    takeItemInteractTrigger->SetEnabled(!disable);
}

void ItemShelfContainer::SetUsedByStaff(bool isUsed) {
    IsUsedByStaff = isUsed;
    EnableStocking(!isUsed);
}

void ItemShelfContainer::ShowMessage(const std::string& textID) {
    if (const auto popups = WorldPopupNotifier::Existing())
        popups->ShowPopup(Object(), Object(), _worldPopupOffset, textID);
}

void ItemShelfContainer::PlayPlaceSound() const {
    AudioManager::Instance()->PlaySFXAtPoint("Place", Position());
}

}  // namespace pundo
