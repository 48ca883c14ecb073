/*
 * Declares a price list row that shares ownership of its product and hands that product to two
 * callbacks, which the owner supplies through InitializeEntry before the buttons are used.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace pundo {

class BaseProductContainer;
class Image;
class LanguageText;
class Text;

// One dish on the price list.
class PundoMenuEntry : public Component {
public:
    using ProductPtr = std::shared_ptr<BaseProductContainer>;

    static void Describe(Type<PundoMenuEntry>& type);

    void InitializeEntry(ProductPtr product, Callback<ProductPtr> openEditPriceUI,
                         Callback<ProductPtr> onCopyMarketPrice);
    void DisplayInfo();
    void OpenEditPriceInterface() { _onOpenEditPriceInterface(Product); }
    void CopyMarketPrice() { _copyMarketPriceButton(Product); }

    // The menu screen finds a row by comparing this pointer, so it must be the same object, not an
    // equal copy.
    ProductPtr Product;

private:
    Ref<Image> menuIcon;
    Ref<LanguageText> menuName;
    Ref<Text> costText, marketPriceText, profitText, sellPriceText;
    Callback<ProductPtr> _onOpenEditPriceInterface;
    Callback<ProductPtr> _copyMarketPriceButton;
};

}  // namespace pundo
