/*
 * Sets triggers, flags, floats and layer weights on the body's animator, and flags on the face's.
 * Two values change over time, the move speed and the buffed shape's weight, and their tweens are
 * kept by key so that a later call can cancel them. The setters other than SetMoveState stop the
 * move ease and start no new one, which leaves moveSpeed at the value it had reached; SetMoveState
 * has to be called again to finish the change of pace.
 */
#include "game/combat/bosses/AnimationControllerBoss.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BlendShapes.h"
#include "engine/data/Type.h"
#include "game/combat/enemies/EnemyAnimationController.h"

namespace pundo {

void AnimationControllerBoss::Describe(Type<AnimationControllerBoss>& type) {
    using Self = AnimationControllerBoss;
    type.Field("animator", &Self::animator).Required();
    type.Field("blendShapeAnim", &Self::blendShapeAnim);
    type.Field("skinnedMeshRenderer", &Self::skinnedMeshRenderer);
    type.Operation("SetFlinced", &Self::SetFlinced);
    type.Operation("PlayDeadAnim", &Self::PlayDeadAnim);
    type.Operation("SetBuffedBody", &Self::SetBuffedBody);
    type.Operation("ResetAllBlendShapeStates", &Self::ResetAllBlendShapeStates);
}

void KeyedTweens::Stop(const std::string& id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Id != id) continue;
        it->TweenId.Cancel();
        // Erasing makes the iterator invalid, so the search has to end here.
        list.erase(it);
        return;
    }
}

// Adds without looking for the key, so the caller must stop the old tween first; otherwise Stop
// would later find only the older of the two.
void KeyedTweens::Keep(const std::string& id, Tween tween) {
    list.push_back({id, tween});
}

void KeyedTweens::EaseMoveSpeed(Component& owner, const Ref<Animator>& animator, float state) {
    Stop(AnimationControllerBoss::MOVE_STATE_TWEEN_ID);
    // Starting from the present value avoids a jump: an ease from 0 to 2 that is cut off at 1.2
    // goes on from 1.2.
    const float from = animator->GetFloat("moveSpeed");
    // The lambda outlives this call, so it captures a copy and not the caller's reference.
    Ref<Animator> driven = animator;
    Keep(AnimationControllerBoss::MOVE_STATE_TWEEN_ID,
         Tween::Value(owner.Object(), from, state, 0.35f,
                      {&owner, [driven](float value) { driven->SetFloat("moveSpeed", value); }}));
}

void AnimationControllerBoss::StopTweens(const std::string& id) {
    tweenIDs.Stop(id);
}

void AnimationControllerBoss::SetMoveState(float state) {
    tweenIDs.EaseMoveSpeed(*this, animator, state);
}

void AnimationControllerBoss::SetFlinced() {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetTrigger("Flinched");
}

void AnimationControllerBoss::SetAttacking(bool isAttacking, float attackType) {
    SetAttacking(isAttacking);
    animator->SetFloat("AttackType", attackType);
}

// This form leaves AttackType at its last value, which may be the 1 that SetKicking set.
void AnimationControllerBoss::SetAttacking(bool isAttacking) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetLayerWeight(1, isAttacking ? 1.f : 0.f);
    animator->SetBool("isAttack", isAttacking);
}

void AnimationControllerBoss::SetKicking() {
    StopTweens(MOVE_STATE_TWEEN_ID);
    // Layer 1 is off for a kick although isAttack is on; SetAttacking(false) clears that flag
    // again.
    animator->SetLayerWeight(1, 0);
    animator->SetBool("isAttack", true);
    animator->SetFloat("AttackType", 1);
}

void AnimationControllerBoss::SetStunned(bool isStunned) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetBool("isStunned", isStunned);
}

void AnimationControllerBoss::UsePostion() {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetTrigger("ApplyPotion");
}

void AnimationControllerBoss::SetChargingSkill(bool value) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetBool("isChargingSkill", value);
}

void AnimationControllerBoss::SetCastingSkill(bool value) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetBool("CastingSkill", value);
}

void AnimationControllerBoss::PlayDeadAnim() {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetTrigger("isDead");
}

void AnimationControllerBoss::PlayLandingAnim() {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetTrigger("Landing");
}

void AnimationControllerBoss::SetJumpSmashAnim(bool isJumping) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetBool("JumpSmash", isJumping);
}

void AnimationControllerBoss::SetChargeAnim(bool isCharge) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetBool("Charging", isCharge);
}

// The way back always starts from the full body, whatever the way there had reached.
void AnimationControllerBoss::SetBuffedBody(bool value) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    StopTweens(BUFF_ANIM_TWEEN_ID);
    if (!skinnedMeshRenderer) return;
    // The way there runs from 0 to 75 - 0 = 75, and the way back from 75 to 75 - 75 = 0, in 1.5
    // seconds each.
    const float from = value ? 0.f : 75.f;
    tweenIDs.Keep(BUFF_ANIM_TWEEN_ID,
                  Tween::Value(Object(), from, 75.f - from, 1.5f,
                               {this, [this](float weight) { skinnedMeshRenderer->SetWeight(kBuffShape, weight); }}));
}

float AnimationControllerBoss::BuffedWeight() const {
    // Partway through a change this lies between 0 and 75.
    return skinnedMeshRenderer ? skinnedMeshRenderer->Weight(kBuffShape) : 0;
}

void AnimationControllerBoss::SetAnimatorLayer(int idx, int weight) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    animator->SetLayerWeight(idx, static_cast<float>(weight));
}

// The face has an animator of its own, yet its setters stop the body's move ease too.
void AnimationControllerBoss::SetBlendShapeEyeClosed(bool value) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    EnemyFace(blendShapeAnim).Set("isEyeClose", value);
}

void AnimationControllerBoss::SetBlendShapeAngry(bool value) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    EnemyFace(blendShapeAnim).Set("isAngry", value);
}

void AnimationControllerBoss::SetBlendShapeTalking(bool value) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    EnemyFace(blendShapeAnim).Set("isTalking", value);
}

void AnimationControllerBoss::SetBlendShapeSleeping(bool value) {
    StopTweens(MOVE_STATE_TWEEN_ID);
    EnemyFace(blendShapeAnim).Set("isSleeping", value);
}

void AnimationControllerBoss::ResetAllBlendShapeStates() {
    StopTweens(MOVE_STATE_TWEEN_ID);
    EnemyFace(blendShapeAnim).ResetAll();
}

float AnimationControllerBoss::GetAnimationDuration(const std::string& animationName) const {
    // An empty name is answered here without asking the animator.
    if (animationName.empty() || !animator) return 0;
    return animator->ClipLength(animationName);
}

}  // namespace pundo
