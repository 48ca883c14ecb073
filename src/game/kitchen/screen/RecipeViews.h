#pragma once

#include <vector>

#include "game/ui/widgets/UITabButton.h"

namespace pundo {

class CraftingRecipe;
class Text;
struct RecipeIngredient;

// One ingredient of a recipe, and how many units of it.
class RecipeIngredientContainer : public Component {
public:
    static void Describe(Type<RecipeIngredientContainer>& type);
    // Shows as many of the recipe's ingredients as there are rows, and hides the other rows.
    static void ShowRecipe(const std::vector<Ref<RecipeIngredientContainer>>& rows, const CraftingRecipe& recipe);

private:
    void SetIngredientContent(const RecipeIngredient& entry);

    Ref<Image> icon;
    Ref<Text> counter;
    Ref<LanguageText> nameText;
};

// A dish on a page of the recipe guide.
class UIRecipeTabButton : public UITabButton {
public:
    static void Describe(Type<UIRecipeTabButton>& type);

    void SetRecipe(Ref<CraftingRecipe> recipe);
    void SetLocked(bool locked, std::string rankRequirement);

    Ref<CraftingRecipe> Recipe;
    bool IsLocked = false;

private:
    Ref<SceneObject> lockBlocker;
    Ref<Text> rankText;
};

}  // namespace pundo
