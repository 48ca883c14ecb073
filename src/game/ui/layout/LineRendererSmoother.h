#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Polyline;

// Draws a line that arches from one object to another.
class LineRendererSmoother : public Component {
public:
    static void Describe(Type<LineRendererSmoother>& type);

    void SetSmoothLine(const SceneObject& partPoint, const SceneObject& tablePoint);

private:
    Ref<SceneObject> midPoint;  // is moved to where the line is pulled to
    Ref<Polyline> lineRenderer;
    int vertexCount = 12;  // straight pieces
};

}  // namespace pundo
