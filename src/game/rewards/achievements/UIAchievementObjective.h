#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AchievementData;
class Image;
class Slider;
class Text;
class LanguageText;

// One goal on an achievement card: its bar, and its reward, which becomes a button once the goal is met.
class UIAchievementObjective : public Component {
public:
    static void Describe(Type<UIAchievementObjective>& type);

    void Set(Ref<AchievementData> goal);
    void SetColorSlider(Color color);
    void RefreshObjective();
    // It does not test the progress; only the button's being shown does.
    void OnClaimClickButton();

    Event<> OnClaimAchievement;

private:
    Ref<Slider> progressSlider;
    Ref<Image> sliderFillImage;
    Ref<Text> sliderText;
    Ref<SceneObject> rewardButton;
    Ref<SceneObject> claimedButton;
    Ref<SceneObject> claimButton;
    std::vector<Ref<LanguageText>> textReward;
    Ref<AchievementData> data;
};

}  // namespace pundo
