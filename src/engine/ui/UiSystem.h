#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Roster.h"
#include "engine/scene/System.h"
#include "engine/ui/events/FocusNavigator.h"
#include "engine/ui/events/PointerRouter.h"

namespace pundo {

class Canvas;
class GlyphAtlas;
class Lettering;
class TextField;
class WorldCanvas;

// Knows the enabled canvases, and gives them their turns in the frame: events, layout and painting.
class UiSystem : public System, public Painter {
public:
    UiSystem();
    ~UiSystem() override;

    void Join(Canvas& canvas);
    void Leave(Canvas& canvas);
    void ForgetOrder() { orderKnown = false; }
    // From back to front.
    const std::vector<Canvas*>& ScreenCanvases();
    const std::vector<WorldCanvas*>& WorldCanvases() { return worldCanvases.All(); }
    GlyphAtlas& Atlas(bool forWorld);
    // World canvases marked as markers are neither drawn nor pressed while they are hidden.
    void ShowMarkers(bool shown) { markersShown = shown; }
    bool AreMarkersShown() const { return markersShown; }

    void PaintPanels(DrawList& list, const Camera& camera) override;
    void PaintOverlay(DrawList& list, glm::ivec2 screenSize) override;

    Roster<Lettering> letterings;
    PointerRouter pointers;
    FocusNavigator focus;
    Ref<TextField> editedField;

private:
    void Run(Phase phase) override;
    void RouteInput();
    void PaintGamepadPointer(DrawList& list);

    std::vector<Canvas*> screenCanvases;
    Roster<WorldCanvas> worldCanvases;
    bool orderKnown = true;
    bool markersShown = true;
    std::unique_ptr<GlyphAtlas> screenAtlas;
    std::unique_ptr<GlyphAtlas> worldAtlas;
};

}  // namespace pundo
