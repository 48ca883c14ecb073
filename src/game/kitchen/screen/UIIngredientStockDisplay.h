#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/kitchen/screen/SidePanel.h"

namespace pundo {

class BuildItem;
class Image;
class Text;

// The icon and the stock of one ingredient.
class IngredientStockDisplayContainer : public Component {
public:
    static void Describe(Type<IngredientStockDisplayContainer>& type);

    void SetupStockDisplay();
    void UpdateCouter(int counter);

    Ref<BuildItem> ingredient;

private:
    Ref<Image> icon;
    Ref<Text> ingredientCount;
    Color defaultColor = kWhite;
    Color unavailableColor{0.5f, 0.5f, 0.5f, 1};
};

// Shows the stock of every unlocked ingredient while the player is at the cart.
class UIIngredientStockDisplay : public SidePanel {
public:
    static void Describe(Type<UIIngredientStockDisplay>& type);

    void InitializeUI();
    void ResetUI();
    void UpdateIngredientCounter(Ref<BuildItem> ingredient, int count);

private:
    void OnShowing() override { CheckForIngredientUnlock(); }

    void CheckForIngredientUnlock();
    Ref<IngredientStockDisplayContainer> GetIngredient(Ref<BuildItem> ingredient) const;

    std::vector<Ref<IngredientStockDisplayContainer>> ingredients;
    int _unlockedIngredient = 0;  // how many were last laid out
};

}  // namespace pundo
