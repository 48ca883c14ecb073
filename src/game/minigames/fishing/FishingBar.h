#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Rect;
class Slider;

// How hard the reel bar is for a fish of one rarity.
struct FishingBarDifficulty {
    static void Describe(Type<FishingBarDifficulty>& type);

    int fishRarity = 0;          // the rarity's number
    float greenZoneArea = 0;     // percent of the bar's width
    float yellowZoneArea = 0;    // percent of the bar's width
    float deadZoneMargin = 0;    // UI units kept free at each end
    float pointerSpeedMult = 1;  // a multiplier of basePointerSpeed
    float goodPoint = 0;         // percent of the meter
    float perfectPoint = 0;      // percent of the meter
    float badPoint = 0;          // percent of the meter, below zero
};

// A zone of the bar about its centre, relative to the bar's.
struct ZoneBounds {
    float center = 0;  // canvas units, as is the half-width
    float extent = 0;  // canvas units
};

// The reel: a pointer sweeps the bar, and each press scores by the zone it stops in, filling or draining the catch
// meter. Every bounce at an end costs a little of the meter.
class FishingBar : public Component {
public:
    enum class PointerPosition { Green, Yellow, Outside };

    static void Describe(Type<FishingBar>& type);

    // Without a setting for the rarity, the setting nearest below it holds (or the first), so that a fish is never
    // left without a bar.
    void InitializeBar(int rarity);
    void StopPointer();
    void ResetPointer();
    void SetBar(const FishingBarDifficulty& setting);
    PointerPosition GetPointerPosition();
    float Meter() const;
    bool IsPointerMoving() const { return pointerMoving; }
    ZoneBounds Yellow() const { return yellowBounds; }
    ZoneBounds Green() const { return greenBounds; }
    float PointerX();
    void SetPointerX(float x);

    std::vector<FishingBarDifficulty> difficulty;

private:
    void OnFrame() override;
    void MovePointer();
    void ChangeMeter(float by);
    const FishingBarDifficulty* SettingFor(int rarity) const;

    Ref<Rect> pointer;
    Ref<Rect> bar;
    Ref<Rect> redZone;
    Ref<Rect> yellowZone;
    Ref<Rect> greenZone;
    Ref<Slider> fishBarFill;
    ZoneBounds yellowBounds;
    ZoneBounds greenBounds;
    float goodPoint = 0;           // percent of the meter
    float perfectPoint = 0;        // percent of the meter
    float badPoint = 0;            // percent of the meter
    float leftLimit = 0;           // canvas units from the bar's centre, as is the right one
    float rightLimit = 0;          // canvas units
    int direction = 1;             // 1 rightwards, -1 leftwards
    float basePointerSpeed = 400;  // UI units a second
    float pointerSpeed = 0;        // canvas units a second
    FishingBarDifficulty currentdiff;
    bool pointerMoving = false;
};

}  // namespace pundo
