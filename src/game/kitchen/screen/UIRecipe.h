#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class CraftingRecipe;
class Image;
class LanguageText;
class RecipeIngredientContainer;
class UiGroup;
class UIRecipeTabButton;

// The recipe guide: a small book of four dishes to a page. The trays of the chosen dish glow.
class UIRecipe : public Component {
public:
    static constexpr int MaxRecipePerPage = 4;  // recipes

    static void Describe(Type<UIRecipe>& type);

    void InitializeUI();
    void ShowUI();
    void HideUI(bool instant);
    // Shuts the book at once.
    void ResetUI();

    // At the dish of the selected ticket, if there is one.
    void OpenBook();
    void CloseBook();
    // Turns to the next page.
    void OpenRecipePage();
    // The dish that the open book shows; empty when there is none.
    Ref<CraftingRecipe> GuidedRecipe() const { return IsRecipeOpen ? SelectedRecipe : nullptr; }

    Ref<CraftingRecipe> SelectedRecipe;
    bool IsRecipeOpen = false;

private:
    using RecipePageData = std::vector<Ref<CraftingRecipe>>;

    void SetupTabButton();
    void SetupBookPageData();
    // -1 for a recipe that is on no page.
    int FindRecipePage(Ref<CraftingRecipe> recipe) const;
    // Chooses the wanted dish, or without one the first that is not locked.
    void ShowPage(int page, Ref<CraftingRecipe> wanted);
    // An empty tab chooses nothing.
    void SelectRecipe(Ref<UIRecipeTabButton> tab);
    void DisplayRecipe(Ref<CraftingRecipe> recipe);

    Ref<UiGroup> canvasGroup;
    Ref<AnimationOpenClose> recipeBookButton;
    Ref<AnimationOpenClose> recipeBook;
    Ref<SceneObject> recipeBookContainer;
    Ref<SceneObject> recipeGuideBlocker;  // says that the dish does not fit the bowl
    Ref<SceneObject> recipeGuideContainer;
    Ref<LanguageText> recipeText;
    Ref<Image> productIcon;
    std::vector<Ref<RecipeIngredientContainer>> ingredient;
    std::vector<Ref<UIRecipeTabButton>> recipeTabButton;

    std::vector<RecipePageData> _recipePage;
    int _currentPage = -1;  // index of the page shown, -1 before any
    bool _isInitialize = false;
    bool _isUIShow = true;
};

}  // namespace pundo
