/*
 * Ties the controller's parts together. State outside the component holds the current hub and a
 * count of control blockers, so both can be asked for without a hub at hand. The first frame
 * publishes the hub, raises the init event under blocked control, and then grants control. OnFrame
 * runs the teleport timer, brings a body that is too low back to its last ground, and casts from
 * the camera to hover or interact. Teleport is the way the hub moves the body, as it takes the
 * movement and the camera along.
 */
#include "game/player/controller/Player.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "game/framework/input/InputManager.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/extras/InteractReceiver.h"
#include "game/player/controller/footsteps/PlayerFootsteps.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/controller/view/CameraBobAnims.h"
#include "game/player/controller/view/CameraControl.h"
#include "game/player/controller/view/CameraRootAnimations.h"
#include "game/player/controller/view/SmoothLook.h"

namespace pundo {
namespace {

constexpr float kUnsmoothedAfterTeleport = 1;  // seconds

// What outlasts a hub.
struct ControllerState {
    Ref<Player> instance;
    Event<> onPlayerInited;
    int controlBlockers = 0;
    bool canControl = false;
    bool inited = false;
};

ControllerState& State() {
    return World<ControllerState>();
}

}  // namespace

void Player::Describe(Type<Player>& type) {
    type.Field("controller", &Player::controller).Required();
    type.Field("smoothLook", &Player::smoothLook).Required();
    type.Field("cameraControl", &Player::cameraControl).Required();
    type.Field("cameraBobAnims", &Player::cameraBobAnims).Required();
    type.Field("cameraRootAnimations", &Player::cameraRootAnimations).Required();
    type.Field("footsteps", &Player::footsteps).Required();
    type.Field("playerCamera", &Player::playerCamera).Required();
    type.Field("cameraAnimator", &Player::cameraAnimator).Required();
    type.Field("effectsAudioSource", &Player::effectsAudioSource).Required();
    type.Field("weaponRoot", &Player::weaponRoot).Required();
    type.Field("cameraRoot", &Player::cameraRoot).Required();
    type.Field("audioSources", &Player::audioSources).Required();
    type.Field("rigidbody", &Player::rigidbody).Required();
    type.Field("capsule", &Player::capsule).Required();
    type.Field("interactLayerMask", &Player::interactLayerMask);
    type.Field("interactDistance", &Player::interactDistance);
    type.Field("interactCastRadius", &Player::interactCastRadius);
    type.Field("deadlyHeight", &Player::deadlyHeight);
    type.Field("returnToGroundAltitude", &Player::returnToGroundAltitude);
    type.Operation("Kill", &Player::Kill);
    type.Operation("ReturnToLastGroundPosition", &Player::ReturnToLastGroundPosition);
}

Ref<Player> Player::Instance() {
    return State().instance;
}

bool Player::Inited() {
    return State().inited;
}

Event<>& Player::OnPlayerInited() {
    return State().onPlayerInited;
}

bool Player::CanControl() {
    return State().canControl;
}

void Player::SetControl(bool value, bool force) {
    ControllerState& state = State();
    const int others = force ? 0 : state.controlBlockers;
    // Each block adds one and each release takes one away, never below 0, so two blocks need two
    // releases. With force the old count is dropped: a block leaves 1 and a release leaves 0.
    state.controlBlockers = std::max(others + (value ? -1 : 1), 0);
    state.canControl = state.controlBlockers == 0;
    // The stop below is repeated on each call that leaves control blocked, not just on the change.
    // Without a hub there are no parts to stop.
    if (state.canControl || !state.instance) return;
    state.instance->controller->Stop();
    state.instance->rigidbody->Sleep();
    state.instance->cameraBobAnims->PlayIdleAnim();
}

void Player::Teleport(Vec3 position, std::optional<Quat> rotation) {
    // Goes first, so that the jump itself is not smoothed; OnFrame turns smoothing on again later.
    SetSmoothing(false);
    Object()->SetPosition(position);
    controller->Relocated();
    if (rotation) Rotate(*rotation);
    cameraControl->Snap();
    // Another teleport during the wait starts it afresh, so the unsmoothed time counts from the
    // latest one.
    timerAfterTeleport = 0;
    isCountingAfterTeleport = true;
}

void Player::Rotate(Quat rotation) {
    const Quat facing = AngleAxis(ToEuler(rotation).y, kUp);
    Object()->SetRotation(facing);
    smoothLook->Recentre(facing);
}

void Player::ReturnToLastGroundPosition() {
    const Vec3 last = controller->lastOnGroundPosition;
    // Falls back on the recorded position when navigation finds no point near it.
    const Vec3 ground = Navigation::NearestPoint(last, 3).value_or(last);
    // Teleport places the middle of the capsule, so the ground point has to be raised: a standing
    // camera height of 1.6 puts it 2.1 above.
    Teleport(ground + kUp * (controller->standingCamHeight + 0.5f));
}

void Player::Kill() {
    controller->inputX = controller->inputY = 0;
    rigidbody->SetVelocity(Vec3(0));
    // With force the count becomes exactly 1, so earlier blockers no longer matter and a single
    // release would give control back.
    SetControl(false, true);
}

float Player::Leaning() const {
    // A lean distance of 0 would be a division by zero, and counts as upright. With a distance of
    // 0.5, an amount of -0.25 gives -0.5.
    return controller->leanDistance > 0 ? controller->leanAmt / controller->leanDistance : 0;
}

void Player::OnCreate() {
    createdAt = Time::Now();
}

void Player::OnFirstFrame() {
    // Must be set before SetControl, which reaches the movement, the body and the bob through the
    // instance.
    State().instance = this;
    SetControl(false, true);
    // Listeners run while control is blocked and before this hub reports itself as inited.
    OnPlayerInited().Raise();
    cameraControl->SetEnabled(true);
    controller->allowCrouch = true;
    controller->speedMult = 1;
    audioSources->SetParent(cameraRoot);
    State().inited = true;
    // The force brings the count to 0 even if listeners have added blockers of their own.
    SetControl(true, true);
    // Keeps a heading that the look was given before this frame.
    Teleport(Position(), cameraRoot->Rotation());
}

void Player::OnFrame() {
    // Stands ahead of the returns below, so that smoothing comes back even while control is
    // blocked.
    if (isCountingAfterTeleport) {
        timerAfterTeleport += Time::Delta();
        isCountingAfterTeleport = timerAfterTeleport <= kUnsmoothedAfterTeleport;
        if (!isCountingAfterTeleport) SetSmoothing(true);
    }
    const float height = Position().y;
    // A body that falls past deadlyHeight is left to fall. With deadlyHeight at -100 and
    // returnToGroundAltitude at -50, a fall is caught between the two, but not below -100.
    if ((controller->falling && height < deadlyHeight) || !CanControl()) return;
    if (height < returnToGroundAltitude) ReturnToLastGroundPosition();
    Interactable();
}

void Player::OnDestroy() {
    // The camera root has left the body by then, so it would not go with it.
    Destroy(cameraRoot);
    // A hub that another one has already replaced must not clear the newer one's state.
    if (State().instance != this) return;
    // Listeners do not carry over to the next hub and have to subscribe again.
    OnPlayerInited().RemoveAll();
    State().instance = nullptr;
    State().inited = false;
}

void Player::SetSmoothing(bool on) {
    smoothLook->smooth = on;
    cameraControl->SetSmoothing(on);
}

void Player::Interactable() {
    const Ref<SceneObject> target = FindInteractTarget();
    const Ref<InteractReceiver> receiver = target ? target->Get<InteractReceiver>() : nullptr;
    if (!receiver) return;
    // The frame in which the action is released interacts instead of hovering; the other frames
    // hover.
    if (InputManager::Instance()->interactInputAction->Released())
        receiver->InteractRequest();
    else
        receiver->HoverRequest();
}

// What the view's ray meets, or else what it misses by a hair.
Ref<SceneObject> Player::FindInteractTarget() const {
    const Ray view{playerCamera->Position(), playerCamera->Object()->Forward()};
    const RayHit direct = Physics::Raycast(view, interactDistance, interactLayerMask, Triggers::Ignore);
    // An untagged hit does not end the search, as a small target may lie just beside the ray.
    if (direct && direct.collider->HasTag(InteractReceiver::kTag)) return direct.object;

    const RayHit grazed =
        Physics::SphereCast(view, interactCastRadius, interactDistance, interactLayerMask, Triggers::Ignore);
    if (!grazed) return {};
    // The point on the view's axis level with the graze. A direct hit limits how far it may lie:
    // with the hit at 1.5 metres and the graze level with 2, the centre is at 1.5.
    const Vec3 centre = direct ? GameUtils::GetClosestPointOnLine(grazed.point, view.origin, direct.point)
                               : GameUtils::GetClosestPointOnRay(grazed.point, view.origin, view.direction);
    Ref<SceneObject> nearest;
    float nearestDistance = kInfinity;
    for (const auto& near : Physics::OverlapSphere(centre, interactCastRadius, interactLayerMask, Triggers::Ignore)) {
        // Measured to the collider's surface, so a large target is not put behind a small one for
        // having its middle further off.
        const float distance = Distance(centre, near->ClosestPoint(centre));
        // Untagged colliders never compete, and at equal distances the first one found stays.
        if (!near->HasTag(InteractReceiver::kTag) || distance >= nearestDistance) continue;
        nearest = near->Object();
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace pundo
