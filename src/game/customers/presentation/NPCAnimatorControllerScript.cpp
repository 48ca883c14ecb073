/*
 * Writes named parameters to two animators, one for the body and an optional one for the face. A
 * body pose is made of MoveState, IdleType and a variant number; some values are set at once,
 * others glide there through tweens collected in tweenIDs, so that a later call can cancel them.
 * Poses outside fishing clear the mood flags, and switching a mood on clears the other moods
 * first. A mood that should go with a pose must therefore be set after it.
 */
#include "game/customers/presentation/NPCAnimatorControllerScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace pundo {
namespace {

// The reset goes by this list alone: a mood flag missing from it would stay on when another mood
// or a pose begins.
constexpr std::string_view kMoodFlags[] = {"IsTalking", "IsHappy", "IsAngry", "IsInteracting"};

// Values of "MoveState".
constexpr float kStill = 0;
constexpr float kWalking = 0.5f;
constexpr float kRunning = 1;

// Values of "IdleType".
constexpr float kStanding = 0;
constexpr float kSitting = 1;
constexpr float kOnObstacle = 2;
constexpr float kBusy = 3;

// These counts are the upper arguments of the random draws, with 0 as the lower, so they have to
// change together with the animator's variants.
constexpr int kStandingVariants = 4;
constexpr int kRunningVariants = 2;
constexpr int kTalkingVariants = 4;
constexpr int kHappyVariants = 2;
constexpr int kAngryVariants = 2;

}  // namespace

void NPCAnimatorControllerScript::Describe(Type<NPCAnimatorControllerScript>& type) {
    using Self = NPCAnimatorControllerScript;
    type.Field("animController", &Self::animController);
    type.Field("notRandomStandingIdle", &Self::notRandomStandingIdle);
    type.Field("standingIdleAnimType", &Self::standingIdleAnimType);
    type.Field("notRandomSittingIdle", &Self::notRandomSittingIdle);
    type.Field("sittingIdleAnimType", &Self::sittingIdleAnimType);
    type.Field("notRandomWalking", &Self::notRandomWalking);
    type.Field("walkingAnimType", &Self::walkingAnimType);
    type.Field("notRandomRunning", &Self::notRandomRunning);
    type.Field("runningAnimType", &Self::runningAnimType);
    type.Field("blendShapeAnimator", &Self::blendShapeAnimator);
    // Operations that take a variant pass isRandom as false, so the given number is used and the
    // person's own settings are ignored.
    type.Operation("PlayIdleStanding", [](Self& self, int variant) { self.PlayIdleStanding(false, variant); });
    type.Operation("PlayIdleSitting", [](Self& self, float variant) { self.PlayIdleSitting(false, variant); });
    type.Operation("PlayWalking", [](Self& self, int variant) { self.PlayWalking(false, variant); });
    type.Operation("PlayRunning", [](Self& self, int variant) { self.PlayRunning(false, variant); });
    type.Operation("PlaySittingObstacle", [](Self& self, int variant) { self.PlaySittingObstacle(variant, false); });
    // The literal 0 is an int and selects the animIndex overload; false would select the one for
    // male and end up as index 1.
    type.Operation("PlaySitEatingAnim", [](Self& self, bool value) { self.PlaySitEatingAnim(value, 0); });
    type.Operation("PlayGrafitiAnim", &Self::PlayGrafitiAnim);
    type.Operation("PlayFallAnim", &Self::PlayFallAnim);
    type.Operation("PlayStuckAnim", &Self::PlayStuckAnim);
    // Only the switch is passed on, so isRandom keeps its default of true: talking, happy and
    // angry draw a variant, interacting takes 0.
    type.Operation("SetTalking", [](Self& self, bool on) { self.SetTalking(on); });
    type.Operation("SetHappy", [](Self& self, bool on) { self.SetHappy(on); });
    type.Operation("SetAngry", [](Self& self, bool on) { self.SetAngry(on); });
    type.Operation("SetInteracting", [](Self& self, bool on) { self.SetInteracting(on); });
    type.Operation("ResetAnimToDefaultIdleMoveState", &Self::ResetAnimToDefaultIdleMoveState);
    type.Operation("SetBlendShapeEyeClosed", &Self::SetBlendShapeEyeClosed);
    type.Operation("SetBlendShapeAngry", &Self::SetBlendShapeAngry);
    type.Operation("SetBlendShapeTalking", &Self::SetBlendShapeTalking);
    type.Operation("SetBlendShapeSleeping", &Self::SetBlendShapeSleeping);
}

void NPCAnimatorControllerScript::OnCreate() {
    // An animator assigned through the field takes precedence over the lookup.
    if (!animController) animController = Get<Animator>();
}

void NPCAnimatorControllerScript::PlayIdleStanding(bool isRandom, int notRandomAnimType) {
    // A blend toward sitting may still be running and would go on writing MoveState and IdleType
    // over the values set below.
    CancelAllTweens();
    // The caller's number counts only when isRandom is false. Otherwise notRandomStandingIdle
    // decides: with it, a standingIdleAnimType of 2 gives 2 each time; without it, the variant is
    // drawn.
    const int variant = !isRandom               ? notRandomAnimType
                        : notRandomStandingIdle ? standingIdleAnimType
                                                : Random::Int(0, kStandingVariants);
    animController->SetFloat("MoveState", kStill);
    animController->SetFloat("IdleType", kStanding);
    animController->SetInt("IdleAnimTypes", variant);
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::PlayIdleSitting(bool isRandom, float notRandomAnimType) {
    CancelAllTweens();
    // Gliding means in-between values: on the way from standing to sitting, IdleType passes from 0
    // through 0.5 to 1.
    Blend("MoveState", kStill);
    Blend("IdleType", kSitting);
    // Nothing is drawn for sitting: a person without a variant of their own gets 0 even when
    // isRandom is true.
    const float ownVariant = notRandomSittingIdle ? sittingIdleAnimType : 0;
    animController->SetFloat("SitAnimTypes", isRandom ? ownVariant : notRandomAnimType);
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::PlayIdleSitting(bool male) {
    // Passing false for isRandom bypasses the person's own sitting variant.
    PlayIdleSitting(false, male ? 0 : 1);
}

void NPCAnimatorControllerScript::PlayWalking(bool isRandom, int notRandomAnimType) {
    // As with sitting, the fallback for isRandom is variant 0 and not a draw.
    const int ownVariant = notRandomWalking ? walkingAnimType : 0;
    animController->SetFloat("MoveState", kWalking);
    animController->SetInt("WalkAnimTypes", isRandom ? ownVariant : notRandomAnimType);
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::PlayRunning(bool isRandom, int notRandomAnimType) {
    const int variant = !isRandom          ? notRandomAnimType
                        : notRandomRunning ? runningAnimType
                                           : Random::Int(0, kRunningVariants);
    animController->SetFloat("MoveState", kRunning);
    animController->SetInt("RunAnimTypes", variant);
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::PlaySittingObstacle(int animType, bool isTweening) {
    // One table feeds both ways of writing, so the gliding and the immediate pose end on the same
    // three values.
    const std::pair<const char*, float> values[] = {
        {"MoveState", kStill}, {"IdleType", kOnObstacle}, {"IdleSittingObstacle", animType}};
    for (const auto& [parameter, value] : values) {
        if (isTweening) {
            Blend(parameter, value);
        } else {
            animController->SetFloat(parameter, value);
        }
    }
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::PlayGrafitiAnim() {
    animController->SetFloat("MoveState", kStill);
    animController->SetFloat("IdleType", kBusy);
    animController->SetFloat("IdleDoingAction", 0);
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::PlaySitEatingAnim(bool value, bool male) {
    PlaySitEatingAnim(value, male ? 0 : 1);
}

void NPCAnimatorControllerScript::PlaySitEatingAnim(bool value, int animIndex) {
    // The variant is written before the flag, so it is in place when the flag turns on. Ending the
    // pose ignores animIndex and leaves the old variant standing.
    if (value) animController->SetInt("EatingAnimType", animIndex);
    HoldPose("isSitEating", value);
}

void NPCAnimatorControllerScript::PlayConfusedSittingAnim() {
    animController->SetTrigger("ConfusedSitting");
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::PlayFallFromHeightAnim() {
    animController->SetTrigger("FallFromHeight");
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::SetTalking(bool isTalking, bool isRandom, int notRandomAnimType) {
    SetMood("IsTalking", isTalking);
    // Must follow SetMood, which cancels the running tweens when a mood goes on and would take
    // this new blend with them.
    if (isTalking) Blend("TalkingAnimTypes", isRandom ? Random::Int(0, kTalkingVariants) : notRandomAnimType);
}

void NPCAnimatorControllerScript::SetHappy(bool isHappy, bool isRandom, int notRandomAnimType) {
    SetMood("IsHappy", isHappy);
    if (isHappy) Blend("HappyAnimTypes", isRandom ? Random::Int(0, kHappyVariants) : notRandomAnimType);
}

void NPCAnimatorControllerScript::SetAngry(bool isAngry, bool isRandom, int notRandomAnimType) {
    SetMood("IsAngry", isAngry);
    if (isAngry) Blend("AngryAnimTypes", isRandom ? Random::Int(0, kAngryVariants) : notRandomAnimType);
}

void NPCAnimatorControllerScript::SetInteracting(bool isInteracting, bool isRandom, int notRandomAnimType) {
    SetMood("IsInteracting", isInteracting);
    // This variant is an integer parameter, so it is set at once and not blended.
    if (isInteracting) animController->SetInt("InteractingAnimTypes", isRandom ? 0 : notRandomAnimType);
}

void NPCAnimatorControllerScript::SetInteractingSubType(float subtype) {
    animController->SetFloat("InteractingSubType", subtype);
}

// Clears the mood flags and nothing else: MoveState, IdleType, the variants and any running tweens
// are left as they are, which is why pose methods can call it last.
void NPCAnimatorControllerScript::ResetAnimToDefaultIdleMoveState() {
    for (const std::string_view flag : kMoodFlags) animController->SetBool(flag, false);
}

void NPCAnimatorControllerScript::CancelAllTweens() {
    // The exchange leaves tweenIDs empty as the old tweens are cancelled, so the next call does
    // not meet them again.
    for (const Tween& tween : std::exchange(tweenIDs, {})) tween.Cancel();
}

float NPCAnimatorControllerScript::GetAnimationDuration(std::string_view animationName) const {
    return animController->ClipLength(animationName);
}

// Concerns the face animator only; the body's mood flags, such as IsAngry, keep their values.
void NPCAnimatorControllerScript::ResetAllBlendShapeStates() {
    SetBlendShapeEyeClosed(false);
    SetBlendShapeAngry(false);
    SetBlendShapeSleeping(false);
    SetBlendShapeTalking(false);
}

void NPCAnimatorControllerScript::PlayCastRod() {
    // Stops running blends but, like the other fishing calls, leaves the mood flags alone.
    CancelAllTweens();
    animController->SetTrigger("isCastRod");
}

void NPCAnimatorControllerScript::PlayCancelFishing() {
    animController->SetTrigger("isFishingFali");
}

void NPCAnimatorControllerScript::PlayTryCatchFishAnim() {
    animController->SetTrigger("isTryCatchFish");
}

void NPCAnimatorControllerScript::PlayFishOnAnim(bool value) {
    animController->SetBool("isFishOn", value);
}

void NPCAnimatorControllerScript::PlayCaughFishAnim(bool value) {
    animController->SetBool("isFishCaugh", value);
}

void NPCAnimatorControllerScript::Blend(const char* parameter, float to) {
    // The lambda keeps the pointer and not a copy of the text, so a parameter name must outlive
    // the tween. String literals do.
    const auto write = [this, parameter](float value) { animController->SetFloat(parameter, value); };
    // Starting from the parameter's present value avoids a jump when a blend is replaced midway:
    // from 0.5 toward 1 it begins at 0.5.
    tweenIDs.push_back(
        Tween::Value(Object(), animController->GetFloat(parameter), to, BLEND_TREE_TWEEN_DUR, {this, write}));
}

// The mood is cleared whichever value is passed, so letting go of a pose ends the mood too. The
// pose flags are not in kMoodFlags and survive the reset.
void NPCAnimatorControllerScript::HoldPose(const char* flag, bool value) {
    animController->SetBool(flag, value);
    ResetAnimToDefaultIdleMoveState();
}

void NPCAnimatorControllerScript::SetMood(std::string_view flag, bool on) {
    // The reset has to come before the flag is written, or it would clear it again. Switching off
    // touches this flag alone: SetHappy(false) on an angry person leaves IsAngry on.
    if (on) {
        CancelAllTweens();
        ResetAnimToDefaultIdleMoveState();
    }
    animController->SetBool(flag, on);
}

void NPCAnimatorControllerScript::SetFace(const char* flag, bool value) {
    // A person without a face animator simply shows no change.
    if (blendShapeAnimator) blendShapeAnimator->SetBool(flag, value);
}

}  // namespace pundo
