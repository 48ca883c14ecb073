#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Warns when its object's agent appears off the navigation mesh.
class NavMeshAgentDebugger : public Component {
public:
    static void Describe(Type<NavMeshAgentDebugger>& type);

private:
    void OnEnable() override;
};

}  // namespace pundo
