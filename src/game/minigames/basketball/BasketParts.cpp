/*
 * Holds the pieces around the basketball court that feed MinigameBasketSystem. A thrown ball
 * entering the ring's trigger adds a point, the deactivator gathers loose items and later gives
 * them back, and the court's trigger and its keeper both start a round. The ring and the keeper
 * look the system up when they need it and do nothing if there is none, while the court's trigger
 * holds a required reference.
 */
#include "game/minigames/basketball/BasketParts.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/utility/EntityEnumFlag.h"
#include "game/items/world/PickablesScript.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/people/NPCQuestUtility.h"

namespace pundo {

void BolaBasketScript::Describe(Type<BolaBasketScript>& type) {
    type.Operation("OnThrow", &BolaBasketScript::OnThrow);
    type.Operation("OnGetIntoRing", &BolaBasketScript::OnGetIntoRing);
}

void RingBasketScript::Describe(Type<RingBasketScript>& type) {
    type.Register();
}

void RingBasketScript::TriggerEnter(Collider& other) {
    const auto ball = other.Get<BolaBasketScript>();
    // The thrown flag keeps a ball that was merely carried or dropped into the volume from
    // scoring.
    if (!ball || !ball->isThrown() || !EntityEnumFlag::IsOn(*other.Object(), EntityEnum::BasketBall)) return;
    if (const auto system = MinigameBasketSystem::Existing()) system->AddScore();
    // Clears the flag even when AddScore ignored the point, so this ball cannot score again until
    // its next OnThrow.
    ball->OnGetIntoRing();
}

void PickableDeactivator::Describe(Type<PickableDeactivator>& type) {
    type.Field("deactivateOnTriggerEnter", &PickableDeactivator::deactivateOnTriggerEnter);
    type.Operation("ActivateAllObjectsAndResetList", &PickableDeactivator::ActivateAllObjectsAndResetList);
}

void PickableDeactivator::OnTriggerEnter(Collider& other) {
    const auto pickable = other.Get<PickablesScript>();
    if (!pickable) return;
    // The item is listed even when it is not hidden, so Collected() also reports it then. One that
    // enters twice is listed twice, and its second reactivation just repeats the first.
    objList.push_back(pickable);
    if (deactivateOnTriggerEnter) pickable->Object()->SetActive(false);
}

void PickableDeactivator::ActivateAllObjectsAndResetList() {
    for (const Ref<PickablesScript>& pickable : objList) {
        // An entry whose reference is empty by now is skipped.
        if (pickable) pickable->Object()->SetActive(true);
    }
    // Without this, the next reset would also switch on items gathered in earlier rounds.
    objList.clear();
}

void InteractMinigameBasket::Describe(Type<InteractMinigameBasket>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("basketSystem", &InteractMinigameBasket::basketSystem).Required();
}

void InteractMinigameBasket::Execute() {
    TriggerEventBaseClass::Execute();
    basketSystem->StartGame();
}

void NPCMinigameBasket::Describe(Type<NPCMinigameBasket>& type) {
    using Self = NPCMinigameBasket;
    type.Field("interactionTrigger", &Self::interactionTrigger);
    type.Field("dialogScript", &Self::dialogScript);
    type.Field("controller", &Self::controller);
    type.Operation("InteractDialogue", &Self::InteractDialogue);
    type.Operation("StartGame", &Self::StartGame);
    type.Operation("ReactivateInteractionAndCanvas", &Self::ReactivateInteractionAndCanvas);
}

void NPCMinigameBasket::InteractDialogue() {
    if (dialogScript) dialogScript->StartStartingCutscene("npc-basket-no-money");
}

// Repeated requests need no check here, since the system itself refuses a start during a round or
// its closing pause.
void NPCMinigameBasket::StartGame() {
    if (const auto system = MinigameBasketSystem::Existing()) system->StartGame();
}

void NPCMinigameBasket::ReactivateInteractionAndCanvas() {
    if (interactionTrigger) interactionTrigger->SetActive(true);
    if (controller) controller->SetQuestCanvas(true);
}

}  // namespace pundo
