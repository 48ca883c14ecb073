#pragma once

#include <vector>
#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/kitchen/broth/KuahIngredient.h"

namespace pundo {

class BuildItem;

// At least this many units of one ingredient.
struct IngredientRequirement {
    static void Describe(Type<IngredientRequirement>& type);

    KuahIngredient ingredient = KuahIngredient::ChickenMeat;
    int amount = 0;  // pieces
};

// What a broth does for every customer while it is in the stall's pot.
struct KalduEffect {
    static void Describe(Type<KalduEffect>& type);

    bool isTipMultiplier() const { return tipMultiplier > 1; }
    bool isEXPRatingBonus() const { return xpBonus > 0 || ratingBonus > 0; }
    bool isPatienceEatTimeBonus() const { return patienceBonus > 0 || timeReduction > 0; }
    bool isAllBuff() const { return isTipMultiplier() && isEXPRatingBonus() && isPatienceEatTimeBonus(); }

    float tipMultiplier = 1;  // a factor on each diner's base tip
    float xpBonus = 0;        // rank experience for each diner who leaves
    float ratingBonus = 0;    // rating points for each diner who leaves
    float patienceBonus = 0;  // a fraction of the patience
    float timeReduction = 0;  // a fraction of the eating time
};

// How one broth is cooked, and what it is good for.
class KuahRecipe : public Asset {
public:
    static void Describe(Type<KuahRecipe>& type);
    // In the order of the recipe book, hidden ones included.
    static std::vector<Ref<KuahRecipe>> All();
    // Empty when no recipe makes that item.
    static Ref<KuahRecipe> OfItem(std::string_view itemID);

    void OnLoaded() override;
    bool IsUnlocked() const;
    // Fire and time must be exact. Ingredients beyond those asked for do no harm.
    bool Matches(const std::vector<KuahIngredient>& pot, int fireLevel, int cookTimer) const;

    std::string recipeID;  // the id of its item, and the asset's name
    Sprite resultIcon;
    int requiredRank = 1;              // only the book heeds it
    int minMeatIngredients = 0;        // ingredients
    int minRefreshingIngredients = 0;  // ingredients
    int minSpiceIngredients = 0;       // ingredients
    int totalRequiredIngredients = 0;  // ingredients
    std::vector<IngredientRequirement> specificIngredients;
    int requiredFireLevel = 0;  // 1..3
    int requiredCookTimer = 0;  // 1..3
    bool isHideUI = false;
    Ref<BuildItem> resultPickable;
    KalduEffect effect;
};

}  // namespace pundo
