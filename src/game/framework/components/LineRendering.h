#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Polyline;

// Joins a ring of points with dashed lines, one from each point to the next.
class LineRendering : public Component {
public:
    static void Describe(Type<LineRendering>& type);

private:
    void OnFirstFrame() override;

    std::vector<Ref<Polyline>> lineRenderer;
    std::vector<Ref<SceneObject>> transforms;
    float valueOfTiling = 5;  // metres from one dash to the next
};

}  // namespace pundo
