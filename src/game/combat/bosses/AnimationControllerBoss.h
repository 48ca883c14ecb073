#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace pundo {

class Animator;
class BlendShapes;

// A running tween under its key.
struct tweenID {
    std::string Id;
    Tween TweenId;
};

// The tweens that an animation controller keeps running, at most one under each key.
struct KeyedTweens {
    // Cancels the first under that key; nothing when there is none.
    void Stop(const std::string& id);
    void Keep(const std::string& id, Tween tween);
    // Eases the animator's "moveSpeed" to the value in 0.35 s, in place of the last such ease.
    void EaseMoveSpeed(Component& owner, const Ref<Animator>& animator, float state);

    std::vector<tweenID> list;
};

// Turns a boss's states into its animator's parameters. At most one tween runs under each key.
class AnimationControllerBoss : public Component {
public:
    static constexpr const char* MOVE_STATE_TWEEN_ID = "movestate";
    static constexpr const char* BUFF_ANIM_TWEEN_ID = "buffanim";
    static constexpr int kBuffShape = 3;  // the blend shape of the buffed body

    static void Describe(Type<AnimationControllerBoss>& type);

    void SetMoveState(float state);
    void SetFlinced();
    void SetAttacking(bool isAttacking, float attackType);
    void SetAttacking(bool isAttacking);
    void SetKicking();
    void SetStunned(bool isStunned);
    void UsePostion();
    void SetChargingSkill(bool value);
    void SetCastingSkill(bool value);
    void PlayDeadAnim();
    void PlayLandingAnim();
    void SetJumpSmashAnim(bool isJumping);
    void SetChargeAnim(bool isCharge);
    void SetBuffedBody(bool value);
    void SetAnimatorLayer(int idx, int weight);
    void SetBlendShapeEyeClosed(bool value);
    void SetBlendShapeAngry(bool value);
    void SetBlendShapeTalking(bool value);
    void SetBlendShapeSleeping(bool value);
    void ResetAllBlendShapeStates();
    void StopTweens(const std::string& id);
    // Seconds; 0 for an empty name or a clip that the graph lacks.
    float GetAnimationDuration(const std::string& animationName) const;

    Ref<Animator> Body() const { return animator; }
    float BuffedWeight() const;

private:
    Ref<Animator> animator;
    Ref<Animator> blendShapeAnim;
    Ref<BlendShapes> skinnedMeshRenderer;
    KeyedTweens tweenIDs;
};

}  // namespace pundo
