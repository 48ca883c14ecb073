#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Dropdown;

// The developers' cheats panel. A released game has no cheats: the panel removes itself as soon as it is created.
class CheatsUiScript : public Component {
public:
    static void Describe(Type<CheatsUiScript>& type);

    // Lists the random events, once.
    void PopulateEventDropdown();

private:
    void OnCreate() override;

    Ref<SceneObject> cheatsPanel;
    Ref<Dropdown> obstacleDropdown;
    bool hasPopulated = false;
};

}  // namespace pundo
