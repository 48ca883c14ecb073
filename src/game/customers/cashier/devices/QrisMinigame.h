#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class AnimationOpenClose;
class CashierSystem;
class Rect;
class Slider;

// The QR scanner of a cashier table: the code must be dragged under a wandering frame and held there for a moment.
class QrisMinigame : public Component {
public:
    static void Describe(Type<QrisMinigame>& type);

    void StartMinigame();
    void FinishMinigame();
    bool IsRunning() const { return isActive; }

    Event<> OnQrisScanned;

private:
    void OnFrame() override;
    Vec2 RandomPoint() const;
    void MoveScannerRandomly();
    void HandleDragging();
    void CheckWinCondition();
    void SetProgress(float seconds);
    void ShowThumbsUp(float duration);

    Ref<CashierSystem> cashierSystem;
    Ref<SceneObject> minigamePanel;
    Ref<Rect> rectTransform;  // the play area
    Ref<Rect> scannerArea;
    Ref<Rect> moveQR;  // the phone that is dragged
    Ref<Rect> qrisCode;
    Ref<Slider> progressSlider;
    Ref<AnimationOpenClose> thumbsUpAnim;
    float moveSpeed = 150;       // canvas units a second
    float threshold = 40;        // canvas units
    float boundaryPadding = 50;  // canvas units
    float timeToWin = 0.5f;      // seconds

    float currentProgress = 0;  // seconds
    Vec2 targetPos{0};
    bool isActive = false;
    bool isDragging = false;
};

}  // namespace pundo
