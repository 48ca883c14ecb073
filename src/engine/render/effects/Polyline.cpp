/*
 * Draws a line through points as flat quads turned towards the eye, whole or cut into dashes.
 * While enabled, the component is registered with Graphics as a painter. PaintWorld then walks the
 * points pair by pair, cuts each stretch by the dash pattern and passes the parts to PaintPiece,
 * which adds a quad to the draw list.
 */
#include "engine/render/effects/Polyline.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/Stamp.h"

namespace pundo {

namespace {

constexpr float kDashPart = 0.6f;
constexpr float kMostDashes = 500;  // in one piece; beyond that it is drawn unbroken

}  // namespace

void Polyline::Describe(Type<Polyline>& type) {
    type.Field("points", &Polyline::points);
    type.Field("worldSpace", &Polyline::worldSpace);
    type.Field("loop", &Polyline::loop);
    type.Field("width", &Polyline::width);
    type.Field("color", &Polyline::color);
    type.Field("dashesPerMetre", &Polyline::dashesPerMetre);
    type.Field("dashSpeed", &Polyline::dashSpeed);
}

void Polyline::OnEnable() {
    World<Graphics>().AddPainter(*this);
}

void Polyline::OnDisable() {
    World<Graphics>().RemovePainter(*this);
}

void Polyline::PaintWorld(DrawList& list, const Camera& camera) {
    if (points.size() < 2 || !camera.Sees(Object()->Layer())) return;
    auto pointAt = [this](size_t i) {
        const Vec3 point = points[i % points.size()];
        return worldSpace ? point : Object()->PointToWorld(point);
    };
    // The minus makes the phase fall as time runs, so dashes move towards the last point.
    float phase = Repeat(-Time::Now() * dashSpeed * dashesPerMetre, 1);
    // Four points make three pieces, or four in a loop, where the modulus in pointAt leads the
    // last back to point 0.
    for (size_t i = 0; i + (loop ? 0 : 1) < points.size(); ++i) {
        const Vec3 from = pointAt(i), to = pointAt(i + 1);
        const float dashes = Distance(from, to) * dashesPerMetre;
        if (dashes <= 0 || dashes > kMostDashes) {
            PaintPiece(list, camera, from, to);
            continue;
        }
        for (float start = -phase; start < dashes; ++start) {
            PaintPiece(list, camera, Lerp(from, to, start / dashes), Lerp(from, to, (start + kDashPart) / dashes));
        }
        // Carries the pattern round the corner: 2.5 dashes from phase 0 leave 0.5, so the next
        // piece starts its first dash at -0.5.
        phase = Repeat(phase + dashes, 1);
    }
}

void Polyline::PaintPiece(DrawList& list, const Camera& camera, Vec3 from, Vec3 to) const {
    // Never thinner than about a pixel, or a distant line would break up.
    auto side = [&](Vec3 at) {
        const float thinnest = 1 / (camera.ScreenFraction(1, Distance(at, camera.Position())) * 400);
        // At right angles to both the line and the eye's ray, so the ribbon shows its full width.
        return Normalized(Cross(Normalized(to - from), at - camera.Position())) * std::max(width, thinnest) / 2.0f;
    };
    const Rgba8 paint = Premultiplied(color);
    const DrawVertex corners[] = {{from - side(from), {}, paint},
                                  {from + side(from), {}, paint},
                                  {to + side(to), {}, paint},
                                  {to - side(to), {}, paint}};
    list.AddQuad(nullptr, corners);
}

}  // namespace pundo
