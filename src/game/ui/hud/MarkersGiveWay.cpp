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

}  // namespace

void MarkersGiveWay::Describe(Type<MarkersGiveWay>& type) {
    type.Field("hud", &MarkersGiveWay::hud).Required();
    type.Field("fadeSeconds", &MarkersGiveWay::fadeSeconds);
}

void MarkersGiveWay::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The lists are kept from frame to frame, so that a frame allocates nothing.
    signs.clear();
    for (WorldCanvas* canvas : World<UiSystem>().WorldCanvases()) {
        if (!canvas->GivesWay()) continue;
        if (!canvas->Object()->IsActive() || !canvas->IsInSightOf(*camera)) {
            canvas->SetOpacity(1);
            continue;
        }
        const auto last = std::ranges::find(lastSigns, canvas, &SignSeen::canvas);
        SignSeen& sign = signs.emplace_back(canvas, Distance(canvas->Position(), camera->Position()),
                                            last != lastSigns.end() ? last->kept : PaintedAreaKept());
        sign.painted = sign.kept.Of(*canvas->GetRect());
        sign.still = last != lastSigns.end() && Length(last->painted.min - sign.painted.min) < 1 &&
                     Length(last->painted.max - sign.painted.max) < 1;
    }
    std::ranges::sort(signs, {}, &SignSeen::distance);

    const float step = fadeSeconds > 0 ? Time::RealDelta() / fadeSeconds : 1;
    // What the HUD paints is only gathered once a sign that paints is in sight.
    bool hudGathered = false;
    shown.clear();
    stillSignFading = false;
    for (const SignSeen& sign : signs) {
        const bool going = sign.canvas->Opacity() < 1;
        const float room = going ? kHudRoom : 0;
        const float share = going ? kCoveredToReturn : kCoveredToGo;
        // One that paints nothing has nothing to hide.
        bool clear = true;
        if (!sign.painted.IsEmpty() && !std::exchange(hudGathered, true)) hud->Painted(covered);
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
        if (sign.still && sign.canvas->Opacity() > 0 && sign.canvas->Opacity() < 1) stillSignFading = true;
    }
    std::swap(signs, lastSigns);
}

}  // namespace pundo
