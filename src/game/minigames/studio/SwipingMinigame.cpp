/*
 * Lets a minigame test a swipe against its target and leaves the verdict in isCorrectSwipe.
 * InitializeSwipeControlls subscribes according to swipeType: the four swipe events lead straight
 * to Judged, while a free swipe stores a start point on press and works out its angle on release.
 * Both paths set the verdict before they call OnSwipe, so an override can read it there through
 * IsCorrectSwipe.
 */
#include "game/minigames/studio/SwipingMinigame.h"

#include <cmath>

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "game/framework/pointer/ClickAndTouchEventHandler.h"

namespace pundo::studio {

namespace {

// The shortest signed angle from one to the other, in (-180, 180].
float ShortestAngle(float from, float to) {
    // fmod keeps the sign of its dividend, hence the added turn: from 350 to 10 gives -340, then
    // 20, while from 10 to 350 gives 340, then -20.
    float difference = std::fmod(to - from, 360.0f);
    if (difference < 0) difference += 360;
    return difference > 180 ? difference - 360 : difference;
}

}  // namespace

void SwipingMinigame::Describe(Type<SwipingMinigame>& type) {
    using Self = SwipingMinigame;
    type.Name("StudioSwipingMinigame");
    type.Base<Minigame>();
    type.Field("clickController", &Self::clickController);
    type.Field("swipeType", &Self::swipeType);
    type.Field("allDirectionSwipeAngleTolerance", &Self::allDirectionSwipeAngleTolerance);
    type.Field("targetDirection", &Self::targetDirection);
    type.Field("targetAngle", &Self::targetAngle);
    type.Operation("InitializeSwipeControlls", &Self::InitializeSwipeControlls);
    type.Operation("DeactivateSwipeControlls", &Self::DeactivateSwipeControlls);
}

void SwipingMinigame::InitializeSwipeControlls() {
    if (!clickController) return;
    // The choice is made once, at subscription. A later change of swipeType needs a deactivate and
    // a new initialize before other events are heard.
    if (swipeType == SwipeDetectionType::FourDirectionSwipe) {
        clickController->OnSwipeUp.Add(this, &SwipingMinigame::SwipedUp);
        clickController->OnSwipeDown.Add(this, &SwipingMinigame::SwipedDown);
        clickController->OnSwipeLeft.Add(this, &SwipingMinigame::SwipedLeft);
        clickController->OnSwipeRight.Add(this, &SwipingMinigame::SwipedRight);
    } else {
        clickController->OnClickDown.Add(this, &SwipingMinigame::OnStartClick);
        clickController->OnClickUp.Add(this, &SwipingMinigame::OnFinishClick);
    }
}

void SwipingMinigame::DeactivateSwipeControlls() {
    if (!clickController) return;
    // Clears all six events whatever swipeType says now, so handlers added under an earlier
    // setting go too.
    for (Event<>* event :
         {&clickController->OnSwipeUp, &clickController->OnSwipeDown, &clickController->OnSwipeLeft,
          &clickController->OnSwipeRight, &clickController->OnClickDown, &clickController->OnClickUp}) {
        event->RemoveOwner(this);
    }
}

void SwipingMinigame::Judged(bool correct) {
    isCorrectSwipe = correct;
    OnSwipe();
}

void SwipingMinigame::Swipe(float swipeAngle) {
    // The difference wraps round the circle: with a target of 0 and a tolerance of 10, a swipe at
    // 355 is 5 away and counts as correct.
    isCorrectSwipe = std::abs(ShortestAngle(swipeAngle, targetAngle)) <= allDirectionSwipeAngleTolerance;
}

void SwipingMinigame::OnStartClick() {
    const Vec2 pointer = World<Input>().PointerPosition();
    startPosition = {pointer.x, pointer.y, 0};
}

void SwipingMinigame::OnFinishClick() {
    const Vec2 pointer = World<Input>().PointerPosition();
    JudgeFreeSwipe(startPosition, {pointer.x, pointer.y, 0});
    OnSwipe();
}

void SwipingMinigame::JudgeFreeSwipe(Vec3 start, Vec3 end) {
    startPosition = start;
    endPosition = end;
    Vec3 direction = end - start;
    direction = Length(direction) > 0.00001f ? Normalized(direction) : Vec3(0);
    // atan2 counts counter-clockwise from the right, so 90 comes off to put 0 at the top: left is
    // 180 - 90 = 90, and right is 0 - 90 = -90, which the next line turns into 270.
    angle = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float> - 90;
    if (angle < 0) angle += 360;
    Swipe(angle);
}

}  // namespace pundo::studio
