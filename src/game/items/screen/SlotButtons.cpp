/*
 * Draws a slot from an item record and passes pointer events to the one shared UISwapItemSlot,
 * which carries out the moves. SetData works out the icon, the stock count and the customer
 * number, the last two from the item's property text. The picture does not follow the record by
 * itself, so SetData must be called again after a change. Item and SetActiveItem, by contrast,
 * look the record up afresh through RuntimeItemData, which chest slots override.
 */
#include "game/items/screen/SlotButtons.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/screen/UISwapItemSlot.h"
#include "game/items/storage/Chest.h"
#include "game/items/storage/ChestSceneInstance.h"

namespace pundo {
namespace {

// With "#" and index 1, "a#12" gives 12, while "12" has no such field and gives nothing.
std::optional<int> NumberField(const std::string& properties, std::string_view separator, int index) {
    const std::vector<std::string> fields = Split(properties, separator);
    return HasIndex(fields, index) ? ParseInt(fields[index]) : std::nullopt;
}

// No value hides the stock icon, whereas 0 shows it with a zero. A StockBox keeps its count in the
// third field, so "a|b|5" gives 5; a StockBroth keeps it in the first.
std::optional<int> StockCountOf(const ItemDataRuntime& item) {
    const SpecialItemSpriteTypeEnum kind = item.ItemData->specialItemSpriteType;
    if (kind != SpecialItemSpriteTypeEnum::StockBox && kind != SpecialItemSpriteTypeEnum::StockBroth) return {};
    // Without this, a box with no properties would lack a third field and lose its icon instead of
    // showing 0.
    if (item.ItemProperties.empty()) return 0;
    return NumberField(item.ItemProperties, "|", kind == SpecialItemSpriteTypeEnum::StockBox ? 2 : 0);
}

std::optional<int> CustomerNumberOf(const ItemDataRuntime& item) {
    if (item.ItemData->specialItemSpriteType != SpecialItemSpriteTypeEnum::PundoOrder) return {};
    return NumberField(item.ItemProperties, "#", 1);
}

// A graded collectible shows what is inside its case.
Sprite IconOf(const ItemDataRuntime& item) {
    if (item.ItemData->specialItemSpriteType == SpecialItemSpriteTypeEnum::GradedComic) {
        const std::vector<std::string> parts = Split(item.ItemProperties, "<<");
        // The first part identifies the item inside. With fewer than three parts, or an unknown
        // item, the case's own sprite is used.
        const Ref<BuildItem> inside = parts.size() > 2 ? DataManager::Instance()->GetBuildItemData(parts[0]) : nullptr;
        if (inside) return inside->ItemSprite();
    }
    return item.ItemData->ItemSprite();
}

}  // namespace

void BaseItemSlotButtonScript::Describe(Type<BaseItemSlotButtonScript>& type) {
    using Self = BaseItemSlotButtonScript;
    type.Field("itemSlotIndex", &Self::ItemSlotIndex);
    type.Field("itemImage", &Self::_itemImage).Required();
    type.Field("isDraggable", &Self::isDraggable);
    type.Field("isClickableToMove", &Self::isClickableToMove);
    type.Field("clickSelectedIndicator", &Self::clickSelectedIndicator);
    type.Field("stockIcon", &Self::stockIcon).Required();
    type.Field("stockCountText", &Self::stockCountText).Required();
    type.Field("custNumberIcon", &Self::custNumberIcon).Required();
    type.Field("custNumberText", &Self::custNumberText).Required();
}

ItemDataRuntime* BaseItemSlotButtonScript::RuntimeItemData() const {
    return InventoryManager::Instance()->GetItemRuntime(ItemSlotIndex, ItemSlotType());
}

Ref<BuildItem> BaseItemSlotButtonScript::Item() const {
    const ItemDataRuntime* slot = RuntimeItemData();
    return slot ? slot->ItemData : nullptr;
}

Sprite BaseItemSlotButtonScript::ItemIcon() const {
    return _itemImage->GetSprite();
}

void BaseItemSlotButtonScript::SetData(const ItemDataRuntime* runtimeItem) {
    // Null becomes an empty record, so both take the same path and nothing of the last item stays
    // visible.
    const ItemDataRuntime item = runtimeItem ? runtimeItem->Stored() : ItemDataRuntime{};
    const bool filled = !item.IsEmpty();
    _itemImage->SetSprite(filled ? IconOf(item) : Sprite());
    _itemImage->SetActive(filled);
    // The helpers dereference ItemData, so they are called only for a filled slot.
    SetStockIcon(filled ? StockCountOf(item) : std::nullopt);
    SetCustomerNumber(filled ? CustomerNumberOf(item) : std::nullopt);
}

void BaseItemSlotButtonScript::SetActiveItem(bool active) {
    // Asks for the current record, not the one last drawn, so a slot emptied during a move stays
    // without an icon.
    _itemImage->SetActive(active && Item());
}

void BaseItemSlotButtonScript::SetSelectedIndicator(bool active) {
    if (clickSelectedIndicator) clickSelectedIndicator->SetActive(active);
}

void BaseItemSlotButtonScript::SetStockIcon(std::optional<int> stockCount) {
    stockIcon->SetActive(stockCount.has_value());
    if (stockCount) UpdateStockCount(*stockCount);
}

void BaseItemSlotButtonScript::UpdateStockCount(int count) {
    stockCountText->SetText(std::to_string(count));
}

void BaseItemSlotButtonScript::SetCustomerNumber(std::optional<int> number) {
    custNumberIcon->SetActive(number.has_value());
    // A missing number and -1 both show "?"; otherwise 7 shows as "07" and 123 in full. The number
    // is read only when present, since a missing one has already become -1.
    custNumberText->SetText(number.value_or(-1) == -1 ? "?" : fmt::format("{:02}", *number));
}

void BaseItemSlotButtonScript::OnPointerClick(const PointerEvent&) {
    if (isClickableToMove) UISwapItemSlot::Instance()->OnClick(this);
}

void BaseItemSlotButtonScript::OnPointerEnter(const PointerEvent&) {
    if (isClickableToMove) UISwapItemSlot::Instance()->ShowItemName(Item());
}

void BaseItemSlotButtonScript::OnPointerExit(const PointerEvent&) {
    // Unlike on entering, a missing mover is tolerated here, and there is then no name to clear.
    const auto mover = UISwapItemSlot::Existing();
    if (isClickableToMove && mover) mover->ShowItemName({});
}

void BaseItemSlotButtonScript::OnBeginDrag(const PointerEvent& event) {
    UISwapItemSlot::Instance()->OnBeginDrag(this, event);
}

void BaseItemSlotButtonScript::OnDrag(const PointerEvent& event) {
    UISwapItemSlot::Instance()->OnDrag(event);
}

void BaseItemSlotButtonScript::OnEndDrag(const PointerEvent& event) {
    UISwapItemSlot::Instance()->OnEndDrag(event);
}

void BaseItemSlotButtonScript::OnDrop(const PointerEvent& event) {
    // The flag locks a slot both ways: AcceptsDrag uses it for dragging out, this check for
    // dropping in.
    if (isDraggable) UISwapItemSlot::Instance()->OnDrop(this, event);
}

void BagItemSlotButtonScript::Describe(Type<BagItemSlotButtonScript>& type) {
    type.Base<BaseItemSlotButtonScript>();
}

void QuestBagItemSlotButtonScript::Describe(Type<QuestBagItemSlotButtonScript>& type) {
    type.Base<BaseItemSlotButtonScript>();
}

void HotbarButtonScript::Describe(Type<HotbarButtonScript>& type) {
    type.Base<BaseItemSlotButtonScript>();
}

void ChestItemSlotButtonScript::Describe(Type<ChestItemSlotButtonScript>& type) {
    type.Base<BaseItemSlotButtonScript>();
}

// A chest slot reports the bag's type, so the inherited lookup would return the bag's record at
// the same index. It is null while no chest is selected.
ItemDataRuntime* ChestItemSlotButtonScript::RuntimeItemData() const {
    const Ref<Chest> chest = ChestSceneInstance::Instance()->CurrChessSelected();
    return chest ? chest->ListChestItem().Find(ItemSlotIndex) : nullptr;
}

}  // namespace pundo
