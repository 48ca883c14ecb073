/*
 * Drives a creature that either stands idle or walks a loop of waypoints and catches the player.
 * Initialize must come first: until it has run, OnFrame and ChangeState do nothing. Patrolling
 * takes its targets one by one from GetNextWaypoint, which reads the parent's list. A catch sends
 * the creature back to idle, tells the back room, and runs the onFinishDialogueCaught callbacks
 * after the dialogue, or at once if there is none.
 */
#include "game/events/backroom/BackroomCreatureNPC.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/events/backroom/BackroomCreatureParent.h"
#include "game/events/backroom/EasterEggBackroom.h"
#include "game/player/PlayerScript.h"
#include "game/quests/dialogue/QuestDialogScript.h"

namespace pundo {

void BackroomCreatureNPC::Describe(Type<BackroomCreatureNPC>& type) {
    using Self = BackroomCreatureNPC;
    type.Base<NPCEventBaseClass>();
    type.Field("_triggerCatchPlayer", &Self::_triggerCatchPlayer);
    type.Field("_npcDialogue", &Self::_npcDialogue);
    type.Field("_patrolSFX", &Self::_patrolSFX);
    type.Field("isReverse", &Self::isReverse);
    type.Field("onPlayerCaught", &Self::onPlayerCaught);
    type.Operation("CatchPlayer", &Self::CatchPlayer);
}

void BackroomCreatureNPC::InitFSM() {
    // The state table is built once; a later call leaves it and the current state alone.
    if (!_fsm.States.empty()) return;
    using enum BackroomCreatureNPCState;
    // Idle has no update step, so an idle creature does nothing per frame until ChangeState is
    // called.
    _fsm.Initialize(this, {{Idle, &BackroomCreatureNPC::IdleEnter},
                           {Patrol, &BackroomCreatureNPC::PatrolEnter, &BackroomCreatureNPC::PatrolUpdate}});
}

void BackroomCreatureNPC::Initialize(Ref<BackroomCreatureParent> parent, int initPosIdx, Ref<SceneObject> start) {
    _creatureParent = parent;
    currTargetIdx = initPosIdx;
    if (start) TeleportToPos(start);
    Init();
    _initialized = true;
    _fsm.ChangeState(BackroomCreatureNPCState::Idle);
}

void BackroomCreatureNPC::OnFrame() {
    if (_initialized) _fsm.Update();
}

void BackroomCreatureNPC::ChangeState(BackroomCreatureNPCState state) {
    if (_initialized) _fsm.ChangeState(state);
}

void BackroomCreatureNPC::ResetCreature(Ref<SceneObject> start) {
    // Idle comes first, so that walking has stopped before the creature is moved. With the index
    // at 0, a forward patrol then heads for waypoint 1.
    ChangeState(BackroomCreatureNPCState::Idle);
    currTargetIdx = 0;
    if (start) TeleportToPos(start);
}

void BackroomCreatureNPC::IdleEnter() {
    // The catching volume is on only while patrolling, so an idle creature catches nobody.
    if (_triggerCatchPlayer) _triggerCatchPlayer->SetActive(false);
    StopMoving(false, true);
    if (_patrolSFX && _patrolSFX->IsPlaying()) _patrolSFX->Stop();
}

void BackroomCreatureNPC::PatrolEnter() {
    if (_triggerCatchPlayer) _triggerCatchPlayer->SetActive(true);
    if (_patrolSFX) _patrolSFX->Play();
    SetDestinationToTarget(GetNextWaypoint(), false, true, 0);
}

void BackroomCreatureNPC::PatrolUpdate() {
    if (!_target) return;
    const Vec3 way = _target->Position() - Position();
    // Squared lengths are compared, height included: an offset of (1, 0, 0.5) gives 1.25 and
    // counts as reached, while (1, 0, 1) gives 2 and does not.
    if (glm::dot(way, way) >= kReachSquared) return;
    SetDestinationToTarget(GetNextWaypoint(), false, true, 0);
}

Ref<SceneObject> BackroomCreatureNPC::GetNextWaypoint() {
    if (!_creatureParent || _creatureParent->Waypoints().empty()) return nullptr;
    const int count = Count(_creatureParent->Waypoints());
    if (!isReverse) {
        currTargetIdx = (currTargetIdx + 1) % count;
    } else if (--currTargetIdx < 0) {
        // With four waypoints and the index at 0, the step back gives -1, which becomes 3; the
        // next call goes forward, to 0.
        currTargetIdx = count - 1;
        isReverse = false;
    }
    return _creatureParent->Waypoints()[currTargetIdx];
}

void BackroomCreatureNPC::CatchPlayer(Ref<Collider> other) {
    if (!other || !other->Object()->GetInParents<PlayerScript>()) return;
    // Going idle first switches the catching volume off, so the same creature does not catch again
    // during the dialogue.
    ChangeState(BackroomCreatureNPCState::Idle);
    if (const auto player = PlayerScript::Existing()) RotateToFaceDirection(player->Body());
    if (const auto backroom = EasterEggBackroom::Existing()) backroom->OnCreatureCaughtPlayer(_creatureParent);
    const auto finished = [this] {
        // The callbacks run from a copy, so one that changes the list does not upset the loop.
        for (const Callback<>& call : std::vector(onFinishDialogueCaught)) call();
    };
    if (_npcDialogue && !_npcDialogue->startingQuestMultiNPCCutscenes.empty()) {
        _npcDialogue->StartStartingCutscene(_npcDialogue->startingQuestMultiNPCCutscenes.front().questID,
                                            {.OnCutsceneFinish = {this, finished}});
    } else {
        finished();
    }
    onPlayerCaught.Raise();
}

}  // namespace pundo
