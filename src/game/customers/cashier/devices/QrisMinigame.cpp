/*
 * Runs a small game in which the player holds a code under a moving scanner until a progress bar
 * fills. StartMinigame scatters the pieces and sets isActive. While that is set, a frame moves the
 * scanner, then the dragged phone, and then measures the distance, so the check uses positions of
 * the same frame. FinishMinigame stops the updates at once but closes the panel and raises
 * OnQrisScanned after a delay.
 */
#include "game/customers/cashier/devices/QrisMinigame.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Slider.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

namespace {

constexpr float kFinishSeconds = 1;
constexpr float kArrivalDistance = 1;  // canvas units

}  // namespace

void QrisMinigame::Describe(Type<QrisMinigame>& type) {
    using Self = QrisMinigame;
    type.Field("cashierSystem", &Self::cashierSystem).Required();
    type.Field("minigamePanel", &Self::minigamePanel).Required();
    type.Field("rectTransform", &Self::rectTransform).Required();
    type.Field("scannerArea", &Self::scannerArea).Required();
    type.Field("moveQR", &Self::moveQR).Required();
    type.Field("qrisCode", &Self::qrisCode).Required();
    type.Field("progressSlider", &Self::progressSlider).Required();
    type.Field("thumbsUpAnim", &Self::thumbsUpAnim).Required();
    type.Field("moveSpeed", &Self::moveSpeed);
    type.Field("threshold", &Self::threshold);
    type.Field("boundaryPadding", &Self::boundaryPadding);
    type.Field("timeToWin", &Self::timeToWin);
}

void QrisMinigame::StartMinigame() {
    minigamePanel->SetActive(true);
    isActive = true;
    isDragging = false;
    SetProgress(0);
    moveQR->SetOffset(RandomPoint());
    scannerArea->SetOffset(RandomPoint());
    targetPos = RandomPoint();
    PlayerScript::Existing()->SetCursor(true);
    PlayerScript::Existing()->SetLook(false);
}

Vec2 QrisMinigame::RandomPoint() const {
    // Offsets are measured from the middle, hence the half size. An area of 400 by 300 with a
    // padding of 50 gives points within 150 to either side and 100 up or down.
    const Vec2 reach = rectTransform->Size() / 2.0f - boundaryPadding;
    return {Random::Real(-reach.x, reach.x), Random::Real(-reach.y, reach.y)};
}

void QrisMinigame::OnFrame() {
    if (!isActive) return;
    MoveScannerRandomly();
    HandleDragging();
    CheckWinCondition();
}

void QrisMinigame::MoveScannerRandomly() {
    const Vec2 position = MoveTowards(scannerArea->Offset(), targetPos, moveSpeed * Time::Delta());
    scannerArea->SetOffset(position);
    // A new target is drawn just before the old one is reached, so the scanner keeps wandering
    // without a stop.
    if (Distance(position, targetPos) < kArrivalDistance) targetPos = RandomPoint();
}

void QrisMinigame::HandleDragging() {
    const Input& input = World<Input>();
    // The press decides: one that begins off the phone does not pick it up when the pointer later
    // passes over it.
    if (input.Pressed(MouseButton::Left)) isDragging = moveQR->ContainsScreenPoint(input.PointerPosition());
    if (input.Released(MouseButton::Left)) isDragging = false;
    if (!isDragging) return;
    // Within the area, so that the code cannot be lost off the screen.
    const Vec2 reach = rectTransform->Size() / 2.0f;
    // When the pointer has no matching point in the area, the phone stays where it was.
    if (const auto point = rectTransform->ScreenToLocal(input.PointerPosition())) {
        moveQR->SetOffset(glm::clamp(*point, -reach, reach));
    }
}

// Measured on the canvas rather than in pixels, so that it is as easy in every window.
void QrisMinigame::CheckWinCondition() {
    const auto inArea = [&](Ref<Rect> rect) { return Vec2(rectTransform->Object()->PointToLocal(rect->Position())); };
    const bool isHeldUnder = isDragging && Distance(inArea(qrisCode), inArea(scannerArea)) < threshold;
    // Progress must be unbroken. With 0.5 seconds needed, a slip after 0.4 starts again from 0.
    SetProgress(isHeldUnder ? currentProgress + Time::Delta() : 0);
    if (currentProgress >= timeToWin) FinishMinigame();
}

void QrisMinigame::SetProgress(float seconds) {
    currentProgress = seconds;
    progressSlider->SetValue(seconds / timeToWin);
    // The bar is hidden while there is no progress to show.
    progressSlider->SetActive(seconds > 0);
}

void QrisMinigame::FinishMinigame() {
    SetProgress(0);
    PlaySFX("Scan QR");
    // Cleared before the delay, so that OnFrame does no more work and the game cannot be won twice
    // while the thumbs-up is showing.
    isActive = isDragging = false;
    cashierSystem->isOnTesting = false;
    ShowThumbsUp(kFinishSeconds);
    // The panel stays up for as long as the thumbs-up, and listeners hear of the scan once it is
    // gone.
    Delay(kFinishSeconds, [this] {
        minigamePanel->SetActive(false);
        PlayerScript::Existing()->SetLook(true);
        OnQrisScanned.Raise();
    });
}

void QrisMinigame::ShowThumbsUp(float duration) {
    thumbsUpAnim->ButtonAnimationOpen();
    Delay(duration, [this] { thumbsUpAnim->ButtonAnimationClose(); });
}

}  // namespace pundo
