/*
 * Runs a journey from the choice of a place to the end of the wait. OpenUi remembers the tool and
 * opens the screen; Teleport bars further journeys, takes the player's controls and starts a fade,
 * whose callbacks move the player and then give the controls back. Meanwhile OnFrame counts down
 * one timer for journey and wait together, and tells listeners and the tool when it is over.
 * OpenUi must come before Teleport, which uses the stored tool.
 */
#include "game/player/tools/teleporter/TeleporterToolManager.h"

#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/tools/teleporter/TeleporterToolScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

void TeleporterToolTargetContainer::Describe(Type<TeleporterToolTargetContainer>& type) {
    using Self = TeleporterToolTargetContainer;
    type.Field("nameStringID", &Self::nameStringID).Required().Names("text");
    type.Field("icon", &Self::icon);
    type.Field("teleportPos", &Self::teleportPos).Required();
}

void TeleporterToolManager::Describe(Type<TeleporterToolManager>& type) {
    using Self = TeleporterToolManager;
    type.Field("targetList", &Self::targetList);
    type.Field("fadeInDur", &Self::fadeInDur);
    type.Field("fadeOutDur", &Self::fadeOutDur);
    type.Field("fadeInDelay", &Self::fadeInDelay);
    type.Field("fadeOutDelay", &Self::fadeOutDelay);
    type.Field("cooldownDur", &Self::cooldownDur);
    type.Field("OnTeleport", &Self::OnTeleport);
    type.Field("OnCooldownEnds", &Self::OnCooldownEnds);
}

void TeleporterToolManager::OpenUi(Ref<TeleporterToolScript> tool) {
    teleporter = tool;
    GameUIScreensManager::Instance()->OpenTeleporterToolScreen();
}

void TeleporterToolManager::Teleport(const TeleporterToolTargetContainer& place) {
    // Tests and sets the flag in one step, so a second call during the journey or the wait returns
    // before it changes anything.
    if (std::exchange(onCooldown, true)) return;
    // The fades and delays are added so that cooldownDur is the wait after the journey: 10 s with
    // two fades of 0.25 s and no delays starts the timer at 10.5.
    cooldownTimer = cooldownDur + fadeInDur + fadeInDelay + fadeOutDur + fadeOutDelay;
    teleporter->TeleportStarts();
    const auto player = PlayerScript::Existing();
    player->SetControls(false);
    player->PlayTeleporterParticle();
    PlaySFX("Teleporter Sequence");

    // Runs later, from the fade, so it copies the destination's reference instead of holding on to
    // the place parameter.
    const auto arrive = [this, player, point = place.teleportPos] {
        player->TeleportPlayer(point->Position(), point->Euler(), true, true);
        OnTeleport.Raise();
    };
    UIUtilityManager::Instance()->FadeTransition({.onFadeInStart = {player, [player] { player->SetControls(false); }},
                                                  .onFadeInDone = {this, arrive},
                                                  .onFadeOutDone = {this, &TeleporterToolManager::EndJourney},
                                                  .fadeInStartDelay = fadeInDelay,
                                                  .fadeInDur = fadeInDur,
                                                  .fadeOutStartDelay = fadeOutDelay,
                                                  .fadeOutDur = fadeOutDur,
                                                  .color = kWhite});
}

void TeleporterToolManager::EndJourney() {
    PlayerScript::Existing()->SetControls(true);
    // Passes the current flag and not plain true: with a cooldownDur of 0 the timer may already
    // have run out, and the display must then stay off.
    if (teleporter) teleporter->SetCoolingDown(onCooldown);
}

void TeleporterToolManager::OnFrame() {
    if (!onCooldown) return;
    cooldownTimer -= Time::Delta();
    if (cooldownTimer > 0) return;
    onCooldown = false;
    OnCooldownEnds.Raise();
    if (teleporter) teleporter->SetCoolingDown(false);
}

}  // namespace pundo
