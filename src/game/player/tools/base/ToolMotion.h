#pragma once

#include <string>

#include "engine/animation/Animator.h"

namespace pundo {

// The moving half of a tool: a clip of the hands or of its own, whose two events say when it strikes and when it is
// done.
class ToolMotion {
public:
    virtual ~ToolMotion() = default;

    virtual void AnimEventCheckRaycastAndInteract() = 0;
    virtual void AnimEventDoneInteract() = 0;

protected:
    template <class Tool>
    static void DescribeMotion(Type<Tool>& type) {
        type.Field("useHandAnim", &ToolMotion::useHandAnim);
        type.Field("handAnimTriggerName", &ToolMotion::handAnimTriggerName);
        type.Field("handAnimSpeedModifierName", &ToolMotion::handAnimSpeedModifierName);
        type.Field("anim", &ToolMotion::anim);
        type.Field("animSpeedModifier", &ToolMotion::animSpeedModifier);
        type.Field("destroyAfterInteract", &ToolMotion::destroyAfterInteract);
        type.Operation("AnimEventCheckRaycastAndInteract", [](Tool& tool) { tool.AnimEventCheckRaycastAndInteract(); });
        type.Operation("AnimEventDoneInteract", [](Tool& tool) { tool.AnimEventDoneInteract(); });
    }

    void StartMotion(std::string_view ownTrigger = "interact");
    void StartHandMotion() const;
    void EndMotion();
    void UseUp() const;

    bool useHandAnim = false;
    std::string handAnimTriggerName;
    std::string handAnimSpeedModifierName;
    Ref<Animator> anim;
    float animSpeedModifier = 1;  // times the animation's plain speed
    bool destroyAfterInteract = false;
};

}  // namespace pundo
