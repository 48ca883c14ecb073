/*
 * Keeps the list of recipes with a lock on each, and answers searches over it by id, by product or
 * by the content of a bowl. At the start the default recipes are unlocked first, then those whose
 * product the business already offers; the second check runs again on each level-up. The searches
 * that return a recipe share FirstRecipe, so the order of the list decides between entries that
 * both match.
 */
#include "game/kitchen/recipes/CraftingSystem.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/progression/rank/BusinessTierSystem.h"

namespace pundo {

void CraftingRecipeContainer::Describe(Type<CraftingRecipeContainer>& type) {
    type.Field("recipe", &CraftingRecipeContainer::recipe).Required();
    type.Field("locked", &CraftingRecipeContainer::locked);
}

void CraftingSystem::Describe(Type<CraftingSystem>& type) {
    type.Field("defaultUnlockRecipe", &CraftingSystem::defaultUnlockRecipe);
    type.Field("recipe", &CraftingSystem::recipe);
    type.Field("unknownRecipeProduct", &CraftingSystem::unknownRecipeProduct);
}

void CraftingSystem::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &CraftingSystem::Initialize});
}

void CraftingSystem::Initialize() {
    // Goes by id through SetUnlock, so a default recipe that is not in the list is passed over
    // without effect.
    for (const Ref<CraftingRecipe>& known : defaultUnlockRecipe) UnlockRecipe(known->recipeID);
    CheckForUnlockRecipe();
    if (const auto rank = BusinessTierSystem::Existing()) {
        rank->OnLevelUp.Add(this, &CraftingSystem::CheckForUnlockRecipe);
    }
}

void CraftingSystem::CheckForUnlockRecipe() {
    const BusinessProductManager& products = *BusinessProductManager::Instance();
    // This only opens entries. One whose product is not unlocked stays as it is, so the default
    // recipes survive each check, while a recipe locked by hand opens again if its product is
    // unlocked.
    for (CraftingRecipeContainer& entry : recipe) {
        if (products.IsProductUnlocked<PundoProductContainer>(entry.recipe->craftingProduct->itemID)) {
            entry.SetUnlock(true);
        }
    }
}

int CraftingSystem::UnlockRank(const CraftingRecipe& recipe) {
    const auto* requirements = BusinessProductManager::Instance()->GetProductUnlockRequirement<PundoProductContainer>(
        recipe.craftingProduct->itemID);
    // Only the first requirement counts. A product without any ranks as 0 and so sorts ahead of
    // rank 1.
    return requirements && !requirements->empty() ? requirements->front().requireValue : 0;
}

std::vector<Ref<CraftingRecipe>> CraftingSystem::GetRecipes(bool sortByRank) const {
    std::vector<Ref<CraftingRecipe>> all;
    for (const CraftingRecipeContainer& entry : recipe) all.push_back(entry.recipe);
    // A stable sort keeps the list order within a rank: ranks 2, 0, 2 become 0, then the first 2,
    // then the second.
    if (sortByRank) std::ranges::stable_sort(all, {}, [](const auto& known) { return UnlockRank(*known); });
    return all;
}

template <class Test>
Ref<CraftingRecipe> CraftingSystem::FirstRecipe(Test test) const {
    const CraftingRecipeContainer* found = FindIf(recipe, test);
    return found ? found->recipe : nullptr;
}

Ref<CraftingRecipe> CraftingSystem::GetRecipe(const std::string& recipeID) const {
    return FirstRecipe([&](const auto& entry) { return !entry.locked && entry.recipe->recipeID == recipeID; });
}

Ref<CraftingRecipe> CraftingSystem::FindRecipe(const BowlContent& ingredients) const {
    return FirstRecipe(
        [&](const auto& entry) { return !entry.locked && entry.recipe->IsIngredientsAccordingToRecipe(ingredients); });
}

Ref<CraftingRecipe> CraftingSystem::FindRecipe(const std::string& recipeID) const {
    return FirstRecipe([&](const auto& entry) { return entry.recipe->recipeID == recipeID; });
}

Ref<CraftingRecipe> CraftingSystem::FindRecipe(Ref<BuildItem> recipeProduct) const {
    return FirstRecipe([&](const auto& entry) { return entry.recipe->craftingProduct == recipeProduct; });
}

Ref<BuildItem> CraftingSystem::GetRecipeProduct(const BowlContent& ingredients) const {
    const Ref<CraftingRecipe> match = FindRecipe(ingredients);
    return match ? match->craftingProduct : unknownRecipeProduct;
}

int CraftingSystem::GetRecipeIngredientCount(Ref<BuildItem> recipeProduct) const {
    // Some recipe, locked or not, must make this product, because the search result is used
    // directly.
    return FindRecipe(recipeProduct)->GetRecipeIngredientCount();
}

CraftingRecipeContainer* CraftingSystem::GetRecipeContainer(const std::string& recipeID) {
    // Points into the vector itself, so that the lock can be changed in place. Adding or removing
    // recipes can make the pointer invalid.
    return FindIf(recipe, [&](const auto& entry) { return entry.recipe->recipeID == recipeID; });
}

void CraftingSystem::SetUnlock(const std::string& recipeID, bool unlocked) {
    if (CraftingRecipeContainer* entry = GetRecipeContainer(recipeID)) entry->SetUnlock(unlocked);
}

}  // namespace pundo
