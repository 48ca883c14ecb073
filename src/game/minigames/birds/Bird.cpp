/*
 * Sends a bird off to a point and hides its model when the move ends, then puts it back at its
 * parent's origin on reset. The material is rolled at take-off, so whoever collects it later reads
 * a settled amount.
 */
#include "game/minigames/birds/Bird.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"

namespace pundo {

void Bird::Describe(Type<Bird>& type) {
    using Self = Bird;
    type.Field("birdID", &Self::birdID).Required();
    type.Field("birdType", &Self::birdType).Names("text");
    type.Field("birdDesc", &Self::birdDesc).Names("text");
    type.Field("materialValue", &Self::materialValue);
    type.Field("itemPrice", &Self::itemPrice);
    type.Field("birdSprite", &Self::birdSprite);
    type.Field("birdAnimator", &Self::birdAnimator).Required();
}

void Bird::Fly(float multiplier, Vec3 destination) {
    GetMateralAmount = Random::Real(materialValue) * multiplier;
    birdAnimator->Play("fly");
    const Vec3 way = destination - Object()->Position();
    // Yaw alone, from the level part of the way: a destination straight along +x gives 90 degrees.
    // A nearly vertical way has no usable heading, so the old one stays.
    if (Length(Vec2(way.x, way.z)) > 0.01f) Object()->SetEuler({0, Degrees(std::atan2(way.x, way.z)), 0});
    Tween::CancelAll(Object());
    Tween::Move(Object(), destination, kFlightSeconds)
        .With(Ease::InOutSine)
        .OnComplete({this, [this] { birdAnimator->Object()->SetActive(false); }});
}

void Bird::ResetBird() {
    // A flight still under way would hide the bird again on completion.
    Tween::CancelAll(Object());
    birdAnimator->Object()->SetActive(true);
    Object()->SetLocalPose(Vec3(0), kNoRotation);
    birdAnimator->Play("idle");
}

}  // namespace pundo
