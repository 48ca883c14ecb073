#pragma once

#include <string>
#include <vector>

#include "game/business_day/weather/WeatherType.h"
#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class LanguageText;
class UiGroup;

// What people say about one weather.
struct DialogueContainer {
    static void Describe(Type<DialogueContainer>& type);
    std::string GetRandomDialogue() const;

    WeatherType weather = WeatherType::Normal;
    std::vector<std::string> dialogueStringID;
};

// The speech bubble of someone who is out in the weather.
class WeatherNPCDialogueCanvas : public LookAtCamScript {
public:
    static void Describe(Type<WeatherNPCDialogueCanvas>& type);

    void ShowCanvas(bool instant);
    void HideCanvas(bool instant);

private:
    void OnFirstFrame() override;

    std::vector<DialogueContainer> dialogues;
    Ref<AnimationOpenClose> canvasAnim;
    Ref<LanguageText> dialogueText;
    Ref<UiGroup> canvasGroup;
};

}  // namespace pundo
