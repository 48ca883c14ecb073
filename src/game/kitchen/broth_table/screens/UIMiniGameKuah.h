#pragma once

#include <vector>
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/kitchen/broth/KuahIngredient.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class KuahMiniGameTable;

// One slot of the pot: locked, empty, or an ingredient with a mark for where it is.
class KuahIngredientIndicator : public Component {
public:
    enum class IngredientStatus { None, OnBoard, InPot };

    static void Describe(Type<KuahIngredientIndicator>& type);

    IngredientStatus CurrentStatus() const { return _currentStatus; }
    void SetIngredient(KuahIngredient ingredient, const Sprite& icon);
    void UpdateStatus(IngredientStatus status);
    void ResetIndicator() { UpdateStatus(IngredientStatus::None); }
    void SetLocked(bool locked);

    KuahIngredient currentIngredient = KuahIngredient::Undefined;

private:
    Ref<SceneObject> defaultIcon;
    Ref<Image> ingredientIcon, statusIcon;
    Sprite boardSprite, potSprite;
    Ref<SceneObject> lockedState, unlockedState;
    IngredientStatus _currentStatus = IngredientStatus::None;
};

// The display of the broth table: its slots, its hints and its controls.
class UIMiniGameKuah : public Component {
public:
    enum class Hint { None, AddIngredients, TapToCut, Swipe, SetFireAndTime };

    static void Describe(Type<UIMiniGameKuah>& type);

    void ShowUI(Callback<> onShown = {});
    void CloseUI();
    // Leaves only the hint and the way out.
    void HideHUD() { ShowHUD(false); }
    void ResetUI();
    // It also empties the slots.
    void RefreshSlotCount();
    void ActiveDeactiveMinigameInfo(Hint hint, bool active = true);
    void AddIngredient(KuahIngredient ingredient);
    void MoveIngredientsToPotUI(int index);
    void SetSpecificIngredientToPot(KuahIngredient ingredient);
    void DisableExitButton(bool disabled) { exitButton->SetActive(!disabled); }

    Ref<SceneObject> resetButton, _cookButton;
    std::vector<Ref<KuahIngredientIndicator>> ingredientSlots;

private:
    void OnCreate() override { ResetUI(); }
    void ShowHUD(bool shown);

    Ref<KuahMiniGameTable> table;
    Ref<SceneObject> UIObject, HUDObject, UIFireCanvas, UITimerCanvas, slotsContainer;
    Ref<SceneObject> exitButton;
    std::vector<Ref<SceneObject>> hints;  // in the order of Hint, from AddIngredients
    Ref<AnimationOpenClose> uiCanvas;
};

}  // namespace pundo
