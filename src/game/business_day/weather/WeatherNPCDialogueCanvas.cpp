/*
 * Gives a speech bubble a line that suits the weather, and shows or hides it. The line is picked
 * on the first frame and is not picked again when the weather changes. ShowCanvas and HideCanvas
 * affect only how the bubble is seen, not what it says.
 */
#include "game/business_day/weather/WeatherNPCDialogueCanvas.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/ui/UiGroup.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void DialogueContainer::Describe(Type<DialogueContainer>& type) {
    type.Field("weather", &DialogueContainer::weather);
    type.Field("dialogueStringID", &DialogueContainer::dialogueStringID).Names("text");
}

std::string DialogueContainer::GetRandomDialogue() const {
    // The result is the ID of a localized string, not the words to show, so it belongs in
    // SetStringID.
    return Random::Pick(dialogueStringID);
}

void WeatherNPCDialogueCanvas::Describe(Type<WeatherNPCDialogueCanvas>& type) {
    using Self = WeatherNPCDialogueCanvas;
    type.Base<LookAtCamScript>();
    type.Field("dialogues", &Self::dialogues);
    type.Field("canvasAnim", &Self::canvasAnim).Required();
    type.Field("dialogueText", &Self::dialogueText).Required();
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Operation("ShowCanvas", &Self::ShowCanvas);
    type.Operation("HideCanvas", &Self::HideCanvas);
}

void WeatherNPCDialogueCanvas::OnFirstFrame() {
    LookAtCamScript::OnFirstFrame();
    // Without an entry for the present weather, the text stays as it was set up.
    if (const auto* lines = FindBy(dialogues, &DialogueContainer::weather, WeatherSystem::Now())) {
        dialogueText->SetStringID(lines->GetRandomDialogue());
    }
}

void WeatherNPCDialogueCanvas::ShowCanvas(bool instant) {
    // The instant way sets the opacity itself and plays no animation.
    instant ? canvasGroup->SetAlpha(1) : canvasAnim->AnimationOpen();
}

void WeatherNPCDialogueCanvas::HideCanvas(bool instant) {
    instant ? canvasGroup->SetAlpha(0) : canvasAnim->AnimationClose();
}

}  // namespace pundo
