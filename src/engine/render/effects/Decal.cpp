/*
 * Paints flat effects from stamps: a picture on a surface, a soft shadow on the ground and a glow
 * that faces the camera. Each component registers with the world's Graphics while it is enabled.
 * PaintWorld then works out a centre and two half-axes for the given camera, leaves early when
 * nothing would show, and hands one quad to the StampSheet.
 */
#include "engine/render/effects/Decal.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"

namespace pundo {

namespace {

constexpr float kLift = 0.012f;     // metres off the surface
constexpr float kShadowReach = 45;  // metres from the camera

// `size` is the edge of a cube around the centre. Callers pass twice the length of the summed
// half-axes, the quad's diagonal: a 1 by 1 metre quad asks for 1.41 metres, which holds it however
// it is turned.
bool InView(const Component& component, const Camera& camera, Vec3 centre, float size) {
    return camera.Sees(component.Object()->Layer()) && camera.Sees(Bounds::Around(centre, Vec3(size)));
}

}  // namespace

void Decal::Describe(Type<Decal>& type) {
    type.Field("size", &Decal::size);
    type.Field("color", &Decal::color);
    type.Field("stamp", &Decal::stamp);
    type.Field("picture", &Decal::picture);
    type.Field("upright", &Decal::upright);
}

void Decal::OnEnable() {
    World<Graphics>().surfacePainters.Add(*this);
}

void Decal::OnDisable() {
    World<Graphics>().surfacePainters.Remove(*this);
}

void Decal::PaintWorld(DrawList& list, const Camera& camera) {
    // The axes keep the object's scale, so a scaled object has a scaled decal.
    const glm::mat3 axes(Object()->WorldMatrix());
    // The sign makes Cross(up, right) point off the surface both ways: z cross x gives the
    // object's y when flat, and y cross -x gives its z when upright.
    const Vec3 right = axes[0] * (upright ? -size.x : size.x) / 2.0f;
    const Vec3 up = axes[upright ? 1 : 2] * size.y / 2.0f;
    if (!InView(*this, camera, Position(), 2 * Length(right + up))) return;
    // An upright decal stands off by only a quarter of the lift, 3 millimetres.
    const Vec3 centre = Position() + Normalized(Cross(up, right)) * (upright ? kLift / 4 : kLift);
    World<StampSheet>().Draw(list, stamp, picture.texture, centre, right, up, Premultiplied(color), {.lit = true});
}

void GroundShadow::Describe(Type<GroundShadow>& type) {
    type.Field("size", &GroundShadow::size);
    type.Field("offset", &GroundShadow::offset);
    type.Field("darkness", &GroundShadow::darkness);
    type.Field("square", &GroundShadow::square);
}

void GroundShadow::OnEnable() {
    World<Graphics>().surfacePainters.Add(*this);
}

void GroundShadow::OnDisable() {
    World<Graphics>().surfacePainters.Remove(*this);
}

// Measures in the object's own space, so its turn and scale do not count twice when PaintWorld
// applies them. Models 1 by 2 metres on the ground give a shadow of 1.4 by 2.75 metres. The centre
// is added to `offset`, so this must run only once; the size it sets is what stops PaintWorld from
// calling it again.
void GroundShadow::FitToModels() {
    const Mat4 toLocal = glm::inverse(Object()->WorldMatrix());
    Bounds bounds;
    for (const Model* model : Model::InTree(*Object())) {
        bounds.Include(model->LocalBounds().Transformed(toLocal * model->Object()->WorldMatrix()));
    }
    size = Vec2(bounds.Size().x, bounds.Size().z) * 1.35f + 0.05f;
    offset += Flat(bounds.Center());
}

void GroundShadow::PaintWorld(DrawList& list, const Camera& camera) {
    // Falls from 1 at 31.5 metres to 0 at 45, so it is a half at 38.25.
    const float near = 1 - InverseLerp(0.7f * kShadowReach, kShadowReach, Distance(Position(), camera.Position()));
    // The last factor drops from 1 to 0 as the object tips from about 11 to 37 degrees.
    const float strength = darkness * near * InverseLerp(0.8f, 0.98f, Object()->Up().y);
    if (strength <= 0) return;
    // The models are measured only once the shadow would show, which spares the work for distant
    // objects.
    if (size == Vec2(0)) FitToModels();
    const glm::mat3 axes(Object()->WorldMatrix());
    const Vec3 right = Flat(axes[0]) * size.x / 2.0f, ahead = Flat(axes[2]) * size.y / 2.0f;
    const Vec3 centre = Object()->PointToWorld(offset) + kUp * kLift;
    if (!InView(*this, camera, centre, 2 * Length(right + ahead))) return;
    World<StampSheet>().Draw(list, square ? Stamp::SquareShade : Stamp::Shade, nullptr, centre, right, ahead,
                             Premultiplied({0.08f, 0.05f, 0.12f, strength}), {});
}

void Halo::Describe(Type<Halo>& type) {
    type.Field("size", &Halo::size);
    type.Field("color", &Halo::color);
    type.Field("pool", &Halo::pool);
    type.Field("byDay", &Halo::byDay);
}

void Halo::OnEnable() {
    World<Graphics>().halos.Add(*this);
    World<Graphics>().AddPainter(*this);
}

void Halo::OnDisable() {
    World<Graphics>().halos.Remove(*this);
    World<Graphics>().RemovePainter(*this);
}

void Halo::PaintWorld(DrawList& list, const Camera& camera) {
    // By day the colour's alpha counts in full; otherwise the night glow scales it, and at zero
    // the halo is skipped.
    const float strength = color.a * (byDay ? 1 : World<Graphics>().CurrentAtmosphere().NightGlow());
    if (strength <= 0 || size <= 0 || !InView(*this, camera, Position(), size)) return;
    // Drawn a little nearer, so that the lamp's own body does not cut it.
    const Vec3 centre = MoveTowards(Position(), camera.Position(), size / 5);
    // The camera's own axes keep the quad parallel to the picture.
    World<StampSheet>().Draw(list, Stamp::Glow, nullptr, centre, camera.Object()->Right() * size / 2.0f,
                             camera.Object()->Up() * size / 2.0f, Premultiplied(color.WithAlpha(strength), 1), {});
}

}  // namespace pundo
