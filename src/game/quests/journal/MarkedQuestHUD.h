#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class Image;
class LanguageText;
class Slider;
class Text;

// The HUD's panel for a tracked step: its chain, what it asks for and how far it has come.
class MarkedQuestHUD : public Component {
public:
    static void Describe(Type<MarkedQuestHUD>& type);

    // A claimed step shows as finished if it ends its chain, and otherwise changes nothing.
    void SetQuestDisplay(const std::string& questID);

private:
    void RefreshDisplay(bool onlyRefreshProgress);
    void SetQuestFinish();
    void AddProgressListener(const std::string& questID);
    void ShowIcons(const std::vector<Sprite>& icons);

    Ref<LanguageText> questName;
    Ref<LanguageText> questDescription;
    std::vector<Ref<SceneObject>> objectiveBGImages;
    std::vector<Ref<Image>> objectiveImages;
    Ref<SceneObject> progressPanel;
    Ref<Slider> progressSlider;
    Ref<Text> questProgress;
    Ref<SceneObject> checkList;
    std::string _questID;
};

}  // namespace pundo
