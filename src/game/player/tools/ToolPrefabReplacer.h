#pragma once

#include "engine/scene/Component.h"
#include "game/player/tools/ToolTypeEnum.h"

namespace pundo {

// Shows the player's current model of a tool as a decoration, in place of a stand-in.
class ToolPrefabReplacer : public Component {
public:
    static void Describe(Type<ToolPrefabReplacer>& type);

private:
    void OnFirstFrame() override;
    void Replace();

    Ref<SceneObject> pos;
    Ref<SceneObject> placeholderInScene;
    ToolTypeEnum toolType{};
};

}  // namespace pundo
