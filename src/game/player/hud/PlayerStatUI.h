#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Slider;
class Text;

// Shows the player's level, and the experience gathered towards the next.
class LevelPlayerUI : public Component {
public:
    static void Describe(Type<LevelPlayerUI>& type);

protected:
    // Once the game has loaded.
    virtual void Initialize();

private:
    void OnFirstFrame() override;
    void UpdateXPVisual();

    Ref<Text> lvlText;
    bool onlyLevel = false;
    Ref<Slider> expSlider;
    Ref<Text> xpProgressText;
    Ref<SceneObject> maxLevelText;
};

// The level display, with the player's health beside it.
class PlayerStatUI : public LevelPlayerUI {
public:
    static void Describe(Type<PlayerStatUI>& type);

private:
    void Initialize() override;
    void UpdateHPVisual();

    Ref<Slider> healtPointSlide;
    Ref<Text> healthText;
};

}  // namespace pundo
