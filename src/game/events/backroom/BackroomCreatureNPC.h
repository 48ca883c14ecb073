#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "game/events/npc/NPCEventBaseClass.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class AudioSource;
class BackroomCreatureParent;
class Collider;
class QuestDialogScript;

// One of the back room's creatures: it stands at its first waypoint until the room is robbed, then walks its loop,
// and catches the player who walks into its reach.
class BackroomCreatureNPC : public NPCEventBaseClass {
public:
    enum class BackroomCreatureNPCState { Idle, Patrol };

    static constexpr float kReachSquared = 1.5625f;  // 1.25 m, to a waypoint

    static void Describe(Type<BackroomCreatureNPC>& type);

    void Initialize(Ref<BackroomCreatureParent> parent, int initPosIdx, Ref<SceneObject> start);
    void ChangeState(BackroomCreatureNPCState state);
    void ResetCreature(Ref<SceneObject> start);
    // Forward through the loop; one set to go backwards first heads for the last waypoint, and goes forwards from
    // there.
    Ref<SceneObject> GetNextWaypoint();
    // Its catching volume tells it who came in.
    void CatchPlayer(Ref<Collider> other);

    BackroomCreatureNPCState CurrentState() const { return _fsm.currentstate; }
    bool IsInitialized() const { return _initialized; }

    int currTargetIdx = 0;  // index of the spot it walks to
    bool isReverse = false;
    Event<> onPlayerCaught;
    std::vector<Callback<>> onFinishDialogueCaught;

private:
    void InitFSM() override;
    void OnFrame() override;
    void IdleEnter();
    void PatrolEnter();
    void PatrolUpdate();

    Ref<SceneObject> _triggerCatchPlayer;
    Ref<QuestDialogScript> _npcDialogue;
    Ref<AudioSource> _patrolSFX;
    Ref<BackroomCreatureParent> _creatureParent;
    simpleFSM<BackroomCreatureNPCState> _fsm;
    bool _initialized = false;
};

}  // namespace pundo
