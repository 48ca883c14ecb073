#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pundo {

class ParticleEmitter;

// Marks its object's collider as a place that culled particles may not enter.
class ParticleKillVolume : public Component {
public:
    static void Describe(Type<ParticleKillVolume>& type);

    // False when the collider's bounding box stands in for it, as it must for a mesh that is not convex.
    bool UseExactTest() const;
    bool IsRelevant(const Bounds& bounds) const;
    bool Contains(Vec3 point) const;
    // The collider's box, widened by the exact test's tolerance: no point outside it is contained.
    Bounds Near() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool forceBoundsApproximation = false;
    Ref<Collider> _collider;
};

// Removes the particles of its systems that are inside any kill volume, so that it does not rain indoors.
class ParticleCuller : public Component {
public:
    static void Describe(Type<ParticleCuller>& type);
    // All cullers share the volumes.
    static void Register(Ref<ParticleKillVolume> volume);
    static void Unregister(Ref<ParticleKillVolume> volume);
    static bool IsInsideExact(const Collider& collider, Vec3 point);

    void SetParticleSystems(std::vector<Ref<ParticleEmitter>> systems) { particleSystems = std::move(systems); }

    Event<Vec3> onParticleKilled;  // with its place in the world

private:
    void OnLateFrame() override;
    void Cull(ParticleEmitter& system);

    std::vector<Ref<ParticleEmitter>> particleSystems;
    int updateEveryNFrames = 3;       // frames
    float relevanceBoundsMargin = 3;  // metres
    int _frameCounter = 0;            // frames since the last check
    struct Relevant {
        Ref<ParticleKillVolume> volume;
        Bounds near;  // outside which no particle is in it
    };
    std::vector<Relevant> _relevantVolumes;  // kept for its room
};

}  // namespace pundo
