#pragma once

#include <vector>
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/kitchen/broth/KuahIngredient.h"

namespace pundo {

class BrothRecipeEntry;
class Button;
class Image;
class KuahRecipe;
class LanguageText;
class Text;
class UIRecipeEntry;

// The picture of an ingredient, or of a category.
struct IngredientUIInfo {
    static void Describe(Type<IngredientUIInfo>& type);

    KuahIngredient ingredient = KuahIngredient::Undefined;
    Sprite icon;
};

// A tab at the book's edge, which opens a pinned recipe.
struct BrothSideTab {
    static void Describe(Type<BrothSideTab>& type);

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Image> layer;  // dims every tab but the open one
};

// The broth table's recipe book: a list, a page for each recipe, and tabs for those that the player has pinned.
class UIRecipeBook : public Component {
public:
    static constexpr int kMaxPins = 4;  // recipes

    static void Describe(Type<UIRecipeBook>& type);
    static std::vector<Ref<KuahRecipe>> visibleRecipes();
    static std::vector<Ref<KuahRecipe>> unlockedRecipes();

    bool IsBookOpen() const { return _isBookOpen; }
    void ToggleOpenRecipeBook();
    // From a page back to the list, and from the list shut.
    void OnCloseButtonClicked();
    void CloseRecipeBook();
    void ShowRecipeDetails(Ref<KuahRecipe> recipe);

    // Unpins one that is pinned.
    void PinRecipe(Ref<KuahRecipe> recipe);
    std::vector<std::string> GetPinnedRecipeIDs() const;
    void LoadPinnedRecipes(const std::vector<std::string>& ids);

    Sprite GetCategoryIcon(KuahIngredient ingredient) const;
    Sprite GetCategoryIconForIngredient(KuahIngredient ingredient) const;

private:
    static constexpr int kNoTab = -1;  // no tab chosen

    void OnCreate() override;
    void ShowPage(bool isRecipe);
    void UpdateRecipeList();
    void RenderRecipeRequirements(const KuahRecipe& recipe);
    Ref<UIRecipeEntry> CreateIngredientEntry(const Sprite& icon, int amount, const std::string& nameID);
    void UpdatePinnedSideButton();
    void HighlightPinnedTab(int selected);

    Ref<LanguageText> selectedRecipeName;
    Ref<Image> selectedRecipeIcon;
    Ref<SceneObject> ingredientContainer;
    Ref<UIRecipeEntry> ingredientIconPrefab;
    Ref<Text> fireLevelDisplay, timeLevelDisplay;
    Ref<SceneObject> recipeListContent;
    Ref<BrothRecipeEntry> recipeButtonPrefab;
    Ref<SceneObject> recipeListParent, recipeDetailParent;
    std::vector<BrothSideTab> pinnedSideTabs;
    Ref<SceneObject> coverPanel, bookPanel;
    std::vector<IngredientUIInfo> ingredientIcons;

    PooledComponent<BrothRecipeEntry> _instantiatedButtons;
    PooledComponent<UIRecipeEntry> _ingredientRows;
    std::vector<Ref<KuahRecipe>> pinnedRecipes;
    bool _isBookOpen = false;
    bool isShowingRecipe = false;
};

}  // namespace pundo
