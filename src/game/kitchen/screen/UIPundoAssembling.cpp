/*
 * Opens and closes the assembling screen and passes resets on to its panels. ShowUI activates the
 * root object, plays the canvas animation, and when that is done brings in the panels and enables
 * the buttons. CloseUI disables the buttons first and takes the panels and the root away once its
 * animation is done. InitializeUI sets up the four panels and leaves the screen inactive.
 */
#include "game/kitchen/screen/UIPundoAssembling.h"

#include "engine/data/Type.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/input/InputManager.h"
#include "game/kitchen/screen/UICustomerOrder.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void UIPundoAssembling::Describe(Type<UIPundoAssembling>& type) {
    using Self = UIPundoAssembling;
    type.Field("UIObject", &Self::UIObject).Required();
    type.Field("exitButton", &Self::exitButton).Required();
    type.Field("resetButton", &Self::resetButton).Required();
    type.Field("assembleButton", &Self::assembleButton).Required();
    type.Field("recipeButton", &Self::recipeButton).Required();
    type.Field("bowlContentDisplay", &Self::bowlContentDisplay).Required();
    type.Field("stockDisplay", &Self::stockDisplay).Required();
    type.Field("uiRecipe", &Self::uiRecipe).Required();
    type.Field("uiCustomerOrder", &Self::uiCustomerOrder).Required();
    type.Field("uiCanvas", &Self::uiCanvas).Required();
}

void UIPundoAssembling::InitializeUI() {
    bowlContentDisplay->InitializeUI();
    stockDisplay->InitializeUI();
    uiRecipe->InitializeUI();
    uiCustomerOrder->InitializeUI();
    UIObject->SetActive(false);
}

void UIPundoAssembling::OnFrame() {
    if (InputManager::Instance()->additionalUiConfirmAction->Pressed()) assembleButton->Click();
}

void UIPundoAssembling::ShowUI(Callback<> onShown) {
    // Runs when the opening animation is done, so the caller's onShown finds the panels told to
    // show and the buttons enabled.
    const auto finish = [this, onShown] {
        SetPanelsShown(true);
        DisableAllButton(false);
        onShown();
    };
    UIObject->SetActive(true);
    uiCanvas->AnimationOpen({.OnDoneAnimating = {this, finish}});
}

void UIPundoAssembling::CloseUI(Callback<> onClosed) {
    const auto finish = [this, onClosed] {
        SetPanelsShown(false);
        UIObject->SetActive(false);
        onClosed();
    };
    // Comes before the animation so that the buttons don't take presses while the screen closes.
    // The finish step of ShowUI enables them again.
    DisableAllButton(true);
    uiCanvas->AnimationClose({.OnDoneAnimating = {this, finish}});
}

void UIPundoAssembling::SetPanelsShown(bool shown) {
    for (const Ref<SidePanel>& panel :
         std::initializer_list<Ref<SidePanel>>{stockDisplay, bowlContentDisplay, uiCustomerOrder}) {
        shown ? panel->ShowUI() : panel->HideUI(false);
    }
    // UIRecipe is a plain Component and not a SidePanel, so it can't join the list above and gets
    // its own call.
    shown ? uiRecipe->ShowUI() : uiRecipe->HideUI(false);
}

void UIPundoAssembling::DisableAllButton(bool disable) {
    for (const auto& button : {exitButton, resetButton, assembleButton, recipeButton})
        button->SetInteractable(!disable);
}

void UIPundoAssembling::DisplayResetButton(bool shown) {
    resetButton->SetActive(shown);
}

void UIPundoAssembling::DisplayServeButton(bool shown) {
    assembleButton->SetActive(shown);
}

// Leaves the recipe guide as it is, so a player can keep it open from one bowl to the next.
// ResetAllUI shuts that too.
void UIPundoAssembling::ResetUI() {
    bowlContentDisplay->ResetUI();
    stockDisplay->ResetUI();
    DisplayServeButton(false);
    DisplayResetButton(false);
}

void UIPundoAssembling::ResetAllUI() {
    ResetUI();
    uiRecipe->ResetUI();
}

}  // namespace pundo
