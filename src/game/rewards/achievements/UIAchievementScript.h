#pragma once

#include <vector>

#include "game/framework/pools/PooledComponent.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Text;
class UIAchievementCard;

// The screen on which achievements are seen and claimed. The milestone board shows it as one of its pages.
class UIAchievementScript : public AnimatedScreen {
public:
    static void Describe(Type<UIAchievementScript>& type);

    // Refused during the tutorial.
    void OpenMenu() override;
    void CloseMenu() override;
    // Shows or hides the finished cards.
    void OnEyeClickButton();

private:
    void Initialize();
    void RefreshAllAchievementData();
    void RefreshVisibleAchievement();

    Ref<UIAchievementCard> cardTemplate;
    Ref<SceneObject> spawnParent;
    Ref<SceneObject> eyeOpen;
    Ref<SceneObject> eyeClose;
    Ref<Text> achievementText;

    PooledComponent<UIAchievementCard> cardList;
    bool visibleAll = true;
    bool hasInit = false;
};

}  // namespace pundo
