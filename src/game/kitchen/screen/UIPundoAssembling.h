#pragma once

#include "engine/scene/Component.h"
#include "game/kitchen/screen/UIBowlContent.h"
#include "game/kitchen/screen/UIIngredientStockDisplay.h"
#include "game/kitchen/screen/UIRecipe.h"

namespace pundo {

class Button;
class UICustomerOrder;

// The screen that lies over the cart while the player fills bowls.
class UIPundoAssembling : public Component {
public:
    static void Describe(Type<UIPundoAssembling>& type);

    void InitializeUI();
    void ShowUI(Callback<> onShown = {});
    void CloseUI(Callback<> onClosed = {});
    // For the next bowl.
    void ResetUI();
    // The same, and shuts the recipe guide.
    void ResetAllUI();
    void DisableAllButton(bool disable);
    void DisplayResetButton(bool shown);
    void DisplayServeButton(bool shown);

    Ref<UIBowlContent> bowlContentDisplay;
    Ref<UIIngredientStockDisplay> stockDisplay;
    Ref<UIRecipe> uiRecipe;

private:
    void OnFrame() override;

    void SetPanelsShown(bool shown);

    Ref<SceneObject> UIObject;
    Ref<Button> exitButton, resetButton, assembleButton, recipeButton;
    Ref<UICustomerOrder> uiCustomerOrder;
    Ref<AnimationOpenClose> uiCanvas;
};

}  // namespace pundo
