#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class InputActionSet;

// Keeps the player's own key bindings in the plain preferences. It sits beside the InputManager.
class RebindSaveLoad : public Component {
public:
    static void Describe(Type<RebindSaveLoad>& type);
    static Ref<RebindSaveLoad> Instance();

    void OnLoadBindings();
    void OnSaveBindings();

    Ref<InputActionSet> actions;
    std::vector<std::string> allBindReferences;  // the actions that may not share a key

private:
    void OnCreate() override;
};

}  // namespace pundo
