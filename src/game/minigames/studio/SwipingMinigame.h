#pragma once

#include "game/minigames/studio/Minigame.h"

namespace pundo {

class ClickAndTouchEventHandler;

namespace studio {

// Judges a swipe against a target: one of four ways, or a free angle within a tolerance. A game that uses it fills
// OnSwipe. Angles are degrees counter-clockwise from straight up: up 0, left 90, down 180, right 270.
class SwipingMinigame : public Minigame {
public:
    enum class SwipeDetectionType { FourDirectionSwipe, AllDirectionSwipe };
    enum class SwipeDiraction { Top, Bottom, Left, Right };

    static void Describe(Type<SwipingMinigame>& type);

    void InitializeSwipeControlls();
    void DeactivateSwipeControlls();
    void SwipedUp() { Judged(targetDirection == SwipeDiraction::Top); }
    void SwipedDown() { Judged(targetDirection == SwipeDiraction::Bottom); }
    void SwipedLeft() { Judged(targetDirection == SwipeDiraction::Left); }
    void SwipedRight() { Judged(targetDirection == SwipeDiraction::Right); }
    void Swipe(SwipeDiraction direction) { isCorrectSwipe = direction == targetDirection; }
    void Swipe(float angle);
    void OnStartClick();
    void OnFinishClick();
    // A free swipe between two screen points, as a release judges it.
    void JudgeFreeSwipe(Vec3 start, Vec3 end);
    virtual void OnSwipe() {}

    bool IsCorrectSwipe() const { return isCorrectSwipe; }
    void SetIsCorrectSwipe(bool value) { isCorrectSwipe = value; }
    float LastAngle() const { return angle; }

    SwipeDetectionType swipeType = SwipeDetectionType::FourDirectionSwipe;
    float allDirectionSwipeAngleTolerance = 10;  // degrees
    SwipeDiraction targetDirection = SwipeDiraction::Top;
    float targetAngle = 0;  // degrees

private:
    void Judged(bool correct);

    Ref<ClickAndTouchEventHandler> clickController;
    bool isCorrectSwipe = false;
    Vec3 startPosition{0};
    Vec3 endPosition{0};
    float angle = 0;  // degrees, 0 to 360, from straight up
};

}  // namespace studio
}  // namespace pundo
