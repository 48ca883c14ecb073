/*
 * Freezes a player who enters the trigger, moves them to targetTeleport between the two halves of
 * a fade, and gives control back when the fade is over.
 */
#include "game/player/PlayerOutOfBoundsTeleport.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerScript.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

namespace {

constexpr float kFadeSeconds = 0.25f;

void SetFree(bool isFree) {
    // Hold and release must use the same source name. It also keeps this hold apart from others,
    // so SetFree(true) does not free a player whom another source still holds.
    constexpr std::string_view kSource = "out-of-bounds-tele";
    const auto player = PlayerScript::Existing();
    player->SetPlayerCanMove(isFree, kSource);
    player->SetLook(isFree, kSource);
}

}  // namespace

void PlayerOutOfBoundsTeleport::Describe(Type<PlayerOutOfBoundsTeleport>& type) {
    type.Field("targetTeleport", &PlayerOutOfBoundsTeleport::targetTeleport).Required();
}

void PlayerOutOfBoundsTeleport::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    SetFree(false);
    const auto rescue = [this] {
        PlayerScript::Existing()->TeleportPlayer(targetTeleport->Position(), targetTeleport->Euler());
    };
    // The move waits for the fade-in to finish, so the jump is hidden, and control returns only
    // after the fade-out.
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this, rescue},
                                                  .onFadeOutDone = {this, [] { SetFree(true); }},
                                                  .fadeInDur = kFadeSeconds,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = kFadeSeconds});
}

}  // namespace pundo
