#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

class Button;
class InteractionButtonScript;
class TriggerEventBaseClass;

// One option that is on show.
struct InteractionButton {
    Ref<Button> interactionButton;
    Ref<TriggerEventBaseClass> triggerEvent;
    Ref<InteractionButtonScript> optionButton;
};

// A list of prompts, one for each trigger, that run their interaction when clicked.
class InteractionButtonManager : public SceneInstance<InteractionButtonManager> {
public:
    static void Describe(Type<InteractionButtonManager>& type);

    // Shows nothing when every button is in use.
    void SetInterationButton(Ref<TriggerEventBaseClass> trigger);
    void RemoveInterationButton(Ref<TriggerEventBaseClass> trigger, bool removeInteractionTrigger, bool useCloseAnim);
    void ResetInteractionButton();

private:
    void OnCreate() override;
    void OnOptionClicked(Ref<TriggerEventBaseClass> trigger);

    std::vector<Ref<Button>> buttonWithSounds;  // each is free while it is switched off
    std::vector<InteractionButton> showInteractButtons;
};

}  // namespace pundo
