#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/kitchen/assembling/IInteractable3DObject.h"
#include "game/kitchen/broth/KuahIngredient.h"

namespace pundo {

class KalduIngredientPriceCanvas;
class KuahMiniGameTable;
class Outline;

// A tray of the broth table. Each click puts one unit on the board.
class IngredientKuahObject : public Component, public IInteractable3DObject {
public:
    static void Describe(Type<IngredientKuahObject>& type);

    void EnableInteraction(bool enable);
    void OnInteract() override;

    KuahIngredient ingredient = KuahIngredient::ChickenMeat;
    Ref<KalduIngredientPriceCanvas> canvas;

private:
    Ref<Outline> outline;
    Ref<KuahMiniGameTable> gerobak;
    bool _interactionEnable = false;
};

// The board, the stove or the timer: a click does whatever is wired to it.
class InteractSliceBoard : public Component, public IInteractable3DObject {
public:
    static void Describe(Type<InteractSliceBoard>& type);

    void OnInteract() override { onInteract.Raise(); }

private:
    Event<> onInteract;
};

// Passes a click or a tap on to what the dialogue camera shows under it.
class MiniGameKuahInputManager : public Component {
public:
    static void Describe(Type<MiniGameKuahInputManager>& type);

    bool EnableInput = false;

private:
    void OnFrame() override;

    LayerMask raycastMask;
};

}  // namespace pundo
