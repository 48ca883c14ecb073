/*
 * Hands out a fixed set of buttons to the triggers on offer and runs a trigger when its button is
 * clicked. SetInterationButton takes a free button and records it in showInteractButtons;
 * RemoveInterationButton and ResetInteractionButton drop the record and put the button away.
 * Whether a button is free is read from its active state and not from that list.
 */
#include "game/items/interaction/InteractionButtonManager.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameManager.h"
#include "game/items/interaction/InteractionButtonScript.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/player/PlayerScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void InteractionButtonManager::Describe(Type<InteractionButtonManager>& type) {
    using Self = InteractionButtonManager;
    type.Field("buttonWithSounds", &Self::buttonWithSounds);
    type.Operation("SetInterationButton", &Self::SetInterationButton);
    type.Operation("ResetInteractionButton", &Self::ResetInteractionButton);
}

// Buttons start switched off, because an active one would count as taken.
void InteractionButtonManager::OnCreate() {
    SceneInstance::OnCreate();
    for (const Ref<Button>& button : buttonWithSounds) button->SetActive(false);
}

void InteractionButtonManager::SetInterationButton(Ref<TriggerEventBaseClass> trigger) {
    const Ref<Button>* free = FindIf(buttonWithSounds, [](auto& button) { return !button->Object()->IsActive(); });
    if (!free) return;
    const Ref<Button> button = *free;
    // A button put away by ResetInteractionButton still has its old click handler, which would run
    // the previous trigger as well.
    button->onClick.RemoveAll();
    button->onClick.Add(this, [this, trigger] { OnOptionClicked(trigger); });

    const auto option = button->Get<InteractionButtonScript>();
    option->ShowTrigger(*trigger);
    option->Open();
    option->SetSelected(true);
    showInteractButtons.push_back({button, trigger, option});
}

// Unlike the ray, this does not test the business rank.
void InteractionButtonManager::OnOptionClicked(Ref<TriggerEventBaseClass> trigger) {
    const auto player = PlayerScript::Instance();
    // During the cooldown, or while the hands cannot act, a click does nothing and gives no
    // notice.
    if (player->playerInteractScript->interactOnCooldown || !player->CanHandsAct()) return;
    if (GameManager::Instance()->isPremanWild) return Refuse("interaction-can-not-do-that", {.silent = true});

    if (trigger->IsLevelRequirementMet()) {
        trigger->Execute();
    } else {
        Refuse("interaction-level-not-reached",
               {.substituteText = {{"{{pop-level}}", trigger->levelRequirement}}, .silent = true});
    }
    // The prompt goes even when the level was too low. It is switched off without the closing
    // animation, so its button is free again at once.
    if (trigger->clearInteractionOnInteract) RemoveInterationButton(trigger, true, false);
    // The cooldown starts after a refusal for level too, but not after the early returns above.
    player->playerInteractScript->interactOnCooldown = true;
}

void InteractionButtonManager::RemoveInterationButton(Ref<TriggerEventBaseClass> trigger, bool removeInteractionTrigger,
                                                      bool useCloseAnim) {
    // Prompts are found by their trigger; one that has no prompt is ignored, and the player's
    // interaction is then not cleared either.
    const auto shown = std::ranges::find(showInteractButtons, trigger, &InteractionButton::triggerEvent);
    if (shown == showInteractButtons.end()) return;
    // Copied first, because erasing the entry invalidates the iterator.
    const InteractionButton removed = *shown;
    showInteractButtons.erase(shown);

    removed.optionButton->SetSelected(false);
    removed.interactionButton->onClick.RemoveAll();
    // A button that plays its closing animation stays active meanwhile, so it cannot be handed out
    // until that ends.
    useCloseAnim ? removed.optionButton->Close() : removed.optionButton->SetActive(false);
    if (removeInteractionTrigger) PlayerScript::Instance()->playerInteractScript->ClearTriggerEvent(trigger);
}

void InteractionButtonManager::ResetInteractionButton() {
    // The list is emptied before the loop runs over its old contents, so it no longer names these
    // prompts while they are switched off.
    for (const InteractionButton& shown : std::exchange(showInteractButtons, {})) shown.optionButton->SetActive(false);
}

}  // namespace pundo
