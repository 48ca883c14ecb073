/*
 * Fills one sticker's row with its icon, price and name, and switches its controls as the sticker
 * is bought, put on or taken off. InitEntry must come first, since the equip paths read the item
 * it stores. SetOwned and SetEquip then change the two flags, and each ends in RefreshEntry, which
 * derives the visible controls from them.
 */
#include "game/customisation/banner/UIStickerEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/customisation/banner/StickerItemData.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void UIStickerEntry::Describe(Type<UIStickerEntry>& type) {
    type.Field("purchaseButton", &UIStickerEntry::purchaseButton).Required();
    type.Field("equipButton", &UIStickerEntry::equipButton).Required();
    type.Field("equippedLabel", &UIStickerEntry::equippedLabel).Required();
    type.Field("itemIcon", &UIStickerEntry::itemIcon).Required();
    type.Field("itemPriceTag", &UIStickerEntry::itemPriceTag).Required();
    type.Field("stickerNameTag", &UIStickerEntry::stickerNameTag).Required();
}

void UIStickerEntry::InitEntry(Ref<StickerItemData> sticker) {
    item = sticker;
    itemIcon->SetSprite(item->sprite);
    itemPriceTag->SetText(
        GameManager::Instance()->GetFormattedCurrency(item->moneyType, static_cast<float>(item->ItemPrice)));
    stickerNameTag->SetStringID(item->stickerName);
    StickerManager::Instance()->RegisterStickerEntry(*this);
    RefreshEntry();
}

// An unowned sticker offers the purchase button, an owned one the equip button, and a worn one the
// label in its place.
void UIStickerEntry::RefreshEntry() {
    purchaseButton->Object()->SetActive(!isOwned);
    equipButton->Object()->SetActive(isOwned && !_isEquipped);
    equippedLabel->SetActive(_isEquipped);
}

// The manager hears only of putting on; taking off reaches it through UnequipSticker. The flag
// changes before that call, so a repeated SetEquip(true) from inside it would return at once.
void UIStickerEntry::SetEquip(bool value, bool updateManager) {
    if (_isEquipped == value) return;
    _isEquipped = value;
    if (value && updateManager) StickerManager::Instance()->EquipSticker(item->ItemID);
    RefreshEntry();
}

void UIStickerEntry::SetOwned(bool owned) {
    isOwned = owned;
    RefreshEntry();
}

void UIStickerEntry::UnequipSticker() {
    SetEquip(false, true);
    StickerManager::Instance()->UnequipSticker(item->ItemID, this);
}

}  // namespace pundo
