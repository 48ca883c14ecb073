/*
 * Kills the particles that lie inside registered volumes. A volume joins a list kept in the world
 * when it is enabled and leaves it when disabled, and the cullers read that one list. Once in a
 * few late frames a culler hands its systems that have particles to Cull, which narrows the work
 * in steps: volumes whose box meets the particle cloud, then particles within the joint box of
 * those volumes, then the volume's own test.
 */
#include "game/customisation/particles/ParticleCuller.h"

#include "engine/core/Lists.h"
#include "engine/core/World.h"
#include "engine/data/Type.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace pundo {
namespace {

constexpr float ContainmentEpsilon = 0.01f;  // metres
// Distances are compared squared, which saves a square root: 0.01 m becomes 0.0001.
constexpr float ContainmentEpsilonSqr = ContainmentEpsilon * ContainmentEpsilon;

struct KillVolumes {
    std::vector<Ref<ParticleKillVolume>> enabled;
};

}  // namespace

void ParticleKillVolume::Describe(Type<ParticleKillVolume>& type) {
    type.Field("forceBoundsApproximation", &ParticleKillVolume::forceBoundsApproximation);
}

void ParticleKillVolume::OnEnable() {
    if (!_collider) _collider = Get<Collider>();
    ParticleCuller::Register(this);
}

void ParticleKillVolume::OnDisable() {
    ParticleCuller::Unregister(this);
}

bool ParticleKillVolume::UseExactTest() const {
    if (forceBoundsApproximation) return false;
    const auto mesh = _collider.As<MeshCollider>();
    // A collider that is not a mesh gives null here and takes the exact test; a mesh takes it only
    // when convex.
    return !mesh || mesh->IsConvex();
}

bool ParticleKillVolume::IsRelevant(const Bounds& bounds) const {
    return _collider && _collider->WorldBounds().Intersects(bounds);
}

Bounds ParticleKillVolume::Near() const {
    if (!_collider) return {};
    const Bounds box = _collider->WorldBounds();
    return {box.min - Vec3(ContainmentEpsilon), box.max + Vec3(ContainmentEpsilon)};
}

bool ParticleKillVolume::Contains(Vec3 point) const {
    if (!_collider) return false;
    return UseExactTest() ? ParticleCuller::IsInsideExact(*_collider, point) : _collider->WorldBounds().Contains(point);
}

void ParticleCuller::Describe(Type<ParticleCuller>& type) {
    type.Field("particleSystems", &ParticleCuller::particleSystems);
    type.Field("updateEveryNFrames", &ParticleCuller::updateEveryNFrames);
    type.Field("relevanceBoundsMargin", &ParticleCuller::relevanceBoundsMargin);
    type.Field("onParticleKilled", &ParticleCuller::onParticleKilled);
}

void ParticleCuller::Register(Ref<ParticleKillVolume> volume) {
    auto& volumes = World<KillVolumes>().enabled;
    // Registering twice leaves one entry, so the single removal in Unregister is enough.
    if (!Contains(volumes, volume)) volumes.push_back(volume);
}

void ParticleCuller::Unregister(Ref<ParticleKillVolume> volume) {
    RemoveFirst(World<KillVolumes>().enabled, volume);
}

bool ParticleCuller::IsInsideExact(const Collider& collider, Vec3 point) {
    // A point up to 1 cm from the collider still counts as inside: a gap of 0.006 gives 0.000036
    // and passes, one of 0.02 gives 0.0004 and fails.
    const Vec3 gap = collider.ClosestPoint(point) - point;
    return Dot(gap, gap) <= ContainmentEpsilonSqr;
}

void ParticleCuller::OnLateFrame() {
    if (particleSystems.empty() || World<KillVolumes>().enabled.empty()) return;
    // With 3, two frames return here and the third culls. Frames that return above are not
    // counted.
    if (++_frameCounter < updateEveryNFrames) return;
    _frameCounter = 0;
    for (const auto& system : particleSystems) {
        if (system && !system->Particles().empty()) Cull(*system);
    }
}

void ParticleCuller::Cull(ParticleEmitter& system) {
    const Bounds cloud = system.WorldBounds();
    const Bounds reach = Bounds::Around(cloud.Center(), cloud.Size() + relevanceBoundsMargin);
    _relevantVolumes.clear();
    Bounds anyNear;  // around all the boxes
    for (const auto& volume : World<KillVolumes>().enabled) {
        if (!volume->IsRelevant(reach)) continue;
        const Bounds near = volume->Near();
        // The first box replaces the default one instead of joining it, so the default's own
        // extent cannot get into the joint box.
        if (_relevantVolumes.empty()) {
            anyNear = near;
        } else {
            anyNear.Include(near);
        }
        _relevantVolumes.push_back({volume, near});
    }
    if (_relevantVolumes.empty()) return;

    for (Particle& particle : system.Particles()) {
        // Skips particles that have run out, among them those killed by an earlier pass, so the
        // event is not raised twice for one death.
        if (particle.remainingLife <= 0) continue;
        const Vec3 position = system.WorldPosition(particle);
        // The boxes are looked at first, since most particles are nowhere near a volume.
        if (!anyNear.Contains(position)) continue;
        const auto inside = [&](const Relevant& each) {
            return each.near.Contains(position) && each.volume->Contains(position);
        };
        if (!FindIf(_relevantVolumes, inside)) continue;
        // The particle is only marked as run out, not taken from the list, so the loop over the
        // list is undisturbed.
        particle.remainingLife = -1;
        onParticleKilled.Raise(position);
    }
}

}  // namespace pundo
