#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class NavAgent;
class ParticleEmitter;
class QuestMarkableScript;
struct QuestNPC;

// The guide path: an unseen agent that runs from in front of the player to a target, again and again, and leaves a
// trail. The trail hides near the target, and outside the step's time of day.
class MapMarkerPathAgentScript : public Component {
public:
    static void Describe(Type<MapMarkerPathAgentScript>& type);

    // Neither starts when the target is far from any walkable ground.
    void StartShowingDirection(const QuestNPC& questNPC, Ref<QuestMarkableScript> markable, bool targetMoves);
    void StartShowingDirection(Ref<SceneObject> transform, bool targetMoves);
    void StopShowingDirection();

    void WarpToPlayer();
    bool IsTrailShown() const;
    Vec3 Target() const { return target; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Begin(Vec3 destination, bool targetMoves);
    bool Retarget();
    void SetDestination(Vec3 destination);
    Routine KeepSettingDestination();
    void SetParticles(bool isEmitting);
    bool ShouldShowTrail() const;
    bool IsQuestAvailableTime() const;
    // The walkable place of the step's point, if there is a way to it.
    std::optional<Vec3> GetQuestTargetMarkable() const;

    Ref<NavAgent> nmAgent;
    Ref<SceneObject> particleParent;
    float continousSetDestinationDelay = 0.5f;       // seconds
    float restartFromPlayerDelay = 0;                // seconds
    float restartInFrontOfPlayerDistance = 3;        // metres
    float restartInFrontOfPlayerMinDistance = 0.5f;  // metres kept from an obstacle
    float minDistToTargetToShowMarker = 5;           // along the path

    Vec3 target{0};
    bool isTargetMoving = false;
    float timer = 0;  // seconds since the last restart
    bool heldBack = false;
    RoutineHandle setDestinationCoroutine;
    std::vector<Ref<ParticleEmitter>> particles;
    Ref<SceneObject> targetedTransform;
    const QuestNPC* targetedQuest = nullptr;
    Ref<QuestMarkableScript> targetMarkable;
};

}  // namespace pundo
