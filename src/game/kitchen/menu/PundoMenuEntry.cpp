/*
 * Fills one row of the price list from a product and passes its buttons on to the owner.
 * InitializeEntry has to come first, since it stores the product and both callbacks; DisplayInfo
 * can then be called again whenever a price may have changed. The row changes no price itself.
 */
#include "game/kitchen/menu/PundoMenuEntry.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/business_day/products/BaseProductContainer.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/definitions/BuildItem.h"
#include "game/ui/widgets/ThemeColor.h"

namespace pundo {

void PundoMenuEntry::Describe(Type<PundoMenuEntry>& type) {
    type.Field("menuIcon", &PundoMenuEntry::menuIcon).Required();
    type.Field("menuName", &PundoMenuEntry::menuName).Required();
    type.Field("costText", &PundoMenuEntry::costText).Required();
    type.Field("marketPriceText", &PundoMenuEntry::marketPriceText).Required();
    type.Field("profitText", &PundoMenuEntry::profitText).Required();
    type.Field("sellPriceText", &PundoMenuEntry::sellPriceText).Required();
    type.Operation("OpenEditPriceInterface", &PundoMenuEntry::OpenEditPriceInterface);
    type.Operation("CopyMarketPrice", &PundoMenuEntry::CopyMarketPrice);
}

void PundoMenuEntry::InitializeEntry(ProductPtr product, Callback<ProductPtr> openEditPriceUI,
                                     Callback<ProductPtr> onCopyMarketPrice) {
    // The parameter is moved from here, so the lines below read the member. The product must not
    // be null, as its icon is fetched without a check.
    Product = std::move(product);
    _onOpenEditPriceInterface = std::move(openEditPriceUI);
    _copyMarketPriceButton = std::move(onCopyMarketPrice);
    menuIcon->SetSprite(Product->product->ItemSprite());
    DisplayInfo();
}

void PundoMenuEntry::DisplayInfo() {
    // A row that has not been given a product yet is left as it is.
    if (!Product) return;
    menuName->SetStringIDText(Product->product->itemNameID);
    costText->SetText(TextFormat::CurrencyMoney(Product->UnitPrice()));
    marketPriceText->SetText(TextFormat::CurrencyMoney(Product->MarketPrice()));
    profitText->SetText(TextFormat::CurrencyMoney(Product->Profit()));
    // Breaking even counts as no profit: a profit of 0 is shown in red.
    profitText->SetColor(ThemeColor(Product->Profit() > 0 ? "uiGreen" : "uiRed"));
    sellPriceText->SetText(TextFormat::CurrencyMoney(Product->CurrentPrice()));
}

}  // namespace pundo
