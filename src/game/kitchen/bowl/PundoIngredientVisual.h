#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class BuildItem;
class RigidBody;

// One unit of an ingredient as it shows in a bowl. Code brings it above the bowl, and from there it falls.
class PundoIngredientVisual : public Component {
public:
    static void Describe(Type<PundoIngredientVisual>& type);

    void InitializeVisual() { EnablePhysics(false); }
    void EnablePhysics(bool enable);
    void SetAnimationID(std::string id) { AnimationID = std::move(id); }
    void ResetVisual();
    void OnEnterBowl();

    Ref<BuildItem> ingredient;
    bool tweenToPos = false;     // jumps over from its tray
    bool dropFromPoint = false;  // grows above the bowl
    Event<> onEnterBowl;
    std::string AnimationID;  // of its arrival, while that lasts

private:
    void OnCollisionEnter(const Collision&) override { OnEnterBowl(); }

    Ref<RigidBody> visualRigidbody;
};

}  // namespace pundo
