/*
 * Translates calls about an enemy's behaviour into parameters of its animator. Blend values mostly
 * glide through tweens kept in one shared list, which idle, move and attack calls empty first so
 * that an older glide cannot fight the new one. Bools, triggers and layer weights switch at once.
 * The face bools go to a second animator that may be absent.
 */
#include "game/combat/enemies/EnemyAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"

namespace pundo {

void EnemyFace::Set(std::string_view name, bool value) const {
    // The face animator is optional, so without one every face call does nothing.
    if (face) face->SetBool(name, value);
}

void EnemyFace::ResetAll() const {
    for (const char* name : {"isEyeClose", "isAngry", "isTalking", "isSleeping"}) Set(name, false);
}

void EnemyAnimationController::Describe(Type<EnemyAnimationController>& type) {
    using Self = EnemyAnimationController;
    type.Field("animator", &Self::animator).Required();
    type.Field("blendShapeAnim", &Self::blendShapeAnim);
    type.Operation("SetInDialogue", &Self::SetInDialogue);
    type.Operation("PlayIdleAnim", &Self::PlayIdleAnim);
    type.Operation("PlayFlincedAnim", &Self::PlayFlincedAnim);
    type.Operation("PlayDeadAnim", &Self::PlayDeadAnim);
    type.Operation("PlayStunnedAnim", &Self::PlayStunnedAnim);
    type.Operation("ResetAllBlendShapeStates", &Self::ResetAllBlendShapeStates);
}

void EnemyAnimationController::OnCreate() {
    tweenIDs.clear();
}

void EnemyAnimationController::CancelAllTweens() {
    for (const Tween& tween : tweenIDs) tween.Cancel();
    // Handles of tweens that have ended also stay in the list until this point, since nothing else
    // removes them.
    tweenIDs = {};
}

void EnemyAnimationController::Glide(const std::string& parameter, float to) {
    // Starting from the present value lets a new glide carry on from where a cancelled one
    // stopped. The time is fixed, so going from 2 to 0 takes the same 0.25 seconds as going from 1
    // to 0.
    const float from = animator->GetFloat(parameter);
    // The parameter name is captured by value, because the tween goes on setting it after this
    // call has returned.
    tweenIDs.push_back(Tween::Value(Object(), from, to, BLEND_TREE_TWEEN_DUR,
                                    {this, [this, parameter](float value) { animator->SetFloat(parameter, value); }}));
}

void EnemyAnimationController::SetInDialogue(bool value) {
    animator->SetBool("IsInDialogueState", value);
}

void EnemyAnimationController::PlayIdleAnim(bool combat) {
    CancelAllTweens();
    animator->SetBool("isCombat", combat);
    if (combat) return Glide("CombatState", 0);
    Glide("IdleState", 0);
    Glide("IdleType", 0);
}

void EnemyAnimationController::PlayMoveAnim(bool combat, bool runing) {
    CancelAllTweens();
    // Out of combat the value jumps to 1 or 2 without a glide; the cancel above keeps a running
    // glide from overwriting it. In combat runing has no effect.
    if (!combat) return animator->SetFloat("IdleState", runing ? 2.f : 1.f);
    Glide("IdleState", 2);
    Glide("CombatState", 1);
}

void EnemyAnimationController::PlayAttackAnim(bool isHeavyAttack) {
    CancelAllTweens();
    // Layer 1 is raised to full weight for the attack, and StopAttackAnim must be called to lower
    // it again.
    animator->SetLayerWeight(1, 1);
    animator->SetBool("Attack", true);
    Glide("AttackType", isHeavyAttack ? 1.f : 0.f);
}

void EnemyAnimationController::StopAttackAnim() {
    animator->SetLayerWeight(1, 0);
    animator->SetBool("Attack", false);
}

void EnemyAnimationController::PlayFlincedAnim() {
    animator->SetTrigger("Flinched");
}

void EnemyAnimationController::PlayDeadAnim() {
    animator->SetTrigger("Dead");
}

void EnemyAnimationController::PlayChargingSkillAnim(bool value, int animType) {
    animator->SetFloat("ChargeSkillAnimType", static_cast<float>(animType));
    animator->SetBool("isChargingSkill", value);
}

void EnemyAnimationController::PlaySkillAnimation(int animType) {
    // The type is set before the trigger, so the animator already has it when the trigger is
    // handled.
    animator->SetFloat("SkillAnimType", static_cast<float>(animType));
    animator->SetTrigger("CastAbility");
}

void EnemyAnimationController::PlayStunnedAnim(bool value) {
    animator->SetBool("Stunned", value);
}

void EnemyAnimationController::SetAnimatorLayer(int idx, int weight) {
    animator->SetLayerWeight(idx, static_cast<float>(weight));
}

void EnemyAnimationController::SetBlendShapeEyeClosed(bool value) {
    EnemyFace(blendShapeAnim).Set("isEyeClose", value);
}

void EnemyAnimationController::SetBlendShapeAngry(bool value) {
    EnemyFace(blendShapeAnim).Set("isAngry", value);
}

void EnemyAnimationController::SetBlendShapeTalking(bool value) {
    EnemyFace(blendShapeAnim).Set("isTalking", value);
}

void EnemyAnimationController::SetBlendShapeSleeping(bool value) {
    EnemyFace(blendShapeAnim).Set("isSleeping", value);
}

void EnemyAnimationController::ResetAllBlendShapeStates() {
    EnemyFace(blendShapeAnim).ResetAll();
}

float EnemyAnimationController::GetAnimationDuration(const std::string& animationName) const {
    if (animationName.empty() || !animator) return 0;
    return animator->ClipLength(animationName);
}

}  // namespace pundo
