/*
 * Sends a navigation agent from the player to a target so that its particles draw the way. Both
 * ways of starting work out a walkable destination and pass it to Begin, which warps the agent,
 * sets it going and decides whether the trail shows. OnFrame then repeats this at intervals
 * through Retarget, while a routine keeps resending the destination. The target is either a quest
 * step or a scene object: setting one clears the other, and Retarget chooses by which is set.
 */
#include "game/quests/map/MapMarkerPathAgentScript.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/player/PlayerScript.h"
#include "game/quests/core/QuestNPC.h"
#include "game/quests/map/MapStuffSceneInstance.h"
#include "game/quests/map/QuestMarkableScript.h"

namespace pundo {
namespace {

constexpr float kSampleLift = 0.1f;  // metres
constexpr float kSampleReach = 10;
constexpr float kDetour = 0.5f;  // metres that a walk to the trail's start may add to the straight line

std::optional<Vec3> GetPosOnNavMesh(Vec3 point) {
    // Empty when no walkable ground lies within reach; callers either give up or fall back on a
    // point they already have.
    return Navigation::NearestPoint(point + kUp * kSampleLift, kSampleReach);
}

NavPath GetPathFromPlayer(Vec3 to) {
    const Vec3 body = PlayerScript::Instance()->Body()->Position();
    // A player standing off the walkable ground is still given a path attempt, from the raw
    // position.
    return Navigation::FindPath(GetPosOnNavMesh(body).value_or(body), to);
}

}  // namespace

void MapMarkerPathAgentScript::Describe(Type<MapMarkerPathAgentScript>& type) {
    using Self = MapMarkerPathAgentScript;
    type.Field("nmAgent", &Self::nmAgent).Required();
    type.Field("particleParent", &Self::particleParent).Required();
    type.Field("continousSetDestinationDelay", &Self::continousSetDestinationDelay);
    type.Field("restartFromPlayerDelay", &Self::restartFromPlayerDelay);
    type.Field("restartInFrontOfPlayerDistance", &Self::restartInFrontOfPlayerDistance);
    type.Field("restartInFrontOfPlayerMinDistance", &Self::restartInFrontOfPlayerMinDistance);
    type.Field("minDistToTargetToShowMarker", &Self::minDistToTargetToShowMarker);
}

void MapMarkerPathAgentScript::OnCreate() {
    particles = particleParent->GetAllInChildren<ParticleEmitter>(Search::WithInactive);
}

void MapMarkerPathAgentScript::StartShowingDirection(const QuestNPC& questNPC, Ref<QuestMarkableScript> markable,
                                                     bool targetMoves) {
    // The step is kept by address and not copied, so it has to outlive the guidance. These fields
    // are set first because GetQuestTargetMarkable reads them.
    targetedQuest = &questNPC;
    targetMarkable = markable;
    targetedTransform = nullptr;
    if (const auto destination = GetQuestTargetMarkable()) return Begin(*destination, targetMoves);
    targetedQuest = nullptr;
}

void MapMarkerPathAgentScript::StartShowingDirection(Ref<SceneObject> transform, bool targetMoves) {
    targetedQuest = nullptr;
    targetedTransform = transform;
    if (const auto destination = GetPosOnNavMesh(transform->Position())) Begin(*destination, targetMoves);
}

void MapMarkerPathAgentScript::Begin(Vec3 destination, bool targetMoves) {
    SetActive(true);
    nmAgent->SetEnabled(true);
    isTargetMoving = targetMoves;
    timer = 0;
    // Emission is off during the warp, so the jump back to the player draws no streak. It is
    // decided again only after SetDestination, since ShouldShowTrail measures the path to the new
    // target.
    SetParticles(false);
    WarpToPlayer();
    SetDestination(destination);
    SetParticles(ShouldShowTrail());
}

void MapMarkerPathAgentScript::StopShowingDirection() {
    SetParticles(false);
    setDestinationCoroutine.Stop();
    // OnFrame does nothing while the agent is disabled, so this also ends the restarts.
    nmAgent->SetEnabled(false);
    SetActive(false);
}

void MapMarkerPathAgentScript::OnFrame() {
    if (!nmAgent->IsEnabled()) return;
    // The stars already out go at once; the trail shows again from its next start from the player.
    if (const bool held = MapStuffSceneInstance::IsGuideHeldBack(); held != heldBack) {
        heldBack = held;
        if (held) {
            SetParticles(false);
            for (const auto& emitter : particles) emitter->Clear();
        }
    }
    timer += Time::Delta();
    if (timer < restartFromPlayerDelay) return;
    // Reset even if Retarget then declines, so the next attempt waits the full delay.
    timer = 0;
    if (Retarget()) Begin(target, isTargetMoving);
}

// False when the agent is to go on as it was.
bool MapMarkerPathAgentScript::Retarget() {
    if (targetedQuest) {
        const auto destination = GetQuestTargetMarkable();
        // Once the way to the step is lost, the step is dropped and later calls no longer look for
        // it; the agent carries on to the last target.
        if (!destination) targetedQuest = nullptr;
        target = destination.value_or(target);
        return destination.has_value();
    }
    if (!isTargetMoving || !targetedTransform) return false;
    // A target that has left the walkable ground keeps its last known place.
    target = GetPosOnNavMesh(Flat(targetedTransform->Position())).value_or(target);
    return true;
}

void MapMarkerPathAgentScript::WarpToPlayer() {
    const auto player = PlayerScript::Instance();
    const Vec3 body = player->Body()->Position();
    float ahead = restartInFrontOfPlayerDistance;
    // The start stops short of an obstacle. With the default distances, one 2 metres away gives a
    // start 1.5 metres ahead, and one at 0.3 metres gives 0, never a start behind the player.
    if (const RayHit obstacle = player->GetRaycastHitInFrontOfPlayer(ahead, false))
        ahead = std::max(Distance(body, obstacle.point) - restartInFrontOfPlayerMinDistance, 0.0f);
    // The look ahead passes over what stands lower than the eye, such as the pot on its stove: a start that cannot
    // be walked to straight from the player would lead the trail round the far side of it.
    const Vec3 start = body + player->Body()->Forward() * ahead;
    const auto standing = GetPosOnNavMesh(body);
    const auto started = GetPosOnNavMesh(start);
    bool straight = false;
    if (standing && started) {
        const NavPath way = Navigation::FindPath(*standing, *started);
        // For a start 3 metres ahead, a walk of 3.4 metres passes and one of 3.6 does not.
        straight = way.complete && way.Length() <= FlatDistance(body, start) + kDetour;
    }
    // Otherwise the trail begins where the player stands.
    nmAgent->Warp(straight ? start : standing.value_or(body));
}

void MapMarkerPathAgentScript::SetDestination(Vec3 destination) {
    target = destination;
    // The old routine is stopped first, or two of them would send destinations side by side.
    setDestinationCoroutine.Stop();
    setDestinationCoroutine = StartRoutine(KeepSettingDestination());
}

Routine MapMarkerPathAgentScript::KeepSettingDestination() {
    while (true) {
        // The target is read afresh on each turn, and the loop has no end of its own: it runs
        // until its handle is stopped.
        nmAgent->SetDestination(target);
        co_await Seconds(continousSetDestinationDelay);
    }
}

void MapMarkerPathAgentScript::SetParticles(bool isEmitting) {
    for (const auto& emitter : particles) isEmitting ? emitter->Play() : emitter->Stop();
}

bool MapMarkerPathAgentScript::IsTrailShown() const {
    return std::ranges::any_of(particles, [](const auto& emitter) { return emitter->IsPlaying(); });
}

bool MapMarkerPathAgentScript::ShouldShowTrail() const {
    // These tests come first, so no path is searched for a trail that must stay hidden anyway.
    if (!IsQuestAvailableTime() || MapStuffSceneInstance::IsGuideHeldBack()) return false;
    const NavPath path = GetPathFromPlayer(target);
    // The length is measured from the player, not from the agent. With the default of 5, a path of
    // 4.9 hides the trail and one of 5 shows it; when no path is found, it shows as well.
    return !path || path.Length() >= minDistToTargetToShowMarker;
}

bool MapMarkerPathAgentScript::IsQuestAvailableTime() const {
    // A target that is not a quest step has no hours and counts as available.
    return !targetedQuest || targetedQuest->IsQuestAvailableTime();
}

std::optional<Vec3> MapMarkerPathAgentScript::GetQuestTargetMarkable() const {
    if (!targetedQuest || !targetMarkable) return {};
    const auto place = GetPosOnNavMesh(targetMarkable->Position());
    // Being near walkable ground is not enough: the player must also have a path there.
    return place && GetPathFromPlayer(*place) ? place : std::nullopt;
}

}  // namespace pundo
