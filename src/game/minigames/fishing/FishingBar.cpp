/*
 * Runs the reel bar: a pointer is moved across it each frame, and a press scores by the zone it
 * stands in. The score and every bounce end up in one number, the value of fishBarFill, which runs
 * from 0 to 1. InitializeBar has to come first, as it sets the limits, the speed and the current
 * setting, and starts the pointer. Each press then scores, places the zones anew and sends the
 * pointer off again. Whether the fish is landed or lost is not settled here; Meter() gives the
 * value to judge by.
 */
#include "game/minigames/fishing/FishingBar.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Slider.h"

namespace pundo {

namespace {

constexpr float kStartMeter = 0.4f;
// From a start of 0.4, forty bounces without a scoring press empty the meter.
constexpr float kBouncePenalty = 0.01f;

}  // namespace

void FishingBarDifficulty::Describe(Type<FishingBarDifficulty>& type) {
    using Self = FishingBarDifficulty;
    type.Field("fishRarity", &Self::fishRarity);
    type.Field("greenZoneArea", &Self::greenZoneArea);
    type.Field("yellowZoneArea", &Self::yellowZoneArea);
    type.Field("deadZoneMargin", &Self::deadZoneMargin);
    type.Field("pointerSpeedMult", &Self::pointerSpeedMult);
    type.Field("goodPoint", &Self::goodPoint);
    type.Field("perfectPoint", &Self::perfectPoint);
    type.Field("badPoint", &Self::badPoint);
}

void FishingBar::Describe(Type<FishingBar>& type) {
    using Self = FishingBar;
    type.Field("pointer", &Self::pointer).Required();
    type.Field("bar", &Self::bar).Required();
    type.Field("redZone", &Self::redZone);
    type.Field("yellowZone", &Self::yellowZone).Required();
    type.Field("greenZone", &Self::greenZone).Required();
    type.Field("fishBarFill", &Self::fishBarFill).Required();
    type.Field("basePointerSpeed", &Self::basePointerSpeed);
    type.Field("difficulty", &Self::difficulty);
    type.Operation("StopPointer", &Self::StopPointer);
}

// With settings for rarities 1, 3 and 5, a rarity of 4 gets the one for 3, and a rarity of 0 gets
// the first in the list. Null comes back only for an empty list.
const FishingBarDifficulty* FishingBar::SettingFor(int rarity) const {
    const FishingBarDifficulty* nearest = nullptr;
    for (const FishingBarDifficulty& setting : difficulty) {
        if (setting.fishRarity == rarity) return &setting;
        if (setting.fishRarity < rarity && (!nearest || setting.fishRarity > nearest->fishRarity)) nearest = &setting;
    }
    if (nearest) return nearest;
    return difficulty.empty() ? nullptr : &difficulty.front();
}

void FishingBar::InitializeBar(int rarity) {
    const float barWidth = bar->Width();
    const float pointerWidth = pointer->Width();
    // The pointer's own width is taken off, so its edges stay on the bar: a bar of 400 and a
    // pointer of 20 give -190 and 190.
    leftLimit = (pointerWidth - barWidth) / 2;
    rightLimit = (barWidth - pointerWidth) / 2;
    SetPointerX(-barWidth / 2);
    fishBarFill->SetValueSilently(kStartMeter);
    const FishingBarDifficulty* setting = SettingFor(rarity);
    // A copy, so later presses need no new lookup. With an empty list the zones get no width and a
    // press changes nothing.
    currentdiff = setting ? *setting : FishingBarDifficulty{};
    SetBar(currentdiff);
    goodPoint = currentdiff.goodPoint;
    perfectPoint = currentdiff.perfectPoint;
    badPoint = currentdiff.badPoint;
    pointerSpeed = basePointerSpeed * currentdiff.pointerSpeedMult;
    pointerMoving = true;
}

// The yellow zone is placed at random between the margins. With a width of 400, yellow at 30
// percent and a margin of 20, yellow is 120 wide, the offset is 0 to 240 and the centre -120 to
// 120, so its edges stay within -180 and 180. If yellow and margins outgrow the bar, the offset is
// 0.
void FishingBar::SetBar(const FishingBarDifficulty& setting) {
    const float width = bar->Width();
    const float yellow = width * setting.yellowZoneArea / 100;
    const float green = width * setting.greenZoneArea / 100;
    const float offset = Random::Real(0, std::max(0.0f, width - yellow - 2 * setting.deadZoneMargin));
    const float center = yellow / 2 + setting.deadZoneMargin - width / 2 + offset;
    yellowZone->SetWidth(yellow);
    greenZone->SetWidth(green);
    yellowZone->SetOffset({center, yellowZone->Offset().y});
    greenZone->SetOffset({center, greenZone->Offset().y});
    yellowBounds = {center, yellow / 2};
    greenBounds = {center, green / 2};
}

float FishingBar::PointerX() {
    return pointer->Offset().x;
}

void FishingBar::SetPointerX(float x) {
    pointer->SetOffset({x, pointer->Offset().y});
}

float FishingBar::Meter() const {
    return fishBarFill->Value();
}

void FishingBar::ChangeMeter(float by) {
    fishBarFill->SetValueSilently(Clamp01(fishBarFill->Value() + by));
}

void FishingBar::OnFrame() {
    if (pointerMoving) MovePointer();
}

void FishingBar::MovePointer() {
    const float next = PointerX() + pointerSpeed * static_cast<float>(direction) * Time::Delta();
    // A step past an end is cut to the limit and the rest of it dropped.
    if (next >= rightLimit) {
        direction = -1;
        ChangeMeter(-kBouncePenalty);
        SetPointerX(rightLimit);
    } else if (next <= leftLimit) {
        direction = 1;
        ChangeMeter(-kBouncePenalty);
        SetPointerX(leftLimit);
    } else {
        SetPointerX(next);
    }
}

FishingBar::PointerPosition FishingBar::GetPointerPosition() {
    const float x = PointerX();
    const auto inside = [x](ZoneBounds zone) {
        return zone.center - zone.extent <= x && x <= zone.center + zone.extent;
    };
    // Green shares its centre with yellow, so it must be tested first or a hit inside both would
    // score as yellow.
    if (inside(greenBounds)) return PointerPosition::Green;
    if (inside(yellowBounds)) return PointerPosition::Yellow;
    return PointerPosition::Outside;
}

void FishingBar::StopPointer() {
    pointerMoving = false;
    switch (GetPointerPosition()) {
        // The points are percent and the meter a fraction: 15 adds 0.15. A negative badPoint
        // drains it by the same sum.
        case PointerPosition::Green: ChangeMeter(perfectPoint / 100); break;
        case PointerPosition::Yellow: ChangeMeter(goodPoint / 100); break;
        case PointerPosition::Outside: ChangeMeter(badPoint / 100); break;
    }
    ResetPointer();
}

void FishingBar::ResetPointer() {
    SetBar(currentdiff);
    SetPointerX(-bar->Width() / 2);
    pointerMoving = true;
}

}  // namespace pundo
