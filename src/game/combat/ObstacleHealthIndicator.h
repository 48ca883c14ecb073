#pragma once

#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class UiGroup;

enum class HealthIndicatorType { BarOf7, BarOf5, BarOf3 };

// One bar of the indicator, which glides to each new value.
class ObstacleHealthIndicatorBarType : public Component {
public:
    static constexpr float TWEENING_DUR = 0.25f;  // seconds

    static void Describe(Type<ObstacleHealthIndicatorBarType>& type);

    // Full for a bar that will empty, else empty.
    void SetBarValue(bool isDecreasing);
    void AddBarValue(float value) { GlideBy(Clamp01(value)); }
    void DecreaseBarValue(float value) { GlideBy(-Clamp01(value)); }

private:
    void GlideBy(float change);

    Ref<Image> barFill;
    Tween barTweenID;
    float goal = 0;  // where the running glide ends
};

// Shows above an obstacle how far the player's work on it has come, and closes by itself when that is done.
class ObstacleHealthIndicator : public LookAtCamScript {
public:
    static void Describe(Type<ObstacleHealthIndicator>& type);

    void InitBar();
    void ShowBar(bool instant);
    // Refused from a completion until the next InitBar.
    void HideBar(bool instant);
    void ShowComplete(bool isComplete);
    // Moves the bar by that many steps.
    void UpdateBarVisual(int progress);

private:
    void OnCreate() override;
    void OnFrame() override;
    ObstacleHealthIndicatorBarType& SelectedBar() const;

    HealthIndicatorType indicatorType = HealthIndicatorType::BarOf7;
    float completeFadeOutDelay = 1;  // seconds
    bool isDecreasing = false;
    Ref<ObstacleHealthIndicatorBarType> BarOf7;
    Ref<ObstacleHealthIndicatorBarType> BarOf5;
    Ref<ObstacleHealthIndicatorBarType> BarOf3;
    Ref<AnimationOpenClose> transitionAnimator;
    Ref<UiGroup> canvasGroup;
    Ref<SceneObject> icon;
    Ref<SceneObject> completeIcon;
    float _timer = 0;  // seconds until it closes
    bool _hasCompleteDelay = false;
};

}  // namespace pundo
