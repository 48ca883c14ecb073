/*
 * Declares the screen that lists dishes as menu entries and holds a pop-up for changing one dish's
 * price. The plus and minus buttons both go through StepPrice, differing just in sign. A price
 * under edit is kept in _newPriceCache, apart from the product.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/framework/pools/PooledComponent.h"
#include "game/kitchen/menu/PundoMenuEntry.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class AnimationOpenClose;
class OpenClosePopUp;
class Slider;
class TextField;
struct TypedCharacter;

// The stall's price list, and the pop-up in which a dish's price is changed.
class PundoMenuUI : public AnimatedScreen {
public:
    using ProductPtr = PundoMenuEntry::ProductPtr;

    static void Describe(Type<PundoMenuUI>& type);

    void OpenMenu() override;
    void CloseMenu() override;

    void OpenEditPriceInterface(ProductPtr editedProduct);
    void CloseEditPriceInterface();
    // The argument is a direction, 1 for up and -1 for down, not an amount of money.
    void AddPriceButton() { StepPrice(1); }
    void ReducePriceButton() { StepPrice(-1); }
    void ApplyPriceChange();
    void SetToMarketPrice(ProductPtr container);

private:
    void InitializeUI();
    void RefreshUI();
    Ref<PundoMenuEntry> GetEntry(const ProductPtr& product) const;

    float PendingPrice() const;
    // Within the product's range, and in whole hundreds.
    void ProposePrice(float price);
    void StepPrice(float direction);
    void OnSliderValueChange(float value);
    // Static, so it sees the typed character but neither the edited entry nor the pending price; a
    // check against the product's range cannot be made here.
    static void ValidateInput(TypedCharacter& typed);
    void OnInputFieldSelected();
    void OnEndEdit(const std::string& value);

    Ref<PundoMenuEntry> menuEntryPrefab;
    Ref<SceneObject> menuEntryRoot;
    Ref<OpenClosePopUp> editPriceInterface;
    Ref<LanguageText> editedName;
    Ref<TextField> inputField;
    Ref<Text> placeholder;  // shows the pending price
    Ref<Slider> priceSlider;
    Ref<LanguageText> menuSubtitle;
    std::vector<Ref<Image>> starFill;

    PooledComponent<PundoMenuEntry> _menuEntries;
    bool _isInitialize = false;
    Ref<PundoMenuEntry> _editedEntry;
    // Being optional, it tells "nothing pending" apart from a pending price of 0.
    std::optional<float> _newPriceCache;  // not yet applied
};

}  // namespace pundo
