#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AimJoint;

// Turns a person's head and upper body toward a target: by itself toward a player who comes near, and in cutscenes
// toward whatever they choose.
class NPCRigSystem : public Component {
public:
    static constexpr float DefaultWeight = 1;  // 0 to 1, as are the weights below
    static constexpr float MinWeight = 0;      // 0 to 1

    static void Describe(Type<NPCRigSystem>& type);

    void SetOnlyOneTarget(Ref<SceneObject> target, float defaultWeight = DefaultWeight);
    void AddMoreTarget(Ref<SceneObject> target, float defaultWeight = DefaultWeight);
    void RemoveATarget(Ref<SceneObject> target);

    // Fade the turning in, or with reverse out.
    void RiggingHeadAnimation(bool reverse = false);
    void RiggingBodyAnimation(bool reverse = false);
    void RiggingBodyHeadAnimation(bool reverse = false);
    // At once; a running fade goes on.
    void EnableHeadRigging();
    void DisableHeadRigging();
    void EnableBodyRigging();
    void DisableBodyRigging();

    // True switches the detection off.
    void SetPlayerDetection(bool active) { disablePlayerDetection = active; }
    void PlayerTriggerEnter();
    void PlayerTriggerExit();

    bool disablePlayerDetection = false;

private:
    void OnFirstFrame() override;
    void Fade(Ref<AimJoint> constraint, Tween& tween, float customWeight, bool reverse);
    void FadeForPlayer(bool reverse);

    Ref<AimJoint> headConstraint;
    Ref<AimJoint> bodyConstraint;
    bool onlyHead = false;
    bool onlyBody = false;
    bool useCustomWeight = false;
    float headWeight = DefaultWeight;  // 0 to 1, as is the body's
    float bodyWeight = DefaultWeight;  // 0 to 1
    Tween tweenIDHead;
    Tween tweenIDBody;
};

}  // namespace pundo
