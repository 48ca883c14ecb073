#pragma once

#include "game/player/tools/ToolTypeEnum.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

// A target that passes the stroke's amount on, and may ask for a good enough tool first.
class GuntingInteractable : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<GuntingInteractable>& type);

    void Interacted(const ToolStroke& stroke) override;

    Event<int> OnInteract;

private:
    bool useMinLevel = false;
    ToolTypeEnum minLevelToolType = ToolTypeEnum::Gunting;
    int minToolLevelToInteract = 0;  // a tier, from 0
};

}  // namespace pundo
