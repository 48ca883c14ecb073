#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class AOETargetVisual;
class ParticleEmitter;

// Flies straight from a shot point towards where its target stood, and reports a hit when it comes within half a
// metre of where the target is now, or a miss once it has flown too far. The thrower returns it to its pool.
class Projectile : public Component {
public:
    static void Describe(Type<Projectile>& type);

    void ShotProjectile(Callback<> onHit, Callback<> onMiss, Ref<SceneObject> shotPoint, Ref<SceneObject> target,
                        float maxTravelDistance, float projectileSpeed, float yOffset);
    virtual void ResetProjectile();
    bool IsShooted() const { return _isShooted; }

    Event<> onHitTarget;
    Event<> onMissTarget;

protected:
    void OnFrame() override;
    void Launch(Ref<SceneObject> shotPoint, Ref<SceneObject> target, float projectileSpeed);

    Ref<SceneObject> visual;
    Ref<ParticleEmitter> despawnParticle;
    float _projectileSpeed = 2;    // metres a second
    float _maxTravelDistance = 0;  // metres across the ground, as are the two below
    float _currentDistance = 0;    // metres
    float _distanceToTarget = 0;   // metres
    bool _isShooted = false;
    Vec3 _shootPoint{0};
    Vec3 _direction{0};
    Ref<SceneObject> _target;
};

// Flies to where its target stood at the throw, and there opens a circle that hurts every second.
class AOEProjectile : public Projectile {
public:
    static void Describe(Type<AOEProjectile>& type);

    void ShotAOEProjectile(Callback<> onHit, Callback<> onInsideRadius, float radius, float duration,
                           Ref<SceneObject> target, Ref<SceneObject> shotPoint, Ref<AOETargetVisual> aoeVisual,
                           float projectileSpeed);
    void ResetProjectile() override;

protected:
    void OnFrame() override;

private:
    void Impact();

    Callback<> _onInsideRadius;
    float _impactRadius = 0;  // metres
    float _duration = 0;      // seconds that its area lasts
    Vec3 _impactTarget{0};
    Ref<AOETargetVisual> _targetVisual;
};

// Keeps idle projectiles under two pool roots, and those in use under another.
class ProjectileManager : public Component {
public:
    static void Describe(Type<ProjectileManager>& type);

    // Null when the pool is empty; the thrower then makes one.
    Ref<SceneObject> GetProjectile();
    void ReturnProjectileToPool(Ref<SceneObject> projectile);
    Ref<SceneObject> GetAOEProjectile();
    void ReturnAOEProjectileToPool(Ref<SceneObject> projectile);
    Ref<SceneObject> ActiveRoot() const { return activeRoot; }

private:
    Ref<SceneObject> Take(const Ref<SceneObject>& pool);

    Ref<SceneObject> activeRoot;
    Ref<SceneObject> projectileRoot;
    Ref<SceneObject> aoeProjectileRoot;
};

}  // namespace pundo
