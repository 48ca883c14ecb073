#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class TriggerEventBaseClass;

// Keeps the list of triggers in reach, found by the look ray and by the volumes that the player stands in. The first
// of them is shown in the prompt, and is the one that an interaction runs.
class PlayerInteractScript : public Component {
public:
    using Trigger = Ref<TriggerEventBaseClass>;

    static void Describe(Type<PlayerInteractScript>& type);

    // The interact control, and the two clicks.
    void Interact();
    void MultiplePrimaryInteract();
    void MultipleSecondaryInteract();
    // The first trigger is worked by the main click instead of the interact control.
    bool TakesMainClick() const;
    // Empty when nothing is in reach.
    Trigger FirstTrigger() const;

    // False when the object has no trigger, or that is listed already.
    bool TriggerEnter(SceneObject& object);
    void TriggerExit(SceneObject& object);
    void AddTriggerToList(Trigger trigger);
    void RemoveTriggerFromList(Trigger trigger);
    void RefreshUiInteraction();

    void ClearTriggerEvent(Trigger eventToClear);
    void ClearAllTriggerEvents();
    // These three make the ray gather afresh from the object it rests on.
    void ClearObjectInteraction(Ref<SceneObject> object);
    void ClearObjectInteractionOnItemSwitch();
    void ClearGiveItemInteraction();

    Event<Trigger> OnTriggerEventChange;
    Sprite defaultInteractionIcon;
    bool interactOnCooldown = false;
    bool isHoldingInteract = false;
    bool isHoldingInteractLeftMouse = false;

private:
    enum class Means { InteractControl, MainClick, SecondaryClick };

    void OnFrame() override;
    void CountCooldown();
    void FollowLook();
    void LookAway();
    void OfferTheLookAgain();
    void RepeatWhileHeld();
    bool CanInteract() const;
    bool MeetsRequirements(TriggerEventBaseClass& trigger, Means means);
    void Run(Means means);

    std::vector<Trigger> triggerEventsList;
    Ref<SceneObject> playerCamera;
    LayerMask raycastLayerMask;
    LayerMask interactLayers;
    float raycastDist = 4;            // metres
    float interactCooldown = 0.25f;   // seconds
    float interactCooldownTimer = 0;  // seconds
    Ref<SceneObject> prevLookedAtObj;
    bool wasHeldUp = false;  // by a screen or a cutscene, since the look was last followed
};

// Tells the interaction ray of the trigger volumes that its collider enters and leaves.
class PlayerInteractColliderScript : public Component {
public:
    static void Describe(Type<PlayerInteractColliderScript>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<PlayerInteractScript> playerInteractScript;
};

}  // namespace pundo
