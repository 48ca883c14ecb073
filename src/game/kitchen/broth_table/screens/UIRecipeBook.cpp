/*
 * Runs the recipe book: a list of recipes, a detail page and tabs for pinned recipes. Opening it
 * rebuilds the list, and a click on a row or a tab leads to ShowRecipeDetails, which fills the
 * page from the recipe. List rows and requirement rows come from pools, so they are refilled and
 * rewired rather than built anew. The list of pins is the shared state: after PinRecipe or
 * LoadPinnedRecipes changes it, UpdatePinnedSideButton brings tabs and row marks back in line.
 */
#include "game/kitchen/broth_table/screens/UIRecipeBook.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/broth/KuahRecipe.h"
#include "game/kitchen/broth_table/screens/RecipeEntries.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

// ANY_INGREDIENT_TEXT names the rows for a category's minimum, and ANY_CATEGORY_INGREDIENT_TEXT
// the row for whatever is left over.
constexpr const char* ANY_INGREDIENT_TEXT = "any-ingredients-text";
constexpr const char* ANY_CATEGORY_INGREDIENT_TEXT = "any-category-ingredients-text";

}  // namespace

void IngredientUIInfo::Describe(Type<IngredientUIInfo>& type) {
    type.Field("ingredient", &IngredientUIInfo::ingredient);
    type.Field("icon", &IngredientUIInfo::icon);
}

void BrothSideTab::Describe(Type<BrothSideTab>& type) {
    type.Field("button", &BrothSideTab::button).Required();
    type.Field("icon", &BrothSideTab::icon).Required();
    type.Field("layer", &BrothSideTab::layer).Required();
}

void UIRecipeBook::Describe(Type<UIRecipeBook>& type) {
    using Self = UIRecipeBook;
    type.Field("selectedRecipeName", &Self::selectedRecipeName).Required();
    type.Field("selectedRecipeIcon", &Self::selectedRecipeIcon).Required();
    type.Field("ingredientContainer", &Self::ingredientContainer).Required();
    type.Field("ingredientIconPrefab", &Self::ingredientIconPrefab).Required();
    type.Field("fireLevelDisplay", &Self::fireLevelDisplay).Required();
    type.Field("timeLevelDisplay", &Self::timeLevelDisplay).Required();
    type.Field("recipeListContent", &Self::recipeListContent).Required();
    type.Field("recipeButtonPrefab", &Self::recipeButtonPrefab).Required();
    type.Field("recipeListParent", &Self::recipeListParent).Required();
    type.Field("recipeDetailParent", &Self::recipeDetailParent).Required();
    type.Field("pinnedSideTabs", &Self::pinnedSideTabs);
    type.Field("coverPanel", &Self::coverPanel).Required();
    type.Field("bookPanel", &Self::bookPanel).Required();
    type.Field("ingredientIcons", &Self::ingredientIcons);
    type.Operation("ToggleOpenRecipeBook", &Self::ToggleOpenRecipeBook);
    type.Operation("OnCloseButtonClicked", &Self::OnCloseButtonClicked);
}

std::vector<Ref<KuahRecipe>> UIRecipeBook::visibleRecipes() {
    // The vector is a local copy, so hidden recipes are dropped from the result and not from the
    // full collection.
    std::vector<Ref<KuahRecipe>> recipes = KuahRecipe::All();
    std::erase_if(recipes, [](const auto& recipe) { return recipe->isHideUI; });
    return recipes;
}

std::vector<Ref<KuahRecipe>> UIRecipeBook::unlockedRecipes() {
    std::vector<Ref<KuahRecipe>> recipes = visibleRecipes();
    std::erase_if(recipes, [](const auto& recipe) { return !recipe->IsUnlocked(); });
    return recipes;
}

void UIRecipeBook::OnCreate() {
    for (int i = 0; i < Count(pinnedSideTabs); ++i) {
        // The handler keeps the tab's position, not a recipe, so it opens whatever is pinned there
        // at the time of the click. UpdatePinnedSideButton hides tabs without a pin, which keeps
        // at(i) within range.
        pinnedSideTabs[i].button->onClick.Add(this, [this, i] {
            HighlightPinnedTab(i);
            ShowRecipeDetails(pinnedRecipes.at(i));
        });
    }
}

void UIRecipeBook::ToggleOpenRecipeBook() {
    PlaySFX("Open Close Recipe");
    // While a recipe page is open this goes back to the list, so a second toggle is needed to shut
    // the book.
    if (_isBookOpen) return OnCloseButtonClicked();
    _isBookOpen = true;
    coverPanel->SetActive(false);
    bookPanel->SetActive(true);
    // CloseRecipeBook doesn't reset the page, so each opening starts by going back to the list.
    ShowPage(false);
    // The rows come before the pins, because UpdatePinnedSideButton reads the recipe that each row
    // was given here.
    UpdateRecipeList();
    UpdatePinnedSideButton();

    Tween::CancelAll(bookPanel);
    bookPanel->SetLocalScale(Vec3(0.7f));
    Tween::Scale(bookPanel, Vec3(1), 0.4f).With(Ease::OutBack);
    // The fade is optional: a panel without a UiGroup still gets the scaling.
    if (const auto group = bookPanel->Get<UiGroup>()) {
        group->SetAlpha(0);
        group->TweenAlpha(1, 0.3f);
    }
}

void UIRecipeBook::OnCloseButtonClicked() {
    if (!isShowingRecipe) return CloseRecipeBook();
    ShowPage(false);
    HighlightPinnedTab(kNoTab);
}

void UIRecipeBook::CloseRecipeBook() {
    const auto putAway = [this] {
        bookPanel->SetActive(false);
        coverPanel->SetActive(true);
        // The book counts as open until it has finished shrinking, so IsBookOpen stays true for
        // those 0.25 seconds.
        _isBookOpen = false;
    };
    // Stops an opening animation that is still running, which would pull the scale the other way.
    Tween::CancelAll(bookPanel);
    Tween::Scale(bookPanel, Vec3(0), 0.25f).With(Ease::InBack).OnComplete({this, putAway});
}

void UIRecipeBook::ShowPage(bool isRecipe) {
    isShowingRecipe = isRecipe;
    recipeListParent->SetActive(!isRecipe);
    recipeDetailParent->SetActive(isRecipe);
}

void UIRecipeBook::UpdateRecipeList() {
    const auto recipes = visibleRecipes();
    _instantiatedButtons.Show(Count(recipes), recipeButtonPrefab, recipeListContent, [&](int i, BrothRecipeEntry& row) {
        const Ref<KuahRecipe> recipe = recipes[i];
        row.Show(recipe);
        // A reused row still has its earlier handlers. Without removing them, one click would also
        // act on the recipe the row showed before.
        row.button->onClick.RemoveOwner(this);
        // The recipe is captured by value, since the local list is gone by the time of a click.
        row.button->onClick.Add(this, [this, recipe] { ShowRecipeDetails(recipe); });
        row.pinButton->onClick.RemoveOwner(this);
        row.pinButton->onClick.Add(this, [this, recipe] { PinRecipe(recipe); });
    });
}

void UIRecipeBook::ShowRecipeDetails(Ref<KuahRecipe> recipe) {
    ShowPage(true);
    selectedRecipeName->SetStringID(recipe->resultPickable->itemNameID);
    selectedRecipeIcon->SetSprite(recipe->resultIcon);
    fireLevelDisplay->SetText(std::to_string(recipe->requiredFireLevel));
    timeLevelDisplay->SetText(std::to_string(recipe->requiredCookTimer));
    // The rows of the last recipe go back to the pool first, or the new requirements would be
    // added below them.
    _ingredientRows.ReturnItemMonoAll();
    RenderRecipeRequirements(*recipe);
    ingredientContainer->SetLocalScale(Vec3(0.8f));
}

// A named ingredient is given away only by its category and its tier mark.
void UIRecipeBook::RenderRecipeRequirements(const KuahRecipe& recipe) {
    // Counts down to what no other row covers. With a total of 6, a named ingredient of 2 and a
    // meat minimum of 1, the last row asks for 3 of anything. Category minimums come on top of
    // named ingredients: a named meat doesn't lower the meat row.
    int rest = recipe.totalRequiredIngredients;
    for (const auto& [ingredient, amount] : recipe.specificIngredients) {
        CreateIngredientEntry(GetCategoryIconForIngredient(ingredient), amount, "")
            ->SetTierIcon(GetRequiredLevelForIngredient(ingredient));
        rest -= amount;
    }
    for (const auto& [category, least] : {std::pair(KuahIngredient::AnyMeat, recipe.minMeatIngredients),
                                          std::pair(KuahIngredient::AnyRefresh, recipe.minRefreshingIngredients),
                                          std::pair(KuahIngredient::AnyHot, recipe.minSpiceIngredients)}) {
        // A category without a minimum gets no row and leaves the rest untouched.
        if (least <= 0) continue;
        CreateIngredientEntry(GetCategoryIcon(category), least, ANY_INGREDIENT_TEXT);
        rest -= least;
    }
    // When the named amounts and minimums already reach the total, this row is left out.
    if (rest > 0) CreateIngredientEntry({}, rest, ANY_CATEGORY_INGREDIENT_TEXT);
}

Ref<UIRecipeEntry> UIRecipeBook::CreateIngredientEntry(const Sprite& icon, int amount, const std::string& nameID) {
    const Ref<UIRecipeEntry> entry = _ingredientRows.Add(ingredientIconPrefab, ingredientContainer);
    entry->SetIngredientContent(icon, amount, nameID);
    return entry;
}

Sprite UIRecipeBook::GetCategoryIcon(KuahIngredient ingredient) const {
    const IngredientUIInfo* info = FindBy(ingredientIcons, &IngredientUIInfo::ingredient, ingredient);
    // A value with no picture in the list gives an empty sprite, and SetIngredientContent then
    // hides the icon.
    return info ? info->icon : Sprite();
}

Sprite UIRecipeBook::GetCategoryIconForIngredient(KuahIngredient ingredient) const {
    if (IsMeat(ingredient)) return GetCategoryIcon(KuahIngredient::AnyMeat);
    if (IsRefreshing(ingredient)) return GetCategoryIcon(KuahIngredient::AnyRefresh);
    // What belongs to none of the three categories falls back to the AnyIngredient picture.
    return GetCategoryIcon(IsSpice(ingredient) ? KuahIngredient::AnyHot : KuahIngredient::AnyIngredient);
}

void UIRecipeBook::PinRecipe(Ref<KuahRecipe> recipe) {
    // Removal is tried first, so a pinned recipe can be unpinned even when all four places are
    // taken. Only a fifth new pin is refused, and then nothing changes.
    if (!RemoveFirst(pinnedRecipes, recipe)) {
        if (Count(pinnedRecipes) >= kMaxPins) return Refuse();
        pinnedRecipes.push_back(recipe);
    }
    UpdatePinnedSideButton();
}

void UIRecipeBook::UpdatePinnedSideButton() {
    for (int i = 0; i < Count(pinnedSideTabs); ++i) {
        // Tabs follow the order of the pins without gaps: when the first of three is unpinned, the
        // other two move up to tabs 0 and 1, and tab 2 is hidden.
        const bool isUsed = HasIndex(pinnedRecipes, i);
        pinnedSideTabs[i].button->SetActive(isUsed);
        if (isUsed) pinnedSideTabs[i].icon->SetSprite(pinnedRecipes[i]->resultIcon);
    }
    // Tabs may now stand for other recipes, so an earlier highlight could mark the wrong one.
    HighlightPinnedTab(kNoTab);
    for (const auto& row : _instantiatedButtons) {
        // LoadPinnedRecipes doesn't check for unlocking, so a pin can belong to a locked recipe.
        // Its row then goes without the mark.
        row->pinnedIndicator->SetActive(row->assignedRecipe->IsUnlocked() &&
                                        Contains(pinnedRecipes, row->assignedRecipe));
    }
}

void UIRecipeBook::HighlightPinnedTab(int selected) {
    // The layer dims a tab, so it is off only for the chosen one. kNoTab is -1 and equals no
    // index, which leaves every tab dimmed.
    for (int i = 0; i < Count(pinnedSideTabs); ++i) pinnedSideTabs[i].layer->SetActive(i != selected);
}

std::vector<std::string> UIRecipeBook::GetPinnedRecipeIDs() const {
    std::vector<std::string> ids;
    // The ids keep the order of the pins, and with it the order of the tabs when they are loaded
    // again.
    for (const Ref<KuahRecipe>& recipe : pinnedRecipes) ids.push_back(recipe->recipeID);
    return ids;
}

void UIRecipeBook::LoadPinnedRecipes(const std::vector<std::string>& ids) {
    pinnedRecipes.clear();
    for (const std::string& id : ids) {
        const Ref<KuahRecipe> recipe = KuahRecipe::OfItem(id);
        // An id that finds no recipe is skipped without using up a place, and recipes beyond
        // kMaxPins are dropped, the same limit that PinRecipe keeps.
        if (recipe && Count(pinnedRecipes) < kMaxPins) pinnedRecipes.push_back(recipe);
    }
    // Needed even when nothing was loaded, so that tabs of the pins just cleared disappear. Before
    // the book is first opened there are no rows to mark, and opening it runs this again.
    UpdatePinnedSideButton();
}

}  // namespace pundo
