#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/kitchen/bowl/BowlContent.h"

namespace pundo {

// So many units of one ingredient.
struct RecipeIngredient {
    static void Describe(Type<RecipeIngredient>& type);

    Ref<BuildItem> Item;
    int Amount = 1;  // pieces
};

// What goes into a bowl to make one dish. Broth is not counted.
class CraftingRecipe : public Asset {
public:
    static void Describe(Type<CraftingRecipe>& type);
    void OnLoaded() override;

    // Null when the recipe does not call for it.
    const RecipeIngredient* GetRecipeIngredient(Ref<BuildItem> item) const;
    bool IsAcordingToRecipe(Ref<BuildItem> item, int count) const;
    // Exactly these ingredients, in exactly these amounts.
    bool IsIngredientsAccordingToRecipe(const BowlContent& content) const;
    int GetRecipeIngredientCount() const;
    std::vector<Ref<BuildItem>> Items() const;
    // Without an icon of its own, that of its product.
    Sprite Icon() const;

    std::string recipeID;  // the asset's name unless given
    Ref<BuildItem> craftingProduct;
    std::vector<RecipeIngredient> ingredient;

private:
    Sprite recipeIcon;
};

}  // namespace pundo
