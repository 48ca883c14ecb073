/*
 * Fills a card from its item and shows the one control that fits its state. InitEntry must run
 * first, as it sets the item and both flags; SetOwned and SetEquip later change one flag each and
 * call RefreshEntry. The selection and lock marks are switched separately and do not affect the
 * buttons.
 */
#include "game/customisation/cosmetics/UIChangeSignEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/customisation/cosmetics/SignItemData.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void UIChangeSignEntry::Describe(Type<UIChangeSignEntry>& type) {
    using Self = UIChangeSignEntry;
    type.Field("entryButton", &Self::entryButton).Required();
    type.Field("itemName", &Self::itemName).Required();
    type.Field("itemPricetag", &Self::itemPricetag).Required();
    type.Field("_lockedGroup", &Self::_lockedGroup);
    type.Field("lockIndicatorDesc", &Self::lockIndicatorDesc);
    type.Field("purchaseButton", &Self::purchaseButton).Required();
    type.Field("equipButton", &Self::equipButton).Required();
    type.Field("equippedLabel", &Self::equippedLabel).Required();
    type.Field("highlihter", &Self::highlihter).Required();
    type.Field("itemIcon", &Self::itemIcon).Required();
}

void UIChangeSignEntry::InitEntry(Ref<SignItemData> sign, bool isOwned, bool isEquipped) {
    item = sign;
    itemName->SetStringID(item->itemNameID);
    itemIcon->SetSprite(item->ItemSprite());
    itemPricetag->SetRawText(GameManager::Instance()->GetFormattedCurrencyBuyPrice(item->itemPrice));
    // Both flags are stored directly so that the buttons are refreshed once, with the two values
    // in agreement.
    owned = isOwned;
    equipped = isEquipped;
    RefreshEntry();
}

// Exactly one of the three is active. Ownership decides first: with owned false and equipped true,
// only the purchase button shows.
void UIChangeSignEntry::RefreshEntry() {
    purchaseButton->Object()->SetActive(!owned);
    equipButton->Object()->SetActive(owned && !equipped);
    equippedLabel->SetActive(owned && equipped);
}

void UIChangeSignEntry::SetOwned(bool isOwned) {
    owned = isOwned;
    RefreshEntry();
}

void UIChangeSignEntry::SetEquip(bool isEquipped) {
    equipped = isEquipped;
    RefreshEntry();
}

void UIChangeSignEntry::SetLocked(bool isLocked, const std::string& lockedInfoID) {
    // The text and the group are optional and independent of each other, and the text is set even
    // when isLocked is false.
    if (lockIndicatorDesc) lockIndicatorDesc->SetStringID(lockedInfoID);
    if (_lockedGroup) _lockedGroup->SetActive(isLocked);
}

void UIChangeSignEntry::SetSelected(bool selected) {
    highlihter->SetActive(selected);
}

}  // namespace pundo
