// Sprinting, slow walking and dashing.
#include "engine/audio/AudioSource.h"
#include "game/framework/input/InputManager.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"

namespace pundo {
namespace {

constexpr float kStickEdge = 0.9f;

// Seconds: a push that lasts longer ends the sprint when it ends.
float SprintDelay(PlayerMovement::sprintType mode) {
    using enum PlayerMovement::sprintType;
    // In the last mode the length of the push decides, at a time scale of 1: let go after 0.3
    // seconds, the sprint stays on; after 0.5, it ends. 999 keeps a Toggle sprint through
    // practically any push.
    return mode == Hold ? 0 : mode == Toggle ? 999 : 0.4f;
}

}  // namespace

void PlayerMovement::DescribeGaits(Type<PlayerMovement>& type) {
    type.Field("allowSprinting", &PlayerMovement::allowSprinting);
    type.Field("jumpCancelsSprint", &PlayerMovement::jumpCancelsSprint);
    type.Field("sprintSpeed", &PlayerMovement::sprintSpeed);
    type.Field("sprintMode", &PlayerMovement::sprintMode);
    type.Field("forwardSprintOnly", &PlayerMovement::forwardSprintOnly);
    type.Field("allowSlowWalking", &PlayerMovement::allowSlowWalking);
    type.Field("slowWalkSpeedMult", &PlayerMovement::slowWalkSpeedMult);
    type.Field("allowDash", &PlayerMovement::allowDash);
    type.Field("dashSpeed", &PlayerMovement::dashSpeed);
    type.Field("dashSpeedCurve", &PlayerMovement::dashSpeedCurve);
    type.Field("dashTime", &PlayerMovement::dashTime);
    type.Field("dashActiveTime", &PlayerMovement::dashActiveTime);
    type.Field("dashCooldown", &PlayerMovement::dashCooldown);
    type.Field("dashSounds", &PlayerMovement::dashSounds);
    type.Field("dashSoundVolume", &PlayerMovement::dashSoundVolume);
}

void PlayerMovement::UpdateSlowWalk() {
    InputAction& button = *inputManager->slowInputAction;
    if (!allowSlowWalking || !button.Held()) return;
    // Uses up the press, so that holding the button does not flip the gait again in every frame.
    button.Reset();
    // Crouched, the press can only turn slow walking off.
    slowWalking = !slowWalking && !crouched;
    if (slowWalking) sprint = false;
}

// sprint is the wish and sprintActive what comes of it. The bans come after the input, so they win
// within the same frame.
void PlayerMovement::UpdateSprint() {
    if (allowSprinting) {
        if (inputY != 0 || (inputX != 0 && !forwardSprintOnly)) {
            FollowSprintPush(Length(inputManager->GetMovementInput()) >= kStickEdge && inputY >= 0.1f);
        } else {
            // A key goes from the edge to nothing in one step, and its next press must count as a new push.
            sprintStartState = false;
            if (!inputManager->sprintInputAction->Held()) sprint = false;
        }
    }
    // These clear the wish itself, so the sprint does not come back when they pass. Crouching only
    // masks it below, and standing up can resume it.
    if (dashActive || (forwardSprintOnly && inputY <= 0) || (jumping && jumpCancelsSprint) || swimming || IsClimbing())
        sprint = false;
    sprintActive = sprint && !crouched && (forwardSprintOnly || moving);
}

// Acts only when the push starts or ends. A start flips the sprint, so a second push can also
// switch it off.
void PlayerMovement::FollowSprintPush(bool pushed) {
    if (std::exchange(sprintStartState, pushed) == pushed) return;
    if (pushed) {
        sprintStart = Time::Now();
        sprint = !sprint;
    } else if (Time::Now() - sprintStart >= SprintDelay(sprintMode) * Time::Scale()) {
        sprint = false;
    }
}

// dashState stays set through the cooldown, which is what keeps a second dash from starting.
void PlayerMovement::TryDash() {
    const bool able = allowDash && !dashState && !movementDisabled && grounded && !swimming && !falling && !jumping;
    if (able && moving && inputManager->dashInputAction->Held()) StartRoutine(Dash());
}

// dashActive marks the early part of the dash and holds off sprinting, dashCurrentForce lasts for
// dashTime, and dashState lasts until the cooldown is over.
Routine PlayerMovement::Dash() {
    dashActive = dashState = true;
    sprint = slowWalking = false;
    // Taken before the first wait, since the player may let go during the dash; DashVelocity falls
    // back on it.
    dashDirection = Normalized(moveDirection);
    co_await EndOfFrame();

    if (!dashSounds.empty()) player->effectsAudioSource->PlayOnce(GameUtils::Random(dashSounds), dashSoundVolume);
    // With a dashTime of 0 the loop is skipped, and nothing is divided by it.
    for (float elapsed = 0; elapsed < dashTime;) {
        dashCurrentForce = dashSpeed * dashSpeedCurve.Evaluate(elapsed / dashTime);
        elapsed += Time::Delta();
        if (elapsed > dashActiveTime) dashActive = false;
        co_await NextFrame();
    }
    dashCurrentForce = 0;
    dashActive = false;
    co_await Seconds(dashCooldown);
    dashState = false;
}

// Speeds up only the level part and puts yVelocity back unchanged. A moveDirection of (3, -2, 0)
// with yVelocity -2, baseSpeed 3 and a force of 10 gives (13, -2, 0).
Vec3 PlayerMovement::DashVelocity(float baseSpeed) const {
    const Vec3 steered = moveDirection - kUp * yVelocity;
    const Vec3 direction = GameUtils::IsZero(steered) ? dashDirection : Normalized(steered);
    return direction * (baseSpeed + dashCurrentForce) + kUp * yVelocity;
}

}  // namespace pundo
