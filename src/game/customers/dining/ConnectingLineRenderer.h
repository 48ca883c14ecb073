#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Polyline;

// Draws an arch between two points, once or following them.
class ConnectingLineRenderer : public Component {
public:
    static void Describe(Type<ConnectingLineRenderer>& type);

    void DrawConnectingLine(Vec3 start, Vec3 end);
    void StopDrawConnectingLine();
    void DrawConnectingLineContiniously(Ref<SceneObject> startPoint, Ref<SceneObject> endPoint);
    void StopDrawConnectingLineContiniously();

private:
    void OnLateFrame() override;

    Ref<Polyline> connectingLine;
    int segments = 30;      // points on the line
    float curveHeight = 2;  // metres; the arch rises half as far

    Ref<SceneObject> _startPoint, _endPoint;  // while it follows them
};

}  // namespace pundo
