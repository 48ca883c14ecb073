#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// The ready-made look of one dish.
struct VisualContainer {
    static void Describe(Type<VisualContainer>& type);

    std::string visualID;  // the dish's item id
    Ref<SceneObject> visualObject;
};

// Shows a whole dish in a bowl whose ingredients were not laid in one by one.
class GenericMangkukVisual : public Component {
public:
    static void Describe(Type<GenericMangkukVisual>& type);

    // An empty id hides the look.
    void SetVisual(const std::string& dishID);
    bool HasActiveVisual() const { return static_cast<bool>(_currentActiveVisual); }

private:
    std::vector<VisualContainer> visualContainers;
    Ref<SceneObject> _currentActiveVisual;
};

}  // namespace pundo
