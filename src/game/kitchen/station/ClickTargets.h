#pragma once

#include "game/kitchen/assembling/AssemblingIngredientObject.h"
#include "game/kitchen/assembling/IInteractable3DObject.h"

namespace pundo {

class BuildItem;

// A tray of the cart.
class PundoIngredientObject : public AssemblingIngredientObject<BuildItem>, public IInteractable3DObject {
public:
    enum class IngredientType { Ingredient, Broth };

    static void Describe(Type<PundoIngredientObject>& description);

    void OnInteract() override;
    void OnHoverEnter() override;
    void OnHoverExit() override;
    void ForceActivateOutline() { ShowOutline(_outlineForceActive = true); }
    void ForceDeactiveOutlines() { ShowOutline(_outlineForceActive = false); }

    IngredientType type = IngredientType::Ingredient;

private:
    void OnFirstFrame() override;
    void ShowOutline(bool shown);
};

// Something at the cart that is outlined for as long as it can be clicked.
class OutlinedClickTarget : public Component, public IInteractable3DObject {
public:
    static void Describe(Type<OutlinedClickTarget>& type);

    void EnableInteraction(bool enable);

    bool CanInteract = false;

private:
    Ref<Outline> outline;
};

// The pile of bowls.
class MangkukObjectInteract : public OutlinedClickTarget {
public:
    static void Describe(Type<MangkukObjectInteract>& type);

    void OnInteract() override;
};

// The cart's pot of broth.
class BrothIngredientInteract : public OutlinedClickTarget {
public:
    static void Describe(Type<BrothIngredientInteract>& type);

    void OnInteract() override;
};

}  // namespace pundo
