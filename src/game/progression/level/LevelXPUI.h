#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Slider;
class Text;

// Shows the player's level. All but the level's text are optional.
class LevelXPUI : public Component {
public:
    static void Describe(Type<LevelXPUI>& type);

private:
    void OnFirstFrame() override;
    void Refresh();

    Ref<Text> lvlText;
    Ref<Slider> xpBar;
    Ref<Text> xpProgressText;
    Ref<SceneObject> maxLvel;
};

}  // namespace pundo
