/*
 * Keeps the wanted view as two angles, rotationX and rotationY, measured from originalRotation,
 * and turns the object toward them late in each frame. Look input, SetRotation and the tweens of
 * LookAt all write those angles, so the limits and the smoothing in OnLateFrame apply to each of
 * them. The sensitivity chosen here comes back through CameraBobAnims, which copies it into
 * sensitivityAmt on its next frame.
 */
#include "game/player/controller/view/SmoothLook.h"

#include "engine/scene/Scenes.h"
#include "game/framework/input/InputManager.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"

namespace pundo {
namespace {

// Degrees above the horizon, from an Euler pitch.
float Elevation(float pitch) {
    // Euler pitch may come as 0 to 360 and is positive downwards: 350 folds to -10, which is 10
    // degrees up.
    return -DeltaAngle(0, pitch);
}

}  // namespace

void SmoothLook::Describe(Type<SmoothLook>& type) {
    type.Field("sensitivityMouse", &SmoothLook::sensitivityMouse);
    type.Field("sensitivityGamepad", &SmoothLook::sensitivityGamepad);
    type.Field("sensitivityGamepadCurve", &SmoothLook::sensitivityGamepadCurve);
    type.Field("verticalSensitivityMultiplier", &SmoothLook::verticalSensitivityMultiplier);
    type.Field("minimumYAngle", &SmoothLook::minimumYAngle);
    type.Field("maximumYAngle", &SmoothLook::maximumYAngle);
    type.Field("maxXAngle", &SmoothLook::maxXAngle);
    type.Field("smoothSpeedMouse", &SmoothLook::smoothSpeedMouse);
    type.Field("smoothSpeedGamepad", &SmoothLook::smoothSpeedGamepad);
    type.Operation("RestoreDefaults", &SmoothLook::RestoreDefaults);
}

void SmoothLook::SetRotation(float x, float y) {
    // The yaw is stored relative to originalRotation: with that facing 90, a y of 100 gives 10.
    rotationX = DeltaAngle(ToEuler(originalRotation).y, y);
    rotationY = Elevation(x);
    // With smoothing on, only the target changes here, and OnLateFrame eases the view to it.
    if (!smooth) Object()->SetRotation(TargetRotation());
}

void SmoothLook::Recentre(Quat rotation) {
    originalRotation = rotation;
    rotationX = rotationY = 0;
    if (!smooth) Object()->SetRotation(rotation);
}

void SmoothLook::LookAt(Vec3 pos, float tweenDur, float startDelay) {
    // An earlier turn must end first, or two sets of tweens would write the same angles. The point
    // is copied, so a moving target is not followed.
    StopLookAtTween();
    lookAtDelayTweenId = Delay(startDelay, [this, pos, tweenDur] { TurnTowards(pos, tweenDur); });
}

void SmoothLook::StopLookAtTween() {
    // The delay is cancelled as well, since it would otherwise start a turn after the stop.
    for (const Tween& tween : {lookAtDelayTweenId, lookAtXTweenId, lookAtYTweenId}) tween.Cancel();
}

void SmoothLook::RestoreDefaults() {
    maxXAngle = defaults.maxXAngle;
    minimumYAngle = defaults.minimumYAngle;
    maximumYAngle = defaults.maximumYAngle;
    sensitivityMouse = defaults.sensitivityMouse;
    sensitivityGamepad = defaults.sensitivityGamepad;
    smoothSpeedMouse = defaults.smoothSpeedMouse;
    smoothSpeedGamepad = defaults.smoothSpeedGamepad;
    // Measuring afresh centres the restored yaw limit on the present view, and picks up the
    // restored sensitivity at once.
    MeasureFromHere();
}

void SmoothLook::OnCreate() {
    // The order must match the members of Settings. They are all floats, so a swapped pair would
    // still compile.
    defaults = {maxXAngle,          minimumYAngle,    maximumYAngle,     sensitivityMouse,
                sensitivityGamepad, smoothSpeedMouse, smoothSpeedGamepad};
    // This has to come before OnFirstFrame, which moves the object out from under the player.
    player = GetInParents<Player>();
}

void SmoothLook::OnFirstFrame() {
    // An object that finds another SmoothLook beside itself gives way and skips the steps below.
    if (Scenes::FindAll<SmoothLook>().size() > 1) return Destroy(Object());
    // As the player's sibling, the view is no longer carried round by the player's own turning.
    Object()->SetParent(player->Object()->Parent());
    MeasureFromHere();
}

void SmoothLook::OnLateFrame() {
    if (!Player::CanControl() || !Player::Inited() || Time::Delta() <= 0) return;

    const bool wasGamepad = std::exchange(isGamepad, InputManager::Instance()->LookIsGamepad());
    currentSensitivity = isGamepad ? sensitivityGamepad : sensitivityMouse;
    const Vec2 turn = ScaledInput();
    rotationX = GameUtils::ClampAngle(rotationX + turn.x, -maxXAngle, maxXAngle);
    rotationY = GameUtils::ClampAngle(rotationY + turn.y, minimumYAngle, maximumYAngle);
    // On the frame of a device change the input is added to the angles, but the view waits for the
    // next frame to follow.
    if (isGamepad != wasGamepad) return;

    // Compounded, so that the view lags by the same time at any frame rate.
    const float speed = Clamp01(isGamepad ? smoothSpeedGamepad : smoothSpeedMouse);
    // With a speed of 0.75, a sixtieth of a second covers 0.75 of the way, and a thirtieth 1 -
    // 0.25 * 0.25 = 0.9375, the same as two sixtieths.
    const float part = smooth ? 1 - std::pow(1 - speed, 60 * Time::Delta()) : 1;
    Object()->SetRotation(Slerp(Object()->Rotation(), TargetRotation(), part));
}

// The view stays as it is. The pitch goes into rotationY, so that later turns are still about the vertical.
void SmoothLook::MeasureFromHere() {
    const Vec3 angles = Object()->Euler();
    originalRotation = AngleAxis(angles.y, kUp);
    rotationX = 0;
    rotationY = Elevation(angles.x);
    sensitivityAmt = currentSensitivity = InputManager::IsGamepad() ? sensitivityGamepad : sensitivityMouse;
}

// Degrees for this frame. A stick gives a rate, the mouse and a swipe a distance.
Vec2 SmoothLook::ScaledInput() const {
    Vec2 input = InputManager::Instance()->GetLookInput();
    if (isGamepad) {
        const auto response = [this](float axis) {
            // A curve value of 0.5 counts as 1, so the curve can speed the stick up but not slow
            // it down.
            return Clamp(sensitivityGamepadCurve.Evaluate(std::abs(axis)), 1, 10);
        };
        input *= Vec2(response(input.x), response(input.y)) * Time::Delta();
    }
    return input * Vec2(1, verticalSensitivityMultiplier) * sensitivityAmt;
}

Quat SmoothLook::TargetRotation() const {
    const float roll = -player->controller->leanPos * player->controller->rotationLeanAmt;
    // rotationY counts upwards and Euler pitch downwards, hence the minus sign.
    return originalRotation * FromEuler(-rotationY, rotationX, roll);
}

void SmoothLook::TurnTowards(Vec3 pos, float seconds) {
    const Quat target = LookRotation(pos - Position());
    // The dot product is the cosine of half the angle between the two, so this skips turns of less
    // than about 0.16 degrees.
    if (glm::dot(target, Object()->Rotation()) > 0.999999f) return;

    const Vec3 angles = ToEuler(target);
    // Takes the short way round: from 170 to a target at -170 the difference is 20, so the tween
    // runs to 190 rather than back through 340 degrees.
    const float yaw = rotationX + DeltaAngle(rotationX, angles.y - ToEuler(originalRotation).y);
    const auto turn = [&](float SmoothLook::*angle, float to) {
        // The tween writes the angle and not the object, so the view moves when OnLateFrame next
        // follows it.
        const auto write = [this, angle](float value) { this->*angle = value; };
        return Tween::Value(Object(), this->*angle, to, seconds, {this, write}).With(Ease::InOutSine);
    };
    lookAtXTweenId = turn(&SmoothLook::rotationX, yaw);
    lookAtYTweenId = turn(&SmoothLook::rotationY, Elevation(angles.x));
}

}  // namespace pundo
