#include "game/ui/hud/MarkersGiveWay.h"

#include <algorithm>
#include <span>

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/hud/ClearOfHud.h"
#include "game/ui/hud/HudParts.h"

namespace pundo {
namespace {

// A sign goes once a nearer one covers this share of it, and comes back once less than the second is covered, so
// that one at the edge of another does not flicker.
constexpr float kCoveredToGo = 0.2f;
constexpr float kCoveredToReturn = 0.1f;
// Pixels of room by which a sign that went under the HUD must stand clear of it to come back.
constexpr float kHudRoom = 4;

float AreaOf(const Area& area) {
    return area.IsEmpty() ? 0 : area.Size().x * area.Size().y;
}

struct SignSeen {
    WorldCanvas* canvas;
    float distance;
    Area painted;
};

}  // namespace

void MarkersGiveWay::Describe(Type<MarkersGiveWay>& type) {
    type.Field("hud", &MarkersGiveWay::hud).Required();
    type.Field("fadeSeconds", &MarkersGiveWay::fadeSeconds);
}

void MarkersGiveWay::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::vector<Area> covered = hud->Painted();

    std::vector<SignSeen> signs;
    for (WorldCanvas* canvas : World<UiSystem>().WorldCanvases()) {
        if (!canvas->IsMarker()) continue;
        if (!canvas->Object()->IsActive() || !canvas->IsInSightOf(*camera)) {
            canvas->SetOpacity(1);
            continue;
        }
        signs.push_back({canvas, Distance(canvas->Position(), camera->Position()), PaintedArea(*canvas->GetRect())});
    }
    std::ranges::sort(signs, {}, &SignSeen::distance);

    const float step = fadeSeconds > 0 ? Time::RealDelta() / fadeSeconds : 1;
    std::vector<Area> shown;
    std::unordered_map<const WorldCanvas*, Area> painted;
    stillSignFading = false;
    for (const SignSeen& sign : signs) {
        const bool going = sign.canvas->Opacity() < 1;
        const float room = going ? kHudRoom : 0;
        const float share = going ? kCoveredToReturn : kCoveredToGo;
        // One that paints nothing has nothing to hide.
        bool clear = true;
        for (const Area& part : sign.painted.IsEmpty() ? std::span<const Area>() : covered) {
            if (!clear) break;
            clear = sign.painted.Intersection(part.Grown(room)).IsEmpty();
        }
        for (const Area& nearer : sign.painted.IsEmpty() ? std::span<const Area>() : shown) {
            if (!clear) break;
            clear = AreaOf(sign.painted.Intersection(nearer)) < share * AreaOf(sign.painted);
        }
        if (clear) shown.push_back(sign.painted);
        const float opacity = sign.canvas->Opacity();
        sign.canvas->SetOpacity(clear ? std::min(1.f, opacity + step) : std::max(0.f, opacity - step));

        painted.emplace(sign.canvas, sign.painted);
        const auto last = lastPainted.find(sign.canvas);
        const bool still = last != lastPainted.end() && Length(last->second.min - sign.painted.min) < 1 &&
                           Length(last->second.max - sign.painted.max) < 1;
        if (still && sign.canvas->Opacity() > 0 && sign.canvas->Opacity() < 1) stillSignFading = true;
    }
    lastPainted = std::move(painted);
}

}  // namespace pundo
