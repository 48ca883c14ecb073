#pragma once

#include "engine/scene/Component.h"
#include "game/player/hands/IPunchableObject.h"

namespace pundo {

class NPCControllerScript;
class QuestDialogScript;
class RagdollController;

// Someone in town who has a few things to say, as often as the player asks. A punch fells them for this visit.
class NPCRepeatableDialogScript : public Component, public IPunchableObject {
public:
    static void Describe(Type<NPCRepeatableDialogScript>& type);

    void InteractRepeatableDialogueNPC();
    bool Punched(bool is1HitPunch) override;

    Event<> OnDead;

private:
    void OnFirstFrame() override;
    void SetApproachable(bool approachable);
    void Fall();
    void Vanish();

    Ref<NPCControllerScript> npcController;  // these two are the object's own unless set
    Ref<QuestDialogScript> dialogScript;
    bool showCanvas = false;
    float delayInteractableAfterDoneDialogue = 1;  // seconds
    float punchForce = 1;  // newtons of the push that fells the player, for each metre between them
    Ref<Collider> punchCollider;
    Ref<RagdollController> ragdollController;
    Ref<SceneObject> poofEffect;  // a template
    bool hasBeenPunched = false;
};

}  // namespace pundo
