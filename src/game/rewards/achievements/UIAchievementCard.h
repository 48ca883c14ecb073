#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class AchievementData;
class Image;
class LanguageText;
class UIAchievementObjective;

// The card of one group of achievements, with a row for each of its goals.
class UIAchievementCard : public Component {
public:
    static void Describe(Type<UIAchievementCard>& type);

    void SetUp(std::vector<Ref<AchievementData>> goals);
    void RefreshCard();
    // With false, the card is put away if it is finished by now; one that is finished later stays.
    void VisibleAchievement(bool showFinished);
    // The last goal decides whether the card is still a secret.
    bool IsRevealed() const;

    Event<> OnClaimedAchievement;

private:
    bool IsFinished() const;

    Ref<Image> icon;
    Ref<LanguageText> titleText;
    Ref<LanguageText> objectiveTitle;
    Ref<UIAchievementObjective> objectiveTemplate;
    Ref<SceneObject> objectivePanelContent;
    Ref<SceneObject> finishPanel;
    std::vector<Color> colorList;  // of the rows' bars; further rows take the last

    std::vector<Ref<AchievementData>> dataList;
    PooledComponent<UIAchievementObjective> objectiveList;
    bool isPutAway = false;
};

}  // namespace pundo
