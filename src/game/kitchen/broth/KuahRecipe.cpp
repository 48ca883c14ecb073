/*
 * Loads the broth recipes, finds one by the item that it yields, and tests one against a pot.
 * Their values are described as fields, except recipeID, which is taken from the asset's name on
 * loading. A stored id leads back to its recipe through OfItem, while a pot is tried against
 * recipes with Matches.
 */
#include "game/kitchen/broth/KuahRecipe.h"

#include <algorithm>
#include "engine/core/Lists.h"
#include "engine/data/Resources.h"
#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"
#include "game/progression/Ledger.h"

namespace pundo {

void IngredientRequirement::Describe(Type<IngredientRequirement>& type) {
    type.Field("ingredient", &IngredientRequirement::ingredient);
    type.Field("amount", &IngredientRequirement::amount);
}

void KalduEffect::Describe(Type<KalduEffect>& type) {
    type.Field("tipMultiplier", &KalduEffect::tipMultiplier);
    type.Field("xpBonus", &KalduEffect::xpBonus);
    type.Field("ratingBonus", &KalduEffect::ratingBonus);
    type.Field("patienceBonus", &KalduEffect::patienceBonus);
    type.Field("timeReduction", &KalduEffect::timeReduction);
}

void KuahRecipe::Describe(Type<KuahRecipe>& type) {
    using Self = KuahRecipe;
    type.Field("resultIcon", &Self::resultIcon);
    type.Field("requiredRank", &Self::requiredRank);
    type.Field("minMeatIngredients", &Self::minMeatIngredients);
    type.Field("minRefreshingIngredients", &Self::minRefreshingIngredients);
    type.Field("minSpiceIngredients", &Self::minSpiceIngredients);
    type.Field("totalRequiredIngredients", &Self::totalRequiredIngredients);
    type.Field("specificIngredients", &Self::specificIngredients);
    type.Field("requiredFireLevel", &Self::requiredFireLevel);
    type.Field("requiredCookTimer", &Self::requiredCookTimer);
    type.Field("isHideUI", &Self::isHideUI);
    type.Field("resultPickable", &Self::resultPickable).Required();
    type.Field("effect", &Self::effect);
}

std::vector<Ref<KuahRecipe>> KuahRecipe::All() {
    return Resources::LoadAll<KuahRecipe>("BrothRecipes");
}

Ref<KuahRecipe> KuahRecipe::OfItem(std::string_view itemID) {
    for (const Ref<KuahRecipe>& recipe : All()) {
        // If two recipes yield the same item, the earlier one in All is found.
        if (recipe->resultPickable->itemID == itemID) return recipe;
    }
    return nullptr;
}

void KuahRecipe::OnLoaded() {
    // Saves and broth texts carry this id, so renaming an asset cuts it off from them.
    recipeID = Name();
}

bool KuahRecipe::IsUnlocked() const {
    return Ledger::Rank() >= requiredRank;
}

bool KuahRecipe::Matches(const std::vector<KuahIngredient>& pot, int fireLevel, int cookTimer) const {
    const auto isInPot = [&](const IngredientRequirement& wanted) {
        return std::ranges::count(pot, wanted.ingredient) >= wanted.amount;
    };
    // The minimums overlap: one piece counts toward the total, its kind and its own requirement.
    // If a recipe asks for 3 in total, 1 meat and 2 BeefMeat, then two BeefMeat and one Lime pass,
    // while two BeefMeat alone fail on the total.
    return fireLevel == requiredFireLevel && cookTimer == requiredCookTimer && Count(pot) >= totalRequiredIngredients &&
           std::ranges::count_if(pot, IsMeat) >= minMeatIngredients &&
           std::ranges::count_if(pot, IsRefreshing) >= minRefreshingIngredients &&
           std::ranges::count_if(pot, IsSpice) >= minSpiceIngredients &&
           std::ranges::all_of(specificIngredients, isInPot);
}

}  // namespace pundo
