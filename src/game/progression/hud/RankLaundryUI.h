#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class LanguageText;
class Slider;
class Text;

// Shows the rank of the business, and the bar of experience towards the next one.
class RankLaundryUI : public Component {
public:
    static constexpr const char* MAX_TEXT_ID = "maximum";
    static constexpr const char* CHALLENGE_ID = "store-level-challenge-hud";

    static void Describe(Type<RankLaundryUI>& type);

private:
    void OnFirstFrame() override;
    void Initialize();
    void UpdateXPVisual();

    Ref<Text> lvlText;
    bool onlyLevel = false;
    Ref<Slider> expSlider;
    Ref<Text> xpProgressText;
    Ref<LanguageText> maxLevelText;
};

// Shows whether something is unfinished, finished or switched off.
class UIStatusParent : public Component {
public:
    static void Describe(Type<UIStatusParent>& type);

    void SetFinish(bool isFinish);
    void SetDisable(bool isDisable);

private:
    void OnFirstFrame() override { SetFinish(false); }

    Ref<SceneObject> unfinished;
    Ref<SceneObject> finished;
    Ref<SceneObject> disabled;
};

}  // namespace pundo
