#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class NPCAnimatorControllerScript;
class NPCQuestUtility;
class NPCRigSystem;

enum class DialogueNPCAnimTypeEnum { Talking, Idle, Happy, Angry };
enum class DialogueNPCLookAtTypeEnum { None, Player, Object, PlayerBody };

// How someone stands and looks during a line.
struct DialoguePose {
    bool operator==(const DialoguePose&) const = default;

    DialogueNPCAnimTypeEnum animType = DialogueNPCAnimTypeEnum::Talking;
    bool notRandomAnim = false;
    int specificAnimType = 0;  // the variant, with notRandomAnim
};

// A character's pose.
struct DialogueNPCAnim : DialoguePose {
    static void Describe(Type<DialogueNPCAnim>& type);
    bool operator==(const DialogueNPCAnim& other) const { return npc == other.npc && DialoguePose::operator==(other); }

    void ApplyAnim() const;
    void ResetAnim() const;

    Ref<NPCAnimatorControllerScript> npc;
};

// The player's pose.
struct DialoguePlayerAnim : DialoguePose {
    static void Describe(Type<DialoguePlayerAnim>& type);

    void ApplyAnim() const;
    static void ResetAnim();
};

// Turns a character's head, body or whole figure towards something.
struct DialogueNPCLookAt {
    static void Describe(Type<DialogueNPCLookAt>& type);

    // Waits until the line's teleports have settled.
    static Routine ApplyLookAtCoroutine(DialogueNPCLookAt look);
    void ResetLookAtToNone() const;

    // Either the character's quest parts, or a rig with its figure.
    Ref<NPCQuestUtility> npcQuestUtil;
    Ref<NPCRigSystem> npcRigSystem;
    Ref<SceneObject> npcGameobject;
    float entireBodyRotateTweenDur = 0.4f;  // seconds
    bool dontRotateEntireBody = false;
    bool headLookAt = true;
    bool bodyLookAt = false;
    DialogueNPCLookAtTypeEnum lookAtType = DialogueNPCLookAtTypeEnum::Player;
    Ref<SceneObject> lookAtObject;

private:
    bool UsesQuestParts() const;
    Ref<NPCRigSystem> Rig() const;
    Ref<SceneObject> Target() const;
    void Aim() const;
};

// Turns a figure about the vertical only.
Tween TurnToFace(Ref<SceneObject> figure, Vec3 point, float seconds);

}  // namespace pundo
