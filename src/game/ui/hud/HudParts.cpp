/*
 * Reports where the HUD's parts lie on the screen, either by their rectangles or by what they
 * paint. Both methods share one cache entry per part, matched by index, and keep separate values
 * in it.
 */
#include "game/ui/hud/HudParts.h"

#include "engine/data/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/ui/hud/ClearOfHud.h"

namespace pundo {

void HudParts::Describe(Type<HudParts>& type) {
    type.Field("parts", &HudParts::parts);
}

// As Rect::ScreenArea gives it, with the corners on the canvas kept while the part stays as it was.
std::vector<Area> HudParts::Taken() const {
    // Keeps the entries in line with the parts; those already there hold on to what they know.
    kept.resize(parts.size());
    std::vector<Area> taken;
    for (size_t index = 0; index < parts.size(); ++index) {
        Rect* part = parts[index].Get();
        if (!part || !part->Object()->IsActive()) continue;
        KeptForRect<OnCanvas>& known = kept[index].taken;
        // Only the corners in canvas units are kept. The step to the screen below is taken on each
        // call, as the view may have moved.
        const OnCanvas& onCanvas = known.Get(*part, [part]() -> OnCanvas {
            const Ref<Canvas> canvas = part->GetCanvas();
            if (!canvas) return {};
            const Area local = part->LocalArea();
            const Placement toCanvas = part->CanvasPlacement();
            return {canvas,
                    {toCanvas.Apply(local.At({0, 0})), toCanvas.Apply(local.At({1, 0})),
                     toCanvas.Apply(local.At({1, 1})), toCanvas.Apply(local.At({0, 1}))}};
        });
        // A result without a canvas is not kept, so the next call looks for one again. The
        // reference stays valid, as forgetting clears only the stamp.
        if (!onCanvas.canvas) known.Forget();
        taken.push_back(onCanvas.canvas ? onCanvas.canvas->AroundOnScreen(onCanvas.corners) : Area());
    }
    return taken;
}

// Refills the caller's vector. Parts that paint nothing are left out, so with the second of three
// hidden, the result has two areas and its indices no longer match the parts.
void HudParts::Painted(std::vector<Area>& painted) const {
    kept.resize(parts.size());
    painted.clear();
    for (size_t index = 0; index < parts.size(); ++index) {
        if (!parts[index]) continue;
        if (const Area area = kept[index].painted.Of(*parts[index]); !area.IsEmpty()) painted.push_back(area);
    }
}

}  // namespace pundo
