#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/player/tools/ToolTypeEnum.h"

namespace pundo {

// The part of the HUD that belongs to one hand tool.
struct ToolHUDContainer {
    static void Describe(Type<ToolHUDContainer>& type);

    ToolTypeEnum toolType{};
    Ref<SceneObject> hudPanel;
};

// The HUD's panels of the hand tools, on the GameHud's object: the panel of the tool in hand shows, the others are
// hidden.
class ToolPanels : public Component {
public:
    static void Describe(Type<ToolPanels>& type);
    // Those of the scene's HUD; none without one.
    static Ref<ToolPanels> OfHud();

    Ref<SceneObject> GetToolHUD(ToolTypeEnum toolType) const;
    void DeactivateAllToolHUDs();
    void ActivateToolHUD(ToolTypeEnum toolType);
    // The panel of the tool in that slot of the hotbar, or none.
    void ActivateToolHUD(int hotbarSlot);

private:
    void OnFirstFrame() override;

    std::vector<ToolHUDContainer> toolHUDPanels;
};

}  // namespace pundo
