#include "game/quests/map/OnScreenIndicator.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"
#include "game/quests/map/MapStuffSceneInstance.h"
#include "game/ui/hud/ClearOfHud.h"

namespace pundo {
namespace {

constexpr float kViewMargin = 0.82f;  // the part of the way to the window's edges within which a target is in view
constexpr float kFaded = 0.05f;       // the opacity below which a sign is as good as gone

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
    type.Field("keepClearOf", &OnScreenIndicator::keepClearOf);
    type.Field("signsWithin", &OnScreenIndicator::signsWithin);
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

    if (seen.z <= 0 || std::max(std::abs(fromCentre.x), std::abs(fromCentre.y)) > kViewMargin) {
        const Vec3 local = camera->Object()->DirectionToLocal(target - camera->Position());
        // What lies behind is reached by turning, whatever its height.
        heading = local.z > 0 ? Normalized(Vec2(local)) : Vec2(Sign(local.x), 0);
        offset = heading * ring * halfWindow;
    }

    // Whole units, so that the HUD is not painted anew while the player stands still.
    pointer->SetOffset(glm::round(KeptClear(offset, target)));
    arrow->SetLocalEuler({0, 0, Round(-Degrees(std::atan2(heading.x, heading.y)))});
    distanceText->SetText(fmt::format("{} m", RoundToInt(FlatDistance(camera->Position(), target))));
}

bool OnScreenIndicator::GivesWay() const {
    return givesWayTo && givesWayTo->IsActiveAndEnabled() &&
           Distance(givesWayTo->Target(), Target()) <= samePlaceWithin;
}

Vec2 OnScreenIndicator::KeptClear(Vec2 offset, Vec3 target) {
    pointer->SetOffset(offset);
    const Area shown = pointer->ScreenArea();
    const Ref<Rect> hud = pointer->Object()->Parent()->Get<Rect>();
    if (shown.IsEmpty() || !hud) return offset;
    const Area window = hud->ScreenArea();
    const Vec2 unitsPerPixel = pointer->Size() / shown.Size();

    std::vector<Area> clearOf;
    for (const Ref<Rect>& region : keepClearOf) {
        if (region && region->Object()->IsActive()) clearOf.push_back(region->ScreenArea());
    }
    // What the place itself says (a gauge's "No gas", a table's bowl ready) is what the player came to read.
    const Ref<Camera> camera = Camera::Main();
    for (const WorldCanvas* sign : World<UiSystem>().WorldCanvases()) {
        if (Distance(sign->Object()->Position(), target) > signsWithin || !IsShown(*sign, *camera)) continue;
        if (const Area part = sign->GetRect()->ScreenArea(); !part.IsEmpty()) clearOf.push_back(part);
    }

    // With its distance above.
    Area covered = shown;
    if (const Area words = distanceText->GetRect()->ScreenArea(); !words.IsEmpty())
        covered = {glm::min(covered.min, words.min), glm::max(covered.max, words.max)};
    const Vec2 moved = WayClearOf(covered, clearOf, window);
    return offset + moved * unitsPerPixel;
}

}  // namespace pundo
