/*
 * Switches between two icons to show whether an ingredient is in the dish, with an optional label
 * for the count.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace pundo {

// Marks whether an ingredient is in the dish, and how often.
template <class T>
class AssemblingIngredientIndicator : public Component {
public:
    int IngredientCounter() const { return _counter; }

    void SetIngredientCounter(int value) {
        // The count is stored before the label is checked, so it stays right on an indicator that
        // has no label.
        _counter = value;
        if (!counter) return;
        counter->SetActive(value > 0);
        counter->SetText(std::to_string(value));
    }

    virtual void IngredientAdded() {
        SetMarked(true);
        // Where only one unit is allowed, the count stays at 0 even though the icon is marked.
        if (canAddMultiple) SetIngredientCounter(_counter + 1);
    }

    virtual void ResetIndicator() {
        SetMarked(false);
        SetIngredientCounter(0);
    }

    Ref<T> ingredient;
    bool canAddMultiple = false;
    Ref<SceneObject> activeIcon;
    Ref<SceneObject> inactiveIcon;
    Ref<Text> counter;

private:
    void SetMarked(bool marked) {
        activeIcon->SetActive(marked);
        inactiveIcon->SetActive(!marked);
    }

    int _counter = 0;  // times added
};

}  // namespace pundo
