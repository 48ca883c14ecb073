#include "game/ui/hud/HudParts.h"

#include "engine/data/Type.h"
#include "engine/ui/Rect.h"
#include "game/ui/hud/ClearOfHud.h"

namespace pundo {

void HudParts::Describe(Type<HudParts>& type) {
    type.Field("parts", &HudParts::parts);
}

std::vector<Area> HudParts::Taken() const {
    std::vector<Area> taken;
    for (const Ref<Rect>& part : parts) {
        if (part && part->Object()->IsActive()) taken.push_back(part->ScreenArea());
    }
    return taken;
}

void HudParts::Painted(std::vector<Area>& painted) const {
    painted.clear();
    for (const Ref<Rect>& part : parts) {
        if (!part) continue;
        if (const Area area = PaintedArea(*part); !area.IsEmpty()) painted.push_back(area);
    }
}

}  // namespace pundo
