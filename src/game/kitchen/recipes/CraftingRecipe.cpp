/*
 * Describes a recipe's data and checks a bowl's content against it. The whole-bowl check tests
 * each entry through IsAcordingToRecipe, which finds the ingredient with GetRecipeIngredient and
 * compares amounts.
 */
#include "game/kitchen/recipes/CraftingRecipe.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void RecipeIngredient::Describe(Type<RecipeIngredient>& type) {
    type.Field("item", &RecipeIngredient::Item).Required();
    type.Field("amount", &RecipeIngredient::Amount);
}

void CraftingRecipe::Describe(Type<CraftingRecipe>& type) {
    type.Field("recipeID", &CraftingRecipe::recipeID);
    type.Field("recipeIcon", &CraftingRecipe::recipeIcon);
    type.Field("craftingProduct", &CraftingRecipe::craftingProduct).Required();
    type.Field("ingredient", &CraftingRecipe::ingredient);
}

void CraftingRecipe::OnLoaded() {
    // A recipe without an ID of its own goes by its name.
    if (recipeID.empty()) recipeID = Name();
}

Sprite CraftingRecipe::Icon() const {
    return recipeIcon ? recipeIcon : craftingProduct->ItemSprite();
}

const RecipeIngredient* CraftingRecipe::GetRecipeIngredient(Ref<BuildItem> item) const {
    // Null when the item is not in the recipe. The pointer leads into the ingredient list, so it
    // must not outlive a change to it.
    return FindBy(ingredient, &RecipeIngredient::Item, item);
}

bool CraftingRecipe::IsAcordingToRecipe(Ref<BuildItem> item, int count) const {
    const RecipeIngredient* entry = GetRecipeIngredient(item);
    return entry && entry->Amount == count;
}

bool CraftingRecipe::IsIngredientsAccordingToRecipe(const BowlContent& content) const {
    const auto fits = [this](const auto& entry) { return IsAcordingToRecipe(entry.first, entry.second); };
    // The sizes catch what is missing: for a recipe of two kinds, a bowl with one correct kind
    // passes all_of but fails 1 == 2.
    return content.size() == ingredient.size() && std::ranges::all_of(content, fits);
}

int CraftingRecipe::GetRecipeIngredientCount() const {
    int units = 0;
    // Counts units, not kinds: amounts of 2 and 1 give 3, while Items returns two entries.
    for (const RecipeIngredient& entry : ingredient) units += entry.Amount;
    return units;
}

std::vector<Ref<BuildItem>> CraftingRecipe::Items() const {
    std::vector<Ref<BuildItem>> items;
    for (const RecipeIngredient& entry : ingredient) items.push_back(entry.Item);
    return items;
}

}  // namespace pundo
