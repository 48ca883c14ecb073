/*
 * Fills in and animates the panel with the inspected item's name and price. The active state of
 * the animated object doubles as the answer to whether the panel is shown, so no separate flag is
 * kept.
 */
#include "game/items/inspection/InspectItemUI.h"

#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void InspectItemUI::Describe(Type<InspectItemUI>& type) {
    type.Field("uiAnim", &InspectItemUI::uiAnim).Required();
    type.Field("itemNameText", &InspectItemUI::itemNameText).Required();
    type.Field("itemPriceText", &InspectItemUI::itemPriceText).Required();
    type.Field("itemPriceInfo", &InspectItemUI::itemPriceInfo).Required();
}

bool InspectItemUI::IsUIShown() const {
    return uiAnim->Object()->IsActiveSelf();
}

void InspectItemUI::ShowInspectUI(const BuildItem& itemOnInspect, bool usePriceInfo) {
    uiAnim->ButtonAnimationOpen();
    itemNameText->SetStringID(itemOnInspect.itemNameID);
    // The price is written even when usePriceInfo is false; in that case only itemPriceInfo is
    // switched off. The amount is the item's buy price, formatted as Lp.
    itemPriceText->SetRawText(
        GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, itemOnInspect.itemPrice.BuyPrice()));
    itemPriceInfo->SetActive(usePriceInfo);
}

void InspectItemUI::CloseInspectUI() {
    uiAnim->ButtonAnimationClose();
}

}  // namespace pundo
