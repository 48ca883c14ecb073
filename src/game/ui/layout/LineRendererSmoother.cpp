/*
 * Fills a Polyline with points on a curve between two objects, bent upwards by a raised middle
 * point. The points are computed once per call, so the line follows moving objects only if
 * SetSmoothLine is called again.
 */
#include "game/ui/layout/LineRendererSmoother.h"

#include "engine/render/effects/Polyline.h"

namespace pundo {
namespace {

constexpr float kLift = 0.75f;  // metres

}  // namespace

void LineRendererSmoother::Describe(Type<LineRendererSmoother>& type) {
    type.Field("lineRenderer", &LineRendererSmoother::lineRenderer).Required();
    type.Field("midPoint", &LineRendererSmoother::midPoint);
    type.Field("vertexCount", &LineRendererSmoother::vertexCount);
}

void LineRendererSmoother::SetSmoothLine(const SceneObject& partPoint, const SceneObject& tablePoint) {
    const Vec3 start = partPoint.Position();
    const Vec3 end = tablePoint.Position();
    const Vec3 middle = Lerp(start, end, 0.5f) + kUp * kLift;
    if (midPoint) midPoint->SetPosition(middle);

    lineRenderer->points.clear();
    for (int i = 0; i <= vertexCount; ++i) {
        const float t = InverseLerp(0, static_cast<float>(vertexCount), static_cast<float>(i));
        // A quadratic Bézier curve: it starts and ends on the objects but only nears middle, so
        // its centre rises by half of kLift, 0.375 metres.
        lineRenderer->points.push_back(Lerp(Lerp(start, middle, t), Lerp(middle, end, t), t));
    }
}

}  // namespace pundo
