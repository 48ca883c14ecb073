#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

class MinigameBasketSystem;
class NPCQuestUtility;
class PickablesScript;
class QuestDialogScript;

// On a basketball: whether it is in the air since the player last threw it.
class BolaBasketScript : public Component {
public:
    static void Describe(Type<BolaBasketScript>& type);

    bool isThrown() const { return thrown; }
    void OnThrow() { thrown = true; }
    void OnGetIntoRing() { thrown = false; }

private:
    bool thrown = false;
};

// The volume under the ring: a thrown ball that passes it scores, once a throw.
class RingBasketScript : public Component {
public:
    static void Describe(Type<RingBasketScript>& type);

    void TriggerEnter(Collider& other);

private:
    void OnTriggerEnter(Collider& other) override { TriggerEnter(other); }
};

// Gathers the loose items in its volume, and hides them until it gives them back.
class PickableDeactivator : public Component {
public:
    static void Describe(Type<PickableDeactivator>& type);

    void ActivateAllObjectsAndResetList();
    const std::vector<Ref<PickablesScript>>& Collected() const { return objList; }

private:
    void OnTriggerEnter(Collider& other) override;

    bool deactivateOnTriggerEnter = true;
    std::vector<Ref<PickablesScript>> objList;
};

// The court's start: a game for its player.
class InteractMinigameBasket : public TriggerEventBaseClass {
public:
    static void Describe(Type<InteractMinigameBasket>& type);

    void Execute() override;

private:
    Ref<MinigameBasketSystem> basketSystem;
};

// The keeper of the court, who talks before a game.
class NPCMinigameBasket : public Component {
public:
    static void Describe(Type<NPCMinigameBasket>& type);

    void InteractDialogue();
    void StartGame();
    void ReactivateInteractionAndCanvas();

private:
    Ref<SceneObject> interactionTrigger;
    Ref<QuestDialogScript> dialogScript;
    Ref<NPCQuestUtility> controller;
};

}  // namespace pundo
