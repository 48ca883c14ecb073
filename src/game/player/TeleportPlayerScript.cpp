/*
 * Locks the player's controls, fades to black, moves the player while the screen is dark and
 * unlocks after the fade back. Teleport and CustomTeleport differ in target, sound and callbacks,
 * and both leave the lock and the timing to FadeAround.
 */
#include "game/player/TeleportPlayerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/player/PlayerScript.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

void TeleportPlayerScript::Describe(Type<TeleportPlayerScript>& type) {
    type.Field("targetTeleport", &TeleportPlayerScript::targetTeleport);
    type.Field("fadeInDur", &TeleportPlayerScript::fadeInDur);
    type.Field("fadeOutDur", &TeleportPlayerScript::fadeOutDur);
    type.Field("fadeInDelay", &TeleportPlayerScript::fadeInDelay);
    type.Field("fadeOutDelay", &TeleportPlayerScript::fadeOutDelay);
    type.Field("audioSource", &TeleportPlayerScript::audioSource);
    type.Field("teleportSFX", &TeleportPlayerScript::teleportSFX);
    type.Field("OnTeleport", &TeleportPlayerScript::OnTeleport);
    type.Operation("Teleport", &TeleportPlayerScript::Teleport);
    type.Operation("PlaySfx", &TeleportPlayerScript::PlaySfx);
    type.Operation("StopSfx", &TeleportPlayerScript::StopSfx);
}

void TeleportPlayerScript::Teleport() {
    const auto move = [this] {
        // Read when the screen is black, not at the call, so targetTeleport must be set by then.
        PlacePlayer(*targetTeleport, true);
        OnTeleport.Raise();
    };
    FadeAround({this, move}, {});
}

void TeleportPlayerScript::CustomTeleport(Ref<SceneObject> target, Callback<> onFadeInDone, Callback<> onFadeOutDone) {
    // The target and the callback are captured by value because the fade outlasts this call.
    const auto move = [this, target, onFadeInDone] {
        PlacePlayer(*target, true);
        PlaySfx();
        // Listeners hear of the teleport once the player is in place, and before the caller's own
        // callback.
        OnTeleport.Raise();
        onFadeInDone();
    };
    const auto finish = [this, onFadeOutDone] {
        StopSfx();
        onFadeOutDone();
    };
    FadeAround({this, move}, {this, finish});
}

void TeleportPlayerScript::FadeAround(Callback<> whileBlack, Callback<> afterwards) {
    // The lock starts at once, so it also covers fadeInDelay.
    if (const auto player = PlayerScript::Existing()) player->SetControls(false);
    // Captures nothing but the callback and looks the player up again, so it does not rely on this
    // component or on the player found above.
    const auto unlock = [afterwards] {
        if (const auto player = PlayerScript::Existing()) player->SetControls(true);
        // Runs after the unlock, so a callback that locks the controls again keeps them locked.
        afterwards();
    };
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = whileBlack,
                                                  .onFadeOutDone = Unowned(unlock),
                                                  .fadeInStartDelay = fadeInDelay,
                                                  .fadeInDur = fadeInDur,
                                                  .fadeOutStartDelay = fadeOutDelay,
                                                  .fadeOutDur = fadeOutDur});
}

void TeleportPlayerScript::PlaySfx() {
    if (!audioSource || !teleportSFX) return;
    audioSource->SetClip(teleportSFX);
    audioSource->Play();
}

void TeleportPlayerScript::StopSfx() {
    if (audioSource && teleportSFX) audioSource->Stop();
}

}  // namespace pundo
