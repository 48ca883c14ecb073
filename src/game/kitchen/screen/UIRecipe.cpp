/*
 * Runs the recipe guide, from the button that opens it to the glowing trays of the chosen dish.
 * Recipes are cut into pages of four once, at setup. Opening the book or turning a page goes
 * through ShowPage, which fills the tabs and picks one. That pick, like a click on a tab, goes
 * through SelectRecipe to DisplayRecipe, which updates the guide and the outlines at the station.
 * SelectedRecipe and IsRecipeOpen together decide what GuidedRecipe reports.
 */
#include "game/kitchen/screen/UIRecipe.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/kitchen/screen/RecipeViews.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/progression/Ledger.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void UIRecipe::Describe(Type<UIRecipe>& type) {
    type.Field("canvasGroup", &UIRecipe::canvasGroup).Required();
    type.Field("recipeBookButton", &UIRecipe::recipeBookButton).Required();
    type.Field("recipeBook", &UIRecipe::recipeBook).Required();
    type.Field("recipeBookContainer", &UIRecipe::recipeBookContainer).Required();
    type.Field("recipeGuideBlocker", &UIRecipe::recipeGuideBlocker).Required();
    type.Field("recipeGuideContainer", &UIRecipe::recipeGuideContainer).Required();
    type.Field("recipeText", &UIRecipe::recipeText).Required();
    type.Field("productIcon", &UIRecipe::productIcon).Required();
    type.Field("ingredient", &UIRecipe::ingredient);
    // Not marked as required, yet ShowPage reads tabs 0 to 3 with at(), so the list needs at least
    // MaxRecipePerPage entries.
    type.Field("recipeTabButton", &UIRecipe::recipeTabButton);
    type.Operation("OpenBook", &UIRecipe::OpenBook);
    type.Operation("CloseBook", &UIRecipe::CloseBook);
    type.Operation("OpenRecipePage", &UIRecipe::OpenRecipePage);
}

void UIRecipe::InitializeUI() {
    // A second pass would add another click handler to each tab and append the same pages again,
    // so the flag lets the setup run once. Hiding below happens on every call.
    if (!std::exchange(_isInitialize, true)) {
        SetupTabButton();
        SetupBookPageData();
    }
    HideUI(true);
}

void UIRecipe::SetupTabButton() {
    for (const Ref<UIRecipeTabButton>& tab : recipeTabButton) {
        tab->GetButton()->onClick.Add(this, [this, tab] {
            // The lock is read at the click and not when the handler is added, because ShowPage
            // gives the same tab other recipes later.
            if (!tab->IsLocked) SelectRecipe(tab);
        });
    }
}

// Recipes after the last full page are not in the book.
void UIRecipe::SetupBookPageData() {
    const auto recipes = CraftingSystem::Instance()->GetRecipes(true);
    // With 10 recipes, pages start at 0 and 4; at 8 just 2 are left, so the loop ends. Full pages
    // are what lets ShowPage index four recipes without checking the size.
    for (auto first = recipes.begin(); recipes.end() - first >= MaxRecipePerPage; first += MaxRecipePerPage) {
        _recipePage.emplace_back(first, first + MaxRecipePerPage);
    }
}

void UIRecipe::ShowUI() {
    if (std::exchange(_isUIShow, true)) return;
    // A fade begun by HideUI may still be running and would pull the alpha back to 0 after it is
    // set to 1.
    Tween::CancelAll(canvasGroup->Object());
    canvasGroup->SetAlpha(1);
    recipeBookButton->AnimationOpen();
}

void UIRecipe::HideUI(bool instant) {
    // _isUIShow starts as true, so the first HideUI from InitializeUI gets past this check and
    // really sets the alpha to 0.
    if (!std::exchange(_isUIShow, false)) return;
    if (instant) return canvasGroup->SetAlpha(0);
    canvasGroup->TweenAlpha(0, 0.25f).With(Ease::OutCubic);
}

void UIRecipe::ResetUI() {
    if (!_isUIShow) recipeBookButton->InstantClose(true);
    recipeBook->InstantClose(true);
    recipeBookContainer->SetActive(false);
    // SelectedRecipe keeps its value here, but GuidedRecipe returns nothing while this flag is
    // false.
    IsRecipeOpen = false;
}

void UIRecipe::OpenBook() {
    recipeBookButton->AnimationClose();
    recipeBookContainer->SetActive(true);
    recipeBook->AnimationOpen();
    IsRecipeOpen = true;

    const OrderTicketPtr ticket = PundoSystem::Instance()->SelectedOrder;
    const Ref<CraftingRecipe> ordered = ticket ? CraftingSystem::Instance()->FindRecipe(ticket->order) : nullptr;
    // Without a known dish the book opens at page 0. A dish on no page gives -1, at which ShowPage
    // stops before it touches the tabs; the next page turn then leads to 0.
    ShowPage(ordered ? FindRecipePage(ordered) : 0, ordered);
}

void UIRecipe::CloseBook() {
    // The container has to stay active until the closing animation is done. The selection is
    // cleared at once below, so GuidedRecipe is already empty while the book is still moving.
    const auto shut = [this] {
        recipeBookContainer->SetActive(false);
        IsRecipeOpen = false;
    };
    recipeBookButton->AnimationOpen();
    recipeBook->AnimationClose({.OnDoneAnimating = {this, shut}});
    SelectedRecipe = nullptr;
    PundoSystem::Instance()->assemblingSystem->ForceDeactivateOutlines();
    PlaySFX("Open Close Recipe");
}

void UIRecipe::OpenRecipePage() {
    // Wraps round: of 3 pages, index 2 leads to 3, which does not exist, and so to 0.
    ShowPage(HasIndex(_recipePage, _currentPage + 1) ? _currentPage + 1 : 0, nullptr);
}

int UIRecipe::FindRecipePage(Ref<CraftingRecipe> recipe) const {
    for (int page = 0; page < Count(_recipePage); ++page) {
        if (Contains(_recipePage[page], recipe)) return page;
    }
    return -1;
}

void UIRecipe::ShowPage(int page, Ref<CraftingRecipe> wanted) {
    _currentPage = page;
    if (!HasIndex(_recipePage, page)) return;
    PlaySFX("Open Close Recipe");

    Ref<UIRecipeTabButton> chosen;
    for (int i = 0; i < MaxRecipePerPage; ++i) {
        const Ref<CraftingRecipe> recipe = _recipePage[page][i];
        const Ref<UIRecipeTabButton> tab = recipeTabButton.at(i);
        const bool locked = !CraftingSystem::Instance()->IsRecipeUnlock(*recipe);
        const int rank = CraftingSystem::UnlockRank(*recipe);
        tab->SetRecipe(recipe);
        tab->SetLocked(locked, locked ? std::to_string(rank) : "");
        // A locked dish is shown one rank ahead. At rank 3, a locked dish of rank 4 appears with
        // the label "4", and one of rank 5 is hidden.
        tab->SetActive(!locked || rank <= Ledger::Rank() + 1);
        // The first match wins. If the wanted dish is locked nothing is chosen, and the page shows
        // its locked state.
        if (!chosen && !locked && (!wanted || recipe == wanted)) chosen = tab;
    }
    SelectRecipe(chosen);
}

void UIRecipe::SelectRecipe(Ref<UIRecipeTabButton> tab) {
    SelectedRecipe = tab ? tab->Recipe : nullptr;
    DisplayRecipe(SelectedRecipe);
    for (const Ref<UIRecipeTabButton>& other : recipeTabButton) other->SetSelected(other == tab);
}

// Has three outcomes. No recipe shows the lock icon and text with both blocker and guide off, a
// recipe the station can't make shows the blocker, and one it can make shows the guide and lights
// its items.
void UIRecipe::DisplayRecipe(Ref<CraftingRecipe> recipe) {
    PundoAssemblingSystem& station = *PundoSystem::Instance()->assemblingSystem;
    const bool fits = recipe && station.CanOrderBeMade(recipe->craftingProduct);
    productIcon->SetSprite(recipe ? recipe->Icon() : Sprite("🔒"));
    recipeText->SetStringIDText(recipe ? recipe->craftingProduct->itemNameID : "recipe-page-locked");
    recipeGuideBlocker->SetActive(recipe && !fits);
    recipeGuideContainer->SetActive(fits);

    // Comes before the early return, so the glow of the previous dish goes out even when the new
    // choice lights nothing.
    station.ForceDeactivateOutlines();
    if (!fits) return;
    RecipeIngredientContainer::ShowRecipe(ingredient, *recipe);
    station.ActiveInteractionOutline(recipe->Items());
}

}  // namespace pundo
