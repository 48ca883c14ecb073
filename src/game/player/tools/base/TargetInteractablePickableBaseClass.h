#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/player/tools/base/InteractablePickableTypeEnum.h"

namespace pundo {

class Outline;

// What a tool tells its target.
struct ToolStroke {
    std::optional<int> amount;  // damage, cooling power and the like
    Ref<SceneObject> source;    // where a blow comes from
};

// Something in the world that tools of one type act on. It stands on the object that has the collider.
class TargetInteractablePickableBaseClass : public Component {
public:
    static void Describe(Type<TargetInteractablePickableBaseClass>& type);

    virtual void Interacted(const ToolStroke& stroke) = 0;
    // A matching tool is aimed at it, or no longer.
    virtual void Hovered() { SetOutline(true); }
    virtual void Unhovered() { SetOutline(false); }
    void SetOutline(bool active);

    InteractablePickableTypeEnum typeEnum = InteractablePickableTypeEnum::None;

protected:
    void OnCreate() override;

    Ref<Outline> outline;
};

}  // namespace pundo
