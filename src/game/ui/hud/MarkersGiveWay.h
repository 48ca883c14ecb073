#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"
#include "game/ui/hud/ClearOfHud.h"

namespace pundo {

class HudParts;
class WorldCanvas;

// The signs over people and things, the world's canvases marked as markers, and the labels of things that give way as
// they do, give way on the screen: one fades out while the HUD covers part of it, and while a nearer one covers much
// of it, as the order bubbles of diners seated one behind another would, and comes back once it is clear.
class MarkersGiveWay : public Component {
public:
    static void Describe(Type<MarkersGiveWay>& type);

    // Whether a sign that stands still on the screen is fading out or back in, as after the view has turned; one
    // that moves, over a diner walking to the till, may cross another again and again.
    bool IsAStillSignFading() const { return stillSignFading; }
    const Ref<HudParts>& Hud() const { return hud; }

private:
    void OnLateFrame() override;

    struct SignSeen {
        WorldCanvas* canvas;
        float distance;  // metres from the camera
        PaintedAreaKept kept;
        Area painted;
        bool still = false;  // where it was on the screen the frame before
    };

    Ref<HudParts> hud;                // of which what is painted is kept clear
    float fadeSeconds = 0.12f;        // real seconds
    std::vector<SignSeen> signs;      // in sight this frame, nearest first
    std::vector<SignSeen> lastSigns;  // those of the frame before
    std::vector<Area> covered;        // what the HUD paints
    std::vector<Area> shown;          // the signs left showing
    bool stillSignFading = false;
};

}  // namespace pundo
