/*
 * Runs the life of a buff: activation sets the timer, shows its objects and icon and raises an
 * event, and CountDown lowers the timer until it deactivates the buff. The two kinds add their own
 * effect on top of the base methods, one through a speed modifier and the other through a flag on
 * the punch script. Both undo it in DeactivateBuff, so ending a buff has to go through that
 * method.
 */
#include "game/player/buffs/PlayerBuffs.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/player/PlayerScript.h"
#include "game/player/buffs/PlayerBuffUIManager.h"
#include "game/player/hands/PlayerPunchScript.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

namespace {

constexpr const char* kSpeedModifier = "move-speed-buff";

}  // namespace

void SetEffectFlowing(Ref<SceneObject> effect, bool flowing) {
    if (!effect) return;
    if (flowing) effect->SetActive(true);
    // When stopping, the object stays active so that particles already in the air can finish.
    for (const Ref<ParticleEmitter>& emitter : effect->GetAllInChildren<ParticleEmitter>(Search::WithInactive)) {
        emitter->SetEmitting(flowing);
        if (flowing) emitter->Play();
    }
}

void PlayerBuffBaseClass::Describe(Type<PlayerBuffBaseClass>& type) {
    using Self = PlayerBuffBaseClass;
    type.Field("type", &Self::type);
    type.Field("buffValuePercentage", &Self::buffValuePercentage);
    type.Field("defaultDuration", &Self::defaultDuration);
    type.Field("objToActivateWhenActive", &Self::objToActivateWhenActive);
    type.Field("OnBuffActivate", &Self::OnBuffActivate);
    type.Field("OnTimerUpdate", &Self::OnTimerUpdate);
    type.Field("OnBuffDeactivate", &Self::OnBuffDeactivate);
}

void PlayerBuffBaseClass::ActivateBuff(float duration) {
    isActive = true;
    // Zero or less selects the buff's own length: -1 gives 60 seconds unless the field was
    // changed.
    timer = duration > 0 ? duration : defaultDuration;
    SetAllActive(objToActivateWhenActive, true);
    if (const Ref<SceneObject> icons = GameHud::Instance()->playerBuffUIManager) {
        // Comes after the timer is set, because the icon reads TimeLeft at once.
        icons->Get<PlayerBuffUIManager>()->ActivateIcon(type, this);
    }
    OnBuffActivate.Raise();
}

void PlayerBuffBaseClass::DeactivateBuff() {
    isActive = false;
    timer = 0;
    SetAllActive(objToActivateWhenActive, false);
    OnBuffDeactivate.Raise();
}

void PlayerBuffBaseClass::CountDown(float seconds) {
    if (!isActive) return;
    timer -= seconds;
    OnTimerUpdate.Raise(timer);
    // Listeners have already received the final value, which may be negative. The call is virtual,
    // so the derived buff removes its effect too.
    if (timer <= 0) DeactivateBuff();
}

void PlayerBuffMoveSpeed::Describe(Type<PlayerBuffMoveSpeed>& type) {
    type.Base<PlayerBuffBaseClass>();
}

void PlayerBuffMoveSpeed::ActivateBuff(float duration) {
    PlayerBuffBaseClass::ActivateBuff(duration);
    // The fixed ID makes a restart replace the bonus, so it does not add up.
    PlayerScript::Existing()->AddMoveSpeedModifierPercentage(buffValuePercentage, kSpeedModifier);
}

void PlayerBuffMoveSpeed::DeactivateBuff() {
    PlayerBuffBaseClass::DeactivateBuff();
    PlayerScript::Existing()->RemoveMoveSpeedModifierPercentage(kSpeedModifier);
}

void PlayerBuff1HitPunch::Describe(Type<PlayerBuff1HitPunch>& type) {
    type.Base<PlayerBuffBaseClass>();
    type.Field("soapParticle", &PlayerBuff1HitPunch::soapParticle);
}

void PlayerBuff1HitPunch::OnFirstFrame() {
    SetAllActive(soapParticle, false);
}

void PlayerBuff1HitPunch::ActivateBuff(float duration) {
    SetWashing(true);
    // The timer starts after the washing, so a buff of 60 seconds gives its full 60 and ends 63
    // seconds after this call.
    Delay(kWashingSeconds, [this, duration] {
        PlayerBuffBaseClass::ActivateBuff(duration);
        PlayerScript::Existing()->playerPunchScript->is1HitPunch = true;
        SetWashing(false);
    });
}

void PlayerBuff1HitPunch::DeactivateBuff() {
    PlayerBuffBaseClass::DeactivateBuff();
    PlayerScript::Existing()->playerPunchScript->is1HitPunch = false;
}

void PlayerBuff1HitPunch::SetWashing(bool washing) {
    PlayerScript::Existing()->mainPlayerHandAnimator->SetBool("IsCuciTangan", washing);
    // SetEffectFlowing also activates the soap objects that OnFirstFrame has hidden.
    for (const Ref<SceneObject>& soap : soapParticle) SetEffectFlowing(soap, washing);
}

}  // namespace pundo
