#pragma once

#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

// A piece of trash. Once collected it is switched off, and when switched on again it lies where it first did.
class TrashBagTargetInteract : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<TrashBagTargetInteract>& type);

    void Interacted(const ToolStroke& stroke) override;
    int GetTrashValue() const { return trashValue; }
    void SetRendererLayer(int layer);

    Event<> OnCleaned;  // listeners added in code hear it once

private:
    void OnCreate() override;
    void OnEnable() override;

    int trashValue = 1;  // how much it fills the bag
    Vec3 _originalPosition{0};
    Quat _originalRotation = kNoRotation;
};

}  // namespace pundo
