/*
 * Gives the player a buff when an interaction is executed, either at once, behind a fade at the
 * toilet, or while water runs at the wash basin. All three end in GiveBuff, which activates the
 * chosen buff and plays the optional sound. The toilet and the basin first check that they may be
 * used, then lock the controls and release them later from a callback.
 */
#include "game/player/buffs/BuffTriggers.h"

#include "engine/scene/Scenes.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/buffs/PlayerBuffManager.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void OnTriggerActivatePlayerBuff::Describe(Type<OnTriggerActivatePlayerBuff>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("buffToActivate", &OnTriggerActivatePlayerBuff::buffToActivate);
    type.Field("sfxAudioID", &OnTriggerActivatePlayerBuff::sfxAudioID).Names("sound");
}

void OnTriggerActivatePlayerBuff::Execute() {
    TriggerEventBaseClass::Execute();
    GiveBuff(PlayerBuffBaseClass::kDefaultDuration);
}

void OnTriggerActivatePlayerBuff::GiveBuff(float duration) const {
    // Needs an existing player with a buff manager, as neither is checked.
    PlayerScript::Existing()->playerBuffManager->ActivateBuff(buffToActivate, duration);
    if (!sfxAudioID.empty()) AudioManager::Instance()->PlaySFXAtPoint(sfxAudioID, Position());
}

void OnTriggerBuffToilet::Describe(Type<OnTriggerBuffToilet>& type) {
    type.Base<OnTriggerActivatePlayerBuff>();
    type.Field("buffDuration", &OnTriggerBuffToilet::buffDuration);
    type.Field("fadeToBlackDur", &OnTriggerBuffToilet::fadeToBlackDur);
    type.Field("rumahScenes", &OnTriggerBuffToilet::rumahScenes);
}

void OnTriggerBuffToilet::Execute() {
    // An empty list refuses in every scene here, whereas at the basin it allows them all.
    if (!Contains(rumahScenes, Scenes::ActiveName())) return Refuse("cant-interact-here", {.silent = true});
    const auto player = PlayerScript::Existing();
    player->SetControls(false);
    // The buff comes while the screen is black, which then stays so for one more second. With the
    // default fades the controls are locked for about 0.5 + 1 + 0.5 = 2 seconds.
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this, [this] { GiveBuff(buffDuration); }},
                                                  .onFadeOutDone = {player, [player] { player->SetControls(true); }},
                                                  .fadeInDur = fadeToBlackDur,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = fadeToBlackDur});
}

void OnTriggerBuffWastafel::Describe(Type<OnTriggerBuffWastafel>& type) {
    type.Base<OnTriggerActivatePlayerBuff>();
    type.Field("buffDuration", &OnTriggerBuffWastafel::buffDuration);
    type.Field("waterParticle", &OnTriggerBuffWastafel::waterParticle);
    type.Field("rumahScenes", &OnTriggerBuffWastafel::rumahScenes);
}

void OnTriggerBuffWastafel::OnFirstFrame() {
    OnTriggerActivatePlayerBuff::OnFirstFrame();
    // Hides the whole object, while SetEffectFlowing with false merely stops its emitters.
    if (waterParticle) waterParticle->SetActive(false);
}

void OnTriggerBuffWastafel::Execute() {
    if (PlayerScript::Existing()->pickupScript->GetCurrHeldItem())
        return Refuse("wastafel-cant-interact-holding-object", {.silent = true});
    if (!rumahScenes.empty() && !Contains(rumahScenes, Scenes::ActiveName()))
        return Refuse("cant-interact-here", {.silent = true});
    SetRunning(true);
    GiveBuff(buffDuration);
    // PlayerBuff1HitPunch waits for the same constant, so with that buff the water, the lock and
    // the washing end together after 3 seconds.
    Delay(PlayerBuff1HitPunch::kWashingSeconds, [this] { SetRunning(false); });
}

void OnTriggerBuffWastafel::SetRunning(bool running) {
    PlayerScript::Existing()->SetControls(!running);
    GameInputManager::Instance()->SetIsHUDDisabled(running);
    SetEffectFlowing(waterParticle, running);
}

}  // namespace pundo
