/*
 * Fills a polyline with points along a quadratic Bezier curve. A single call draws a fixed arch;
 * the continuous variant only stores two objects, and the late frame callback redraws between
 * their current positions until they are cleared.
 */
#include "game/customers/dining/ConnectingLineRenderer.h"

#include "engine/render/effects/Polyline.h"

namespace pundo {

void ConnectingLineRenderer::Describe(Type<ConnectingLineRenderer>& type) {
    type.Field("connectingLine", &ConnectingLineRenderer::connectingLine).Required();
    type.Field("segments", &ConnectingLineRenderer::segments);
    type.Field("curveHeight", &ConnectingLineRenderer::curveHeight);
}

void ConnectingLineRenderer::DrawConnectingLine(Vec3 start, Vec3 end) {
    // Lifting the control point by 2 raises the middle of the curve by 1, since its weight at t =
    // 0.5 is one half.
    const Vec3 control = (start + end) / 2.0f + kUp * curveHeight;
    connectingLine->points.clear();
    for (int i = 0; i < segments; ++i) {
        // Dividing by segments - 1 makes the last point land on the end: with 30 points, i = 29
        // gives t = 1.
        const float t = static_cast<float>(i) / static_cast<float>(segments - 1);
        connectingLine->points.push_back((1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end);
    }
}

void ConnectingLineRenderer::StopDrawConnectingLine() {
    connectingLine->points.clear();
}

void ConnectingLineRenderer::DrawConnectingLineContiniously(Ref<SceneObject> startPoint, Ref<SceneObject> endPoint) {
    _startPoint = startPoint;
    _endPoint = endPoint;
}

void ConnectingLineRenderer::StopDrawConnectingLineContiniously() {
    _startPoint = _endPoint = nullptr;
    StopDrawConnectingLine();
}

void ConnectingLineRenderer::OnLateFrame() {
    if (_startPoint && _endPoint) DrawConnectingLine(_startPoint->Position(), _endPoint->Position());
}

}  // namespace pundo
