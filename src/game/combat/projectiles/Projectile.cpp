/*
 * Moves thrown objects in a straight line each frame and turns their arrival or overshoot into
 * events. A shot registers its listeners, and Launch places the object and raises _isShooted,
 * without which OnFrame does nothing. The direction is fixed at the throw, so neither kind steers.
 * The plain projectile measures its hit against where the target is now, the area one against the
 * point stored at the throw, where it sets off the circle it was handed. Both end in
 * ResetProjectile. The manager pools the objects by moving them between parents.
 */
#include "game/combat/projectiles/Projectile.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/combat/skills/SkillAreas.h"

namespace pundo {

namespace {

constexpr float kHitReach = 0.5f;  // metres, on the ground plane
constexpr float kImpactReach = 0.25f;

Vec3 DirectionTo(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    // Two points that all but coincide give a zero direction, as a vector without length cannot be
    // normalised.
    return Length(way) < 0.00001f ? Vec3(0) : Normalized(way);
}

}  // namespace

void Projectile::Describe(Type<Projectile>& type) {
    using Self = Projectile;
    type.Field("onHitTarget", &Self::onHitTarget);
    type.Field("onMissTarget", &Self::onMissTarget);
    type.Field("visual", &Self::visual);
    type.Field("despawnParticle", &Self::despawnParticle);
    type.Field("projectileSpeed", &Self::_projectileSpeed);
    type.Operation("ResetProjectile", &Self::ResetProjectile);
}

// The part that both kinds of shot share. It leaves _direction alone, so each caller has to set it
// afterwards from the _shootPoint stored here.
void Projectile::Launch(Ref<SceneObject> shotPoint, Ref<SceneObject> target, float projectileSpeed) {
    if (visual) visual->SetActive(true);
    _isShooted = true;
    _shootPoint = shotPoint->Position();
    _projectileSpeed = projectileSpeed;
    Object()->SetPosition(_shootPoint);
    _target = target;
}

void Projectile::ShotProjectile(Callback<> onHit, Callback<> onMiss, Ref<SceneObject> shotPoint,
                                Ref<SceneObject> target, float maxTravelDistance, float projectileSpeed,
                                float yOffset) {
    onHitTarget.RemoveAll();
    // ResetProjectile does not touch this event, so a miss listener from an earlier flight is
    // dropped here.
    onMissTarget.RemoveAll();
    if (onHit) onHitTarget.Add(onHit);
    if (onMiss) onMissTarget.Add(onMiss);
    _maxTravelDistance = maxTravelDistance;
    Launch(shotPoint, target, projectileSpeed);
    _direction = DirectionTo(_shootPoint, target->Position());
    // Added after normalising, so it tilts the path without slowing the ground speed: a direction
    // of (1, 0, 0) with an offset of 0.5, at 2 metres a second, covers 2 metres across and 1 up
    // each second.
    _direction.y += yOffset;
}

void Projectile::OnFrame() {
    if (!_isShooted) return;
    Object()->SetPosition(Position() + _direction * _projectileSpeed * Time::Delta());
    _currentDistance = FlatDistance(Position(), _shootPoint);
    // Without a target the distance lies far beyond kHitReach, so such a flight can only end by
    // its travel distance.
    _distanceToTarget = _target ? FlatDistance(Position(), _target->Position()) : 1e9f;
    if (_currentDistance > _maxTravelDistance) {
        _isShooted = false;
        if (despawnParticle) despawnParticle->Play();
        onMissTarget.Raise();
        ResetProjectile();
    }
    // A miss in the same frame has already taken the hit's listeners away.
    if (_distanceToTarget < kHitReach) {
        _isShooted = false;
        onHitTarget.Raise();
        ResetProjectile();
    }
}

// When called in mid-flight this ends the shot quietly: clearing _isShooted stops OnFrame, and
// neither event is raised.
void Projectile::ResetProjectile() {
    if (visual) visual->SetActive(false);
    onHitTarget.RemoveAll();
    _maxTravelDistance = 0;
    _isShooted = false;
}

void AOEProjectile::Describe(Type<AOEProjectile>& type) {
    type.Base<Projectile>();
}

void AOEProjectile::ShotAOEProjectile(Callback<> onHit, Callback<> onInsideRadius, float radius, float duration,
                                      Ref<SceneObject> target, Ref<SceneObject> shotPoint,
                                      Ref<AOETargetVisual> aoeVisual, float projectileSpeed) {
    // Told of the impact, the thrower can put a spent pot back in its pool rather than make a new one each time.
    onHitTarget.RemoveAll();
    if (onHit) onHitTarget.Add(onHit);
    _onInsideRadius = std::move(onInsideRadius);
    _impactRadius = radius;
    _duration = duration;
    Launch(shotPoint, target, projectileSpeed);
    _direction = DirectionTo(_shootPoint, target->Position());
    _impactTarget = target->Position();
    _targetVisual = aoeVisual;
    if (_targetVisual) _targetVisual->SetTarget(target);
}

void AOEProjectile::OnFrame() {
    if (!_isShooted) return;
    const float step = _projectileSpeed * Time::Delta();
    // However long the frame, no step carries it past the impact point.
    if (step >= FlatDistance(Position(), _impactTarget) && Length(Flat(_direction)) > 0) {
        // _direction has unit length in space, so on a sloping path its share across the ground is
        // shorter. With a flat length of 0.8 and 4 metres of ground left, the move is 4 / 0.8 = 5
        // metres along the path.
        const Vec3 impact =
            Position() + _direction * (FlatDistance(Position(), _impactTarget) / Length(Flat(_direction)));
        Object()->SetPosition(impact);
    } else {
        Object()->SetPosition(Position() + _direction * step);
    }
    // A target straight above or below the shot point leaves no ground to cover, so the impact
    // comes in the first frame.
    if (FlatDistance(Position(), _impactTarget) < kImpactReach) Impact();
}

void AOEProjectile::Impact() {
    _isShooted = false;
    if (const Ref<AOETargetVisual> circle = _targetVisual) {
        circle->InitializeAOETarget(_impactRadius);
        // With the effect over time this deals nothing by itself. The first tick waits for the
        // circle's own OnFrame, by which time the listener and the position set below are in
        // place.
        circle->ExecuteAOE(_duration, false, 0, true);
        if (_onInsideRadius) circle->onTargetInsideAOE.Add(_onInsideRadius);
        // The circle keeps its own height; only x and z come from the impact point.
        const float height = circle->Position().y;
        circle->Object()->SetPosition(Vec3(_impactTarget.x, height, _impactTarget.z));
    }
    onHitTarget.Raise();
    ResetProjectile();
}

void AOEProjectile::ResetProjectile() {
    Projectile::ResetProjectile();
    _onInsideRadius = nullptr;
    _targetVisual = nullptr;
    _impactRadius = _duration = 0;
}

void ProjectileManager::Describe(Type<ProjectileManager>& type) {
    using Self = ProjectileManager;
    type.Field("activeRoot", &Self::activeRoot).Required();
    type.Field("projectileRoot", &Self::projectileRoot).Required();
    type.Field("aoeProjectileRoot", &Self::aoeProjectileRoot).Required();
}

// The parent is the only record of whether an object is idle: moving the pool's first child under
// activeRoot is what takes it out of the pool.
Ref<SceneObject> ProjectileManager::Take(const Ref<SceneObject>& pool) {
    if (pool->ChildCount() == 0) return nullptr;
    const Ref<SceneObject> projectile = pool->Child(0);
    projectile->SetParent(activeRoot);
    return projectile;
}

Ref<SceneObject> ProjectileManager::GetProjectile() {
    return Take(projectileRoot);
}

Ref<SceneObject> ProjectileManager::GetAOEProjectile() {
    return Take(aoeProjectileRoot);
}

// The kind of the object is not checked, so the caller must use the return method that matches the
// pool it came from.
void ProjectileManager::ReturnProjectileToPool(Ref<SceneObject> projectile) {
    projectile->SetParent(projectileRoot);
}

void ProjectileManager::ReturnAOEProjectileToPool(Ref<SceneObject> projectile) {
    projectile->SetParent(aoeProjectileRoot);
}

}  // namespace pundo
