/*
 * Holds what the kinds of interaction share: the sound, the requirements, the empty-hand rule and
 * the outline. The tests for level, rank and hands only answer; apart from the empty-hand notice
 * in Execute, acting on them is left to the caller. Enabling and disabling are announced through
 * events, and disabling also withdraws the trigger from the player.
 */
#include "game/items/interaction/TriggerEventBaseClass.h"

#include "engine/data/Type.h"
#include "engine/render/effects/Outline.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/interaction/HoverOutline.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void TriggerEventBaseClass::Describe(Type<TriggerEventBaseClass>& type) {
    using Self = TriggerEventBaseClass;
    type.Field("interactionNameStringID", &Self::interactionNameStringID).Names("text");
    type.Field("interactionVerbStringID", &Self::interactionVerbStringID);
    type.Field("interactionIcon", &Self::interactionIcon);
    type.Field("sfxIdToPlayOnInteract", &Self::sfxIdToPlayOnInteract).Names("sound");
    type.Field("clearInteractionOnInteract", &Self::clearInteractionOnInteract);
    type.Field("outline", &Self::outline);
    type.Field("autoSetOutlineColor", &Self::autoSetOutlineColor);
    type.Field("levelRequirement", &Self::levelRequirement);
    type.Field("businessRankRequirement", &Self::businessRankRequirement);
    type.Field("needEmptyHandToInteract", &Self::needEmptyHandToInteract);
    type.Field("needEmptyHandPopUpStringID", &Self::needEmptyHandPopUpStringID).Names("text");
    type.Field("interactWithLeftMouseClick", &Self::interactWithLeftMouseClick);
    type.Field("canInteractWithHold", &Self::canInteractWithHold);
    type.Field("OnEnabled", &Self::OnEnabled);
    type.Field("OnDisabled", &Self::OnDisabled);
    // Goes through the virtual call, so a derived kind runs its own Execute.
    type.Operation("Execute", [](Self& trigger) { trigger.Execute(); });
    type.Operation("ChangeInteractionNameStringID", &Self::ChangeInteractionNameStringID);
}

void TriggerEventBaseClass::OnCreate() {
    // An outline assigned in the data wins over the one found on the object.
    if (!outline) outline = Get<Outline>();
}

void TriggerEventBaseClass::OnFirstFrame() {
    ApplyOutlineColor();
}

void TriggerEventBaseClass::OnEnable() {
    OnEnabled.Raise();
}

void TriggerEventBaseClass::OnDisable() {
    // The player lets go of the trigger before the listeners hear of it.
    if (const auto player = PlayerScript::Existing()) player->playerInteractScript->ClearTriggerEvent(this);
    OnDisabled.Raise();
}

// With full hands the notice replaces the sound. Nothing is returned, so an override cannot tell
// from this call which of the two happened.
void TriggerEventBaseClass::Execute() {
    if (DisableInteractEmptyHand()) return Refuse(needEmptyHandPopUpStringID);
    if (!sfxIdToPlayOnInteract.empty()) PlaySFX(sfxIdToPlayOnInteract);
}

bool TriggerEventBaseClass::IsLevelRequirementMet() const {
    // A requirement of 0 or less passes without asking the level manager.
    return levelRequirement <= 0 || LevelXPManager::Instance()->IsRequiredLevelMet(levelRequirement);
}

bool TriggerEventBaseClass::IsRankRequirementMet() const {
    // The rank itself is enough: a requirement of 3 passes at rank 3 and fails at rank 2.
    return businessRankRequirement <= 0 || Ledger::Rank() >= businessRankRequirement;
}

// True means the interaction is blocked: it needs empty hands and something is held.
bool TriggerEventBaseClass::DisableInteractEmptyHand() const {
    return needEmptyHandToInteract && HeldObject();
}

// The new outline gets the shared look at once, since the first frame's pass may already be over.
void TriggerEventBaseClass::SetOutline(Ref<Outline> newOutline) {
    outline = newOutline;
    ApplyOutlineColor();
}

void TriggerEventBaseClass::SetOutline(bool active) {
    SetHoverOutline(outline, active);
}

// Takes colour and width from the game manager, so that they are set in one place. An outline
// keeps its own look when autoSetOutlineColor is off or there is no manager.
void TriggerEventBaseClass::ApplyOutlineColor() {
    const auto game = GameManager::Existing();
    if (!game || !outline || !autoSetOutlineColor) return;
    outline->color = game->interactionOutlineColor;
    outline->width = game->interactionOutlineWidth;
}

}  // namespace pundo
