#include "game/quests/map/OnScreenIndicator.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"
#include "game/quests/map/MapStuffSceneInstance.h"
#include "game/ui/hud/ClearOfHud.h"
#include "game/ui/hud/HudParts.h"

namespace pundo {
namespace {

constexpr float kViewMargin = 0.82f;  // the part of the way to the window's edges within which a target is in view
constexpr float kFaded = 0.05f;       // the opacity below which a sign is as good as gone
constexpr float kGap = 3;             // pixels between the pointer and a mark that it stands above

// A sign in the world that the player can read now: in view, and neither faded out nor switched off.
bool IsShown(const WorldCanvas& sign, const Camera& camera) {
    if (!sign.Object()->IsActive() || !sign.IsSeenBy(camera)) return false;
    for (Ref<SceneObject> at = sign.Object(); at; at = at->Parent()) {
        const Ref<UiGroup> group = at->Get<UiGroup>();
        if (group && group->Alpha() < kFaded) return false;
    }
    return true;
}

}  // namespace

void OnScreenIndicator::Describe(Type<OnScreenIndicator>& type) {
    type.Field("pointer", &OnScreenIndicator::pointer).Required();
    type.Field("arrow", &OnScreenIndicator::arrow).Required();
    type.Field("distanceText", &OnScreenIndicator::distanceText).Required();
    type.Field("tinted", &OnScreenIndicator::tinted);
    type.Field("ring", &OnScreenIndicator::ring);
    type.Field("standOff", &OnScreenIndicator::standOff);
    type.Field("hud", &OnScreenIndicator::hud);
    type.Field("keepClearOf", &OnScreenIndicator::keepClearOf);
    type.Field("signsWithin", &OnScreenIndicator::signsWithin);
    type.Field("markWithin", &OnScreenIndicator::markWithin);
    type.Field("givesWayTo", &OnScreenIndicator::givesWayTo);
    type.Field("samePlaceWithin", &OnScreenIndicator::samePlaceWithin);
}

void OnScreenIndicator::SetTargetColor(Color color) {
    targetColor = color;
    for (const auto& graphic : tinted) graphic->SetColor(color);
}

void OnScreenIndicator::OnEnable() {
    pointer->SetActive(true);
}

void OnScreenIndicator::OnDisable() {
    if (pointer) pointer->SetActive(false);
}

void OnScreenIndicator::OnLateFrame() {
    const bool held = MapStuffSceneInstance::IsGuideHeldBack() || GivesWay();
    if (pointer->Object()->IsActiveSelf() == held) pointer->SetActive(!held);
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !pointer->Object()->IsActive()) return;

    const Vec3 target = Target();
    const Vec3 seen = camera->WorldToViewport(target);
    const Vec2 fromCentre = Vec2(seen) * 2.0f - 1.0f;
    const Vec2 halfWindow = pointer->GetCanvas()->Size() / 2.0f;
    Vec2 heading(0, -1);
    Vec2 offset = fromCentre * halfWindow + Vec2(0, standOff);

    // A place whose own mark the player sees is in view, though it lies above the view's margin, as a quest giver's
    // head does from a step away; the pointer on the ring would bid the player look up at what is before them.
    const bool inMargin = seen.z > 0 && std::max(std::abs(fromCentre.x), std::abs(fromCentre.y)) <= kViewMargin;
    const bool byItsMark = !inMargin && seen.z > 0 && IsMarkSeen(target, *camera);
    const bool inView = inMargin || byItsMark;
    if (!inView) {
        const Vec3 local = camera->Object()->DirectionToLocal(target - camera->Position());
        // What lies behind is reached by turning, whatever its height.
        heading = local.z > 0 ? Normalized(Vec2(local)) : Vec2(Sign(local.x), 0);
        offset = heading * ring * halfWindow;
    }

    // Whole units, so that the HUD is not painted anew while the player stands still.
    const Vec2 before = pointer->Offset();
    const std::optional<Vec2> kept = KeptClear(offset, target, inView, byItsMark);
    pointer->SetOffset(kept ? glm::round(*kept) : before);
    if (const Ref<UiGroup> look = pointer->Object()->Get<UiGroup>()) look->SetAlpha(kept ? 1 : 0);
    arrow->SetLocalEuler({0, 0, Round(-Degrees(std::atan2(heading.x, heading.y)))});
    distanceText->SetText(fmt::format("{} m", RoundToInt(FlatDistance(camera->Position(), target))));
}

bool OnScreenIndicator::IsMarkSeen(Vec3 target, const Camera& camera) const {
    const Area window{Vec2(0), camera.PixelSize()};
    return std::ranges::any_of(World<UiSystem>().WorldCanvases(), [&](WorldCanvas* sign) {
        if (!sign->IsMarker() || Distance(sign->Object()->Position(), target) > markWithin || !IsShown(*sign, camera))
            return false;
        const Area painted = PaintedArea(*sign->GetRect());
        return !painted.IsEmpty() && window.Contains(painted);
    });
}

bool OnScreenIndicator::GivesWay() const {
    return givesWayTo && givesWayTo->IsActiveAndEnabled() &&
           Distance(givesWayTo->Target(), Target()) <= samePlaceWithin;
}

std::optional<Vec2> OnScreenIndicator::KeptClear(Vec2 offset, Vec3 target, bool inView, bool byItsMark) {
    pointer->SetOffset(offset);
    const Area shown = pointer->ScreenArea();
    const Ref<Rect> canvas = pointer->Object()->Parent()->Get<Rect>();
    if (shown.IsEmpty() || !canvas) return offset;
    const Area window = canvas->ScreenArea();
    const Vec2 unitsPerPixel = pointer->Size() / shown.Size();

    std::vector<Area> clearOf = hud ? hud->Taken() : std::vector<Area>();
    for (const Ref<Rect>& region : keepClearOf) {
        if (region && region->Object()->IsActive()) clearOf.push_back(region->ScreenArea());
    }
    // What the place itself says (a gauge's "No gas", a table's bowl ready, a quest giver's mark) is what the player
    // came to read.
    std::vector<Area> signs;
    std::vector<Area> marks;  // what the marks over people and things among them paint
    const Ref<Camera> camera = Camera::Main();
    for (const WorldCanvas* sign : World<UiSystem>().WorldCanvases()) {
        if (Distance(sign->Object()->Position(), target) > signsWithin || !IsShown(*sign, *camera)) continue;
        if (const Area part = sign->GetRect()->ScreenArea(); !part.IsEmpty()) signs.push_back(part);
        if (!sign->IsMarker()) continue;
        if (const Area painted = PaintedArea(*sign->GetRect()); !painted.IsEmpty()) marks.push_back(painted);
    }

    // With its distance above.
    Area covered = shown;
    if (const Area words = distanceText->GetRect()->ScreenArea(); !words.IsEmpty())
        covered = {glm::min(covered.min, words.min), glm::max(covered.max, words.max)};
    // Over a place in view it stands above the marks over it, pointing down at them as at the place, rather than
    // between them and the place; where that leaves the window or lies on the HUD, as right beside a quest giver, whose
    // mark then stands high, the marks say it alone.
    if (inView) {
        float lifted = 0;
        for (const Area& mark : marks) {
            if (mark.min.x < covered.max.x && covered.min.x < mark.max.x)
                lifted = std::max(lifted, mark.max.y - covered.min.y + kGap);
        }
        if (lifted > 0) {
            const Area above = covered.Moved({0, lifted});
            const bool onTheHud =
                std::ranges::any_of(clearOf, [&](const Area& part) { return !above.Intersection(part).IsEmpty(); });
            if (onTheHud || !window.Contains(above)) return std::nullopt;
            covered = above;
            offset.y += lifted * unitsPerPixel.y;
        }
        // Over a place seen only by its mark, it would stand above the window's top.
        if (byItsMark && !window.Contains(covered)) return std::nullopt;
    }
    clearOf.insert(clearOf.end(), signs.begin(), signs.end());
    return offset + WayClearOf(covered, clearOf, window) * unitsPerPixel;
}

}  // namespace pundo
