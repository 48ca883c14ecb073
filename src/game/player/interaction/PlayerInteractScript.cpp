#include "game/player/interaction/PlayerInteractScript.h"

#include "engine/physics/Physics.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/items/interaction/InteractionButtonScript.h"
#include "game/items/interaction/MultipleInteractionTriggerScript.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/interaction/IHoverableObject.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/triggers/QuestTriggers.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/hud/MoneyHUDDisplayScript.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

using Trigger = PlayerInteractScript::Trigger;

bool IsTwoStep(const Trigger& trigger) {
    return static_cast<bool>(trigger.As<OnTriggerTwoInteraction>());
}

void AdvanceDialogue() {
    const auto box = DialogueSceneInstance::Existing();
    const Ref<QuestDialogScript> driver = box ? box->currDialogueRunning : nullptr;
    if (driver && driver->IsDialogueSkippable() && box->IsDialogueActive()) box->NextDialogueOrChooseOption();
}

// For a trigger that has a price.
void ShowMoneyDisplay(const Trigger& trigger, bool shown) {
    const auto hud = GameHud::Existing();
    const auto price = trigger ? trigger->ShownPrice() : std::nullopt;
    if (!price || !hud || !hud->moneyDisplayHUD) return;
    const auto display = hud->moneyDisplayHUD->Get<MoneyHUDDisplayScript>();
    shown ? display->AnimOpen({price->moneyType}) : display->AnimClose();
}

// Those that an object offers, or with `all` also those of a group that are switched off.
std::vector<Trigger> MembersOf(const Trigger& trigger, bool all) {
    const auto group = trigger.As<MultipleInteractionTriggerScript>();
    if (!group) return {trigger};
    return all ? group->GetAllTriggers() : group->GetActiveTriggers();
}

}  // namespace

void PlayerInteractScript::Describe(Type<PlayerInteractScript>& type) {
    using Self = PlayerInteractScript;
    type.Field("playerCamera", &Self::playerCamera).Required();
    type.Field("raycastLayerMask", &Self::raycastLayerMask);
    type.Field("interactLayers", &Self::interactLayers);
    type.Field("raycastDist", &Self::raycastDist);
    type.Field("interactCooldown", &Self::interactCooldown);
    type.Field("defaultInteractionIcon", &Self::defaultInteractionIcon);
    type.Field("OnTriggerEventChange", &Self::OnTriggerEventChange);
    type.Operation("ClearAllTriggerEvents", &Self::ClearAllTriggerEvents);
}

void PlayerInteractScript::OnFrame() {
    CountCooldown();
    const auto modes = GameInputManager::Instance();
    if (modes->IsInCutscene() || modes->IsInUIPanel()) {
        wasHeldUp = true;
    } else {
        if (modes->IsHUDDisabled() || PlayerScript::Existing()->pickupScript->isBuildMode) return;
        if (wasHeldUp) OfferTheLookAgain();
        FollowLook();
    }
    RepeatWhileHeld();
}

// A screen or a talk that something opened took its prompt away; once it is over, what the look still rests on is
// offered again, as it would be had the look moved off it and back.
void PlayerInteractScript::OfferTheLookAgain() {
    wasHeldUp = false;
    if (prevLookedAtObj && interactLayers.Has(prevLookedAtObj->Layer())) TriggerEnter(*prevLookedAtObj);
}

void PlayerInteractScript::CountCooldown() {
    if (!interactOnCooldown) return;
    interactCooldownTimer += Time::Delta();
    if (interactCooldownTimer < interactCooldown) return;
    interactCooldownTimer = 0;
    interactOnCooldown = false;
}

void PlayerInteractScript::FollowLook() {
    const RayHit hit =
        Physics::Raycast({playerCamera->Position(), playerCamera->Forward()}, raycastDist, raycastLayerMask);
    if (!hit) return LookAway();
    if (hit.object == prevLookedAtObj) return;
    prevLookedAtObj ? LookAway() : ClearAllTriggerEvents();

    // An object that offers nothing yet is not remembered, so that it is searched again in the next frame.
    const bool isSettled = !interactLayers.Has(hit.object->Layer()) || TriggerEnter(*hit.object);
    const auto hoverable = hit.object->Get<IHoverableObject>();
    if (hoverable) hoverable->Hovered();
    if (isSettled || hoverable) prevLookedAtObj = hit.object;
    // The prompt was drawn while gathering, before the look was remembered; now that the look's trigger comes first,
    // it names that one and not a volume the body stands in.
    if (isSettled && prevLookedAtObj->Get<TriggerEventBaseClass>()) RefreshUiInteraction();
}

void PlayerInteractScript::LookAway() {
    const Ref<SceneObject> object = std::exchange(prevLookedAtObj, nullptr);
    if (!object) return;
    TriggerExit(*object);
    if (const auto hoverable = object->Get<IHoverableObject>()) hoverable->Unhovered();
}

void PlayerInteractScript::RepeatWhileHeld() {
    const Trigger trigger = FirstTrigger();
    if (interactOnCooldown || !trigger || !trigger->canInteractWithHold) return;
    if (isHoldingInteract) {
        Interact();
    } else if (isHoldingInteractLeftMouse) {
        MultiplePrimaryInteract();
    }
}

// What the look rests on comes before what the body merely stands in: of two diners side by side, the one in view is
// the one handed the drink.
Trigger PlayerInteractScript::FirstTrigger() const {
    if (triggerEventsList.empty()) return nullptr;
    if (const Trigger looked = prevLookedAtObj ? prevLookedAtObj->Get<TriggerEventBaseClass>() : nullptr) {
        const std::vector<Trigger> members = MembersOf(looked, false);
        for (const Trigger& listed : triggerEventsList) {
            if (Contains(members, listed)) return listed;
        }
    }
    return triggerEventsList.front();
}

bool PlayerInteractScript::TakesMainClick() const {
    const Trigger trigger = FirstTrigger();
    return trigger && (trigger->interactWithLeftMouseClick || IsTwoStep(trigger));
}

void PlayerInteractScript::Interact() {
    if (GameInputManager::Instance()->IsInDialogueCutscene()) return AdvanceDialogue();
    if (CanInteract() && !TakesMainClick()) Run(Means::InteractControl);
}

void PlayerInteractScript::MultiplePrimaryInteract() {
    if (CanInteract() && TakesMainClick()) Run(Means::MainClick);
}

void PlayerInteractScript::MultipleSecondaryInteract() {
    if (CanInteract() && IsTwoStep(FirstTrigger())) Run(Means::SecondaryClick);
}

bool PlayerInteractScript::CanInteract() const {
    const auto modes = GameInputManager::Instance();
    if (modes->IsInTimelineCutscene() || modes->IsInUIPanel() || modes->IsHUDDisabled()) return false;
    const Ref<SceneObject> prompt = GameHud::Instance()->interactionDisplay;
    if (!FirstTrigger() || interactOnCooldown || (prompt && !prompt->IsActiveSelf())) return false;
    const auto player = PlayerScript::Existing();
    return !player->pickupScript->isBuildMode && player->CanHandsAct();
}

// Only the interact control is answered with a sound.
bool PlayerInteractScript::MeetsRequirements(TriggerEventBaseClass& trigger, Means means) {
    const bool isLoud = means == Means::InteractControl;
    if (const auto game = GameManager::Existing(); game && game->isPremanWild) {
        Refuse("interaction-can-not-do-that", {.silent = true});
    } else if (!trigger.IsRankRequirementMet()) {
        if (isLoud) Refuse("popup-rank-not-enough");
    } else if (!trigger.IsLevelRequirementMet()) {
        Refuse("interaction-level-not-reached",
               {.substituteText = {{"{{pop-level}}", trigger.levelRequirement}}, .silent = !isLoud});
        interactOnCooldown = true;
    } else {
        return true;
    }
    return false;
}

void PlayerInteractScript::Run(Means means) {
    const Trigger trigger = FirstTrigger();
    if (!MeetsRequirements(*trigger, means)) return;
    const bool clears = trigger->clearInteractionOnInteract;
    interactOnCooldown = true;
    const auto twoUses = trigger.As<OnTriggerTwoInteraction>();
    twoUses&& means == Means::SecondaryClick ? twoUses->ExecuteSecondInteraction() : trigger->Execute();
    clears ? ClearTriggerEvent(trigger) : RefreshUiInteraction();
}

bool PlayerInteractScript::TriggerEnter(SceneObject& object) {
    const Trigger trigger = object.Get<TriggerEventBaseClass>();
    if (!trigger || !trigger->IsEnabled() || Contains(triggerEventsList, trigger)) return false;
    for (const Trigger& member : MembersOf(trigger, false)) AddTriggerToList(member);
    return true;
}

// The body leaving what the look still rests on keeps it in reach: the look would not list it again until it had
// moved off and back.
void PlayerInteractScript::TriggerExit(SceneObject& object) {
    const Trigger trigger = object.Get<TriggerEventBaseClass>();
    if (!trigger || prevLookedAtObj == &object) return;
    for (const Trigger& member : MembersOf(trigger, true)) RemoveTriggerFromList(member);
}

// A trigger in a group is reached both by the look and by the body; listed twice, it would outlast one of them going
// and stay first, taking every interaction for an object that is no longer in reach.
void PlayerInteractScript::AddTriggerToList(Trigger trigger) {
    if (!trigger->IsOffered() || Contains(triggerEventsList, trigger)) return;
    triggerEventsList.push_back(trigger);
    RefreshUiInteraction();
    ShowMoneyDisplay(trigger, true);
    trigger->SetOutline(true);
}

void PlayerInteractScript::RemoveTriggerFromList(Trigger trigger) {
    if (!trigger || !RemoveFirst(triggerEventsList, trigger)) return;
    RefreshUiInteraction();
    ShowMoneyDisplay(trigger, false);
    trigger->SetOutline(false);
}

void PlayerInteractScript::ClearTriggerEvent(Trigger eventToClear) {
    if (!Contains(triggerEventsList, eventToClear)) return;
    RemoveTriggerFromList(eventToClear);
    OnTriggerEventChange.Raise(nullptr);
}

void PlayerInteractScript::ClearAllTriggerEvents() {
    prevLookedAtObj = nullptr;
    if (triggerEventsList.empty()) return;
    for (const Trigger& trigger : std::exchange(triggerEventsList, {})) {
        ShowMoneyDisplay(trigger, false);
        if (trigger) trigger->SetOutline(false);
    }
    OnTriggerEventChange.Raise(nullptr);
    RefreshUiInteraction();
}

void PlayerInteractScript::ClearObjectInteraction(Ref<SceneObject> object) {
    if (prevLookedAtObj == object) prevLookedAtObj = nullptr;
}

void PlayerInteractScript::ClearObjectInteractionOnItemSwitch() {
    if (triggerEventsList.empty()) prevLookedAtObj = nullptr;
}

void PlayerInteractScript::ClearGiveItemInteraction() {
    const Trigger trigger = prevLookedAtObj ? prevLookedAtObj->Get<TriggerEventBaseClass>() : nullptr;
    if (!trigger) return;
    for (const Trigger& member : MembersOf(trigger, false)) {
        if (member.As<OnTriggerGiveItem>()) prevLookedAtObj = nullptr;
    }
}

void PlayerInteractScript::RefreshUiInteraction() {
    std::erase(triggerEventsList, Trigger());
    const auto hud = GameHud::Existing();
    if (!hud) return;
    const Trigger trigger = FirstTrigger();
    hud->SetInteractBtnMobile(static_cast<bool>(trigger));
    if (trigger) hud->SetInteractBtnIcon(trigger->interactionIcon ? trigger->interactionIcon : defaultInteractionIcon);
    if (!hud->interactionDisplay) return;
    const auto prompt = hud->interactionDisplay->Get<InteractionButtonScript>();
    if (!trigger) return prompt->Close();
    prompt->ShowTrigger(*trigger);
    prompt->Open();
}

void PlayerInteractColliderScript::Describe(Type<PlayerInteractColliderScript>& type) {
    type.Field("playerInteractScript", &PlayerInteractColliderScript::playerInteractScript).Required();
}

void PlayerInteractColliderScript::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger()) playerInteractScript->TriggerEnter(*other.Object());
}

void PlayerInteractColliderScript::OnTriggerExit(Collider& other) {
    if (other.IsTrigger()) playerInteractScript->TriggerExit(*other.Object());
}

}  // namespace pundo
