#pragma once

#include <vector>

#include "game/framework/Singleton.h"
#include "game/kitchen/recipes/CraftingRecipe.h"

namespace pundo {

// A recipe of the registry, and whether it may be made yet.
struct CraftingRecipeContainer {
    static void Describe(Type<CraftingRecipeContainer>& type);

    void SetUnlock(bool unlocked) { locked = !unlocked; }

    Ref<CraftingRecipe> recipe;
    bool locked = true;
};

// The kitchen's recipes. It turns the content of a bowl into a dish; in every search the first hit wins.
class CraftingSystem : public SceneInstance<CraftingSystem> {
public:
    static void Describe(Type<CraftingSystem>& type);
    // The business rank at which the recipe's dish goes on the menu.
    static int UnlockRank(const CraftingRecipe& recipe);

    int TotalRecipe() const { return Count(recipe); }
    std::vector<Ref<CraftingRecipe>> GetRecipes(bool sortByRank) const;
    // These two find only unlocked recipes.
    Ref<CraftingRecipe> GetRecipe(const std::string& recipeID) const;
    Ref<CraftingRecipe> FindRecipe(const BowlContent& ingredients) const;
    // These two also find locked ones.
    Ref<CraftingRecipe> FindRecipe(const std::string& recipeID) const;
    Ref<CraftingRecipe> FindRecipe(Ref<BuildItem> recipeProduct) const;
    // Content that matches no unlocked recipe makes the unknown dish.
    Ref<BuildItem> GetRecipeProduct(const BowlContent& ingredients) const;
    int GetRecipeIngredientCount(Ref<BuildItem> recipeProduct) const;

    bool IsRecipeUnlock(const CraftingRecipe& wanted) const { return static_cast<bool>(GetRecipe(wanted.recipeID)); }
    void UnlockRecipe(const std::string& recipeID) { SetUnlock(recipeID, true); }
    void LockRecipe(const std::string& recipeID) { SetUnlock(recipeID, false); }
    void CheckForUnlockRecipe();

private:
    void OnFirstFrame() override;

    void Initialize();
    CraftingRecipeContainer* GetRecipeContainer(const std::string& recipeID);
    void SetUnlock(const std::string& recipeID, bool unlocked);
    template <class Test>
    Ref<CraftingRecipe> FirstRecipe(Test test) const;

    std::vector<Ref<CraftingRecipe>> defaultUnlockRecipe;
    std::vector<CraftingRecipeContainer> recipe;
    Ref<BuildItem> unknownRecipeProduct;
};

}  // namespace pundo
