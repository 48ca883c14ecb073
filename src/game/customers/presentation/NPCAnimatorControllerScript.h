#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Animator;

// Turns what a person is asked to do (stand, sit, walk, be happy, eat) into the parameters of its animators.
class NPCAnimatorControllerScript : public Component {
public:
    static constexpr float BLEND_TREE_TWEEN_DUR = 0.25f;  // seconds

    static void Describe(Type<NPCAnimatorControllerScript>& type);

    // With isRandom the person's own variant is used, or a drawn one. Every Play below ends the person's mood, except
    // those for fishing.
    void PlayIdleStanding(bool isRandom = true, int notRandomAnimType = 0);
    void PlayIdleSitting(bool isRandom, float notRandomAnimType);
    void PlayIdleSitting(bool male);
    void PlayWalking(bool isRandom = true, int notRandomAnimType = 0);
    void PlayRunning(bool isRandom = true, int notRandomAnimType = 0);
    // Stands, walks and runs in variants of its own, drawing none.
    bool KeepsToItsOwnPoses() const { return notRandomStandingIdle && notRandomWalking && notRandomRunning; }
    void PlaySittingObstacle(int animType, bool isTweening);
    void PlayGrafitiAnim();
    void PlaySitEatingAnim(bool value, bool male);
    void PlaySitEatingAnim(bool value, int animIndex);
    void PlayFallAnim(bool value) { HoldPose("isFalling", value); }
    void PlayStuckAnim(bool value) { HoldPose("isStuck", value); }
    void PlayCustomerOnComputerAnim(bool value) { HoldPose("isOnComputer", value); }
    void PlayInteractVendingMachineAnim(bool value) { HoldPose("isInteractingVendingMachine", value); }
    void PlayRidingCoinOperatedMachineAnim(bool value) { HoldPose("isRidingMachine", value); }
    void PlayOnCoinOperatedMachineAnim(bool value) { HoldPose("isOnMachine", value); }
    void PlayConfusedSittingAnim();
    void PlayFallFromHeightAnim();
    // Has no effect: a person who dies falls as a ragdoll.
    void PlayDeadAnim(bool /*isRandom*/ = true, int /*notRandomAnimType*/ = 0) {}

    // Switching one mood on switches the other three off.
    void SetTalking(bool isTalking, bool isRandom = true, int notRandomAnimType = 0);
    void SetHappy(bool isHappy, bool isRandom = true, int notRandomAnimType = 0);
    void SetAngry(bool isAngry, bool isRandom = true, int notRandomAnimType = 0);
    void SetInteracting(bool isInteracting, bool isRandom = true, int notRandomAnimType = 0);
    void SetInteractingSubType(float subtype);
    void ResetAnimToDefaultIdleMoveState();
    void CancelAllTweens();
    float GetAnimationDuration(std::string_view animationName) const;

    void SetBlendShapeEyeClosed(bool value) { SetFace("isEyeClose", value); }
    void SetBlendShapeAngry(bool value) { SetFace("isAngry", value); }
    void SetBlendShapeTalking(bool value) { SetFace("isTalking", value); }
    void SetBlendShapeSleeping(bool value) { SetFace("isSleeping", value); }
    void ResetAllBlendShapeStates();

    void PlayCastRod();
    void PlayCancelFishing();
    void PlayTryCatchFishAnim();
    void PlayFishOnAnim(bool value);
    void PlayCaughFishAnim(bool value);

    Ref<Animator> animController;

private:
    int WakeOrder() const override { return kManagerWakeOrder; }
    void OnCreate() override;

    void Blend(const char* parameter, float to);
    void HoldPose(const char* flag, bool value);
    void SetMood(std::string_view flag, bool on);
    void SetFace(const char* flag, bool value);

    bool notRandomStandingIdle = false;
    int standingIdleAnimType = 0;  // animation variant
    bool notRandomSittingIdle = false;
    int sittingIdleAnimType = 0;  // animation variant
    bool notRandomWalking = false;
    int walkingAnimType = 0;  // animation variant
    bool notRandomRunning = false;
    int runningAnimType = 0;  // animation variant
    Ref<Animator> blendShapeAnimator;
    std::vector<Tween> tweenIDs;
};

}  // namespace pundo
