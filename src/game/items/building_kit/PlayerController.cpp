/*
 * Moves a physics body with W, A, S and D and looks around with the mouse. Sideways turning
 * rotates the whole object, so walking follows the view, while up and down tilts only the child
 * camera. A selector on the same object is optional; its collapse event is passed to BlockCamera.
 */
#include "game/items/building_kit/PlayerController.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/items/building_kit/ObjectSelector.h"

namespace pundo {
namespace {

constexpr float kMouseUnitsPerPixel = 0.1f;

float KeyAxis(Key negative, Key positive) {
    const Input& input = World<Input>();
    // Holding both keys gives 1 - 1 = 0, so they cancel out.
    return static_cast<float>(input.Held(positive) - input.Held(negative));
}

}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("camAngle", &PlayerController::camAngle);
    type.Field("MoveSpeed", &PlayerController::MoveSpeed);
    type.Field("RotSpeed", &PlayerController::RotSpeed);
}

void PlayerController::OnFirstFrame() {
    cam = GetInChildren<Camera>()->Object();
    if (const auto selector = Get<ObjectSelector>()) selector->OnMenuCollapse.Add(this, &PlayerController::BlockCamera);
}

void PlayerController::OnFrame() {
    Move();
    if (!stopCamRotation) Turn();
}

void PlayerController::Move() {
    const auto body = Get<RigidBody>();
    const Vec3 way = Object()->Forward() * KeyAxis(Key::S, Key::W) + Object()->Right() * KeyAxis(Key::A, Key::D);
    // The body's own vertical speed is kept, or falling would be cancelled on every frame.
    body->SetVelocity(way * MoveSpeed + kUp * body->Velocity().y);
}

void PlayerController::Turn() {
    // At a RotSpeed of 2, 20 pixels give 20 * 0.1 * 2 = 4 degrees. The delta is already the
    // movement of one frame, so no frame time is applied.
    const Vec2 degrees = World<Input>().Value(MouseAxis::Delta) * kMouseUnitsPerPixel * RotSpeed;
    Object()->SetRotation(AngleAxis(degrees.x, kUp) * Object()->Rotation());
    // Brings the angle to the range around zero, so 350 becomes -10 and can be clamped on both
    // sides.
    const float pitch = DeltaAngle(0, cam->Euler().x);
    // A pitch more than one degree past the limit is reset to level instead of clamped; the spare
    // degree allows for rounding at the limit.
    if (std::abs(pitch) > camAngle + 1) return cam->SetRotation(kNoRotation);
    cam->SetEuler({Clamp(pitch - degrees.y, -camAngle, camAngle), cam->Euler().y, 0});
}

}  // namespace pundo
