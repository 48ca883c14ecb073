#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

class Image;

// A stain on the floor, gone at the first stroke. It looks different each time it is switched on.
class StainTargetInteractBroom : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<StainTargetInteractBroom>& type);

    void Interacted(const ToolStroke& stroke) override;

    Event<> OnCleaned;  // listeners added in code hear it once

private:
    void OnEnable() override;

    Ref<Image> icon;
    std::vector<Sprite> iconsSprites;
};

}  // namespace pundo
