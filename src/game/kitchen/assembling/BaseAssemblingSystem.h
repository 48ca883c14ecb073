#pragma once

#include <vector>

#include "game/kitchen/assembling/AssemblingIngredient.h"
#include "game/kitchen/assembling/AssemblingInputManager.h"

namespace pundo {

// A station at which the player, looking through a fixed camera, puts a dish together by clicking its ingredients.
template <class T>
class BaseAssemblingSystem : public Component {
public:
    using Ingredient = AssemblingIngredient<T>;

    void ShowIndicatorUI() { indicatorUI->TryShowUI(); }
    void HideIndicatorUI() { indicatorUI->TryHideUI(); }

    std::vector<const Ingredient*> GetUnlockedIngredient() const {
        std::vector<const Ingredient*> unlocked;
        for (const Ingredient& record : ingredients) {
            if (record.IsUnlock()) unlocked.push_back(&record);
        }
        return unlocked;
    }

    std::vector<Ingredient> ingredients;

protected:
    template <class Derived>
    static void DescribeStation(Type<Derived>& type) {
        using Self = BaseAssemblingSystem;
        type.Field("ingredients", &Self::ingredients);
        type.Field("assemblingCamera", &Self::assemblingCamera).Required();
        type.Field("assemblingInteraction", &Self::assemblingInteraction);
        type.Field("Interactions", &Self::Interactions).Required();
        type.Field("inputManager", &Self::inputManager).Required();
        type.Field("indicatorUI", &Self::indicatorUI);
        type.Field("ingredientCounter", &Self::ingredientCounter);
    }

    Ref<SceneObject> assemblingCamera;
    Ref<SceneObject> assemblingInteraction;  // what is clicked during the mini-game
    Ref<SceneObject> Interactions;           // what is offered outside it
    Ref<AssemblingInputManager> inputManager;
    Ref<AssemblingSystemUI> indicatorUI;
    Ref<IngredientCounterCanvas> ingredientCounter;
};

}  // namespace pundo
