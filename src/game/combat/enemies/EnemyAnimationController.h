#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace pundo {

class Animator;

// Face bools that both controllers set on an optional second animator.
class EnemyFace {
public:
    explicit EnemyFace(const Ref<Animator>& face) : face(face) {}
    void Set(std::string_view name, bool value) const;
    void ResetAll() const;

private:
    const Ref<Animator>& face;
};

// Turns a thug's states into its animator's parameters, gliding the blend values.
class EnemyAnimationController : public Component {
public:
    static constexpr float BLEND_TREE_TWEEN_DUR = 0.25f;  // seconds

    static void Describe(Type<EnemyAnimationController>& type);

    void SetInDialogue(bool value);
    void PlayIdleAnim(bool combat);
    void PlayMoveAnim(bool combat, bool runing);
    void PlayAttackAnim(bool isHeavyAttack);
    void StopAttackAnim();
    void PlayFlincedAnim();
    void PlayDeadAnim();
    void PlayChargingSkillAnim(bool value, int animType);
    void PlaySkillAnimation(int animType);
    void PlayStunnedAnim(bool value);
    void SetAnimatorLayer(int idx, int weight);
    void SetBlendShapeEyeClosed(bool value);
    void SetBlendShapeAngry(bool value);
    void SetBlendShapeTalking(bool value);
    void SetBlendShapeSleeping(bool value);
    void ResetAllBlendShapeStates();
    void CancelAllTweens();
    // Seconds; 0 for an empty name or a clip that the graph lacks.
    float GetAnimationDuration(const std::string& animationName) const;

    Ref<Animator> Body() const { return animator; }

private:
    void OnCreate() override;
    void Glide(const std::string& parameter, float to);

    Ref<Animator> animator;
    Ref<Animator> blendShapeAnim;
    std::vector<Tween> tweenIDs;
};

}  // namespace pundo
