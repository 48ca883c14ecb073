/*
 * Runs the baton through swing, aim and throw. isInteracting marks a swing or a throw's wind-up,
 * _isSecondaryInteracting the aim, and isThrown the time from a throw's start until the model is
 * seated again; Interact reads them to choose between swinging and throwing. A swing strikes by
 * ray when its clip says so. A throw detaches the model sendalObj, hands it to physics with a
 * trigger set up with the damage, and later glides it back to this object.
 */
#include "game/player/tools/baton/Pentungan.h"

#include "engine/physics/Physics.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/pools/ObjectPoolManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/tools/ToolPanels.h"
#include "game/player/tools/ToolsManager.h"
#include "game/player/tools/baton/PentunganParts.h"
#include "game/progression/Ledger.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

namespace {

constexpr float kWindUpSeconds = 0.3f;
constexpr float kSpinPerSpeed = 1 / 20.0f;
constexpr int kPooledEffects = 2;

}  // namespace

void Pentungan::Describe(Type<Pentungan>& type) {
    type.Base<MultiInteractablePickableWithAnimRaycastBaseClass>();
    type.Field("damage", &Pentungan::damage);
    type.Field("damageReduction", &Pentungan::damageReduction);
    type.Field("returnDamagePercentage", &Pentungan::returnDamagePercentage);
    type.Field("hitLayer", &Pentungan::hitLayer);
    type.Field("hitFX", &Pentungan::hitFX);
    type.Field("throwSprite", &Pentungan::throwSprite);
    type.Field("throwSpeed", &Pentungan::throwSpeed);
    type.Field("waitReturnDur", &Pentungan::waitReturnDur);
    type.Field("returnDuration", &Pentungan::returnDuration);
    type.Field("returnAnimationCurve", &Pentungan::returnAnimationCurve);
    type.Field("rootPos", &Pentungan::rootPos);
    type.Field("sendalObj", &Pentungan::sendalObj).Required();
    type.Field("rb", &Pentungan::rb).Required();
    type.Field("col", &Pentungan::col).Required();
    type.Field("hitAnimParam", &Pentungan::hitAnimParam);
    type.Field("idleAnimParam", &Pentungan::idleAnimParam);
    type.Operation("AnimParryDone", &Pentungan::AnimParryDone);
}

void Pentungan::OnFirstFrame() {
    if (hitFX) ObjectPoolManager::Instance()->RegisterPool(hitFX, kPooledEffects);
}

void Pentungan::OnEnable() {
    MultiInteractablePickableWithAnimRaycastBaseClass::OnEnable();
    // A baton disabled in mid-throw may have its model out in the world, so this fetches it back.
    SetDefaultAim();
    if (currentlyHeld && !useHandAnim) anim->SetBool(idleAnimParam, true);
}

void Pentungan::OnDestroy() {
    // In flight the model is no child of the baton and would outlive it.
    if (isThrown) Destroy(sendalObj);
}

void Pentungan::SetCurrentlyHeld(bool held) {
    currentlyHeld = held;
    if (!useHandAnim) anim->SetBool(idleAnimParam, held);
}

void Pentungan::Interact() {
    if (isInteracting || isThrown) return;
    isInteracting = true;
    if (_isSecondaryInteracting) {
        StartRoutine(Throw());
    } else {
        StartMotion(hitAnimParam);
    }
}

void Pentungan::SecondaryInteract() {
    // A second press ends the aim, and during a swing the aim cannot begin.
    _isSecondaryInteracting = !_isSecondaryInteracting && !isInteracting;
    SetAimCrosshair(_isSecondaryInteracting);
    GameHud::Instance()->SetMainInteractablePickableBtn(true,
                                                        _isSecondaryInteracting ? throwSprite : interactionBtnSprite);
}

void Pentungan::AnimEventDoneSecondaryInteract() {
    // Nothing strikes here, unlike in the base class; only the aim ends.
    _isSecondaryInteracting = false;
    SetAimCrosshair(false);
}

void Pentungan::AnimParryDone() {
    isParry = _isSecondaryInteracting = isInteracting = false;
}

void Pentungan::SetAimCrosshair(bool shown) const {
    const auto panels = ToolPanels::OfHud();
    const Ref<SceneObject> panel = panels ? panels->GetToolHUD(ToolTypeEnum::Pentungan) : nullptr;
    if (const auto aim = panel ? panel->Get<PentunganHudScript>() : nullptr) aim->crosshair->SetActive(shown);
}

int Pentungan::BuffedDamage() const {
    const auto tools = ToolsManager::Existing();
    return tools && tools->vrendelPentunganBuff ? RoundToInt(static_cast<float>(damage) * 1.5f) : damage;
}

void Pentungan::CheckRaycastAndInteract() {
    // The clip calls this some time after the press, and the player may have died in between.
    if (PlayerScript::Existing()->playerHealth->healthPoint() <= 0 || _isSecondaryInteracting) return;
    const RayHit hit = CastRay(hitLayer);
    const auto target = TargetOf(hit);
    if (!target) return;
    target->Interacted({.amount = BuffedDamage(), .source = Object()});
    if (hitFX) ObjectPoolManager::Instance()->SpawnFromPool(hitFX->Name(), true, nullptr, hit.point);
    PlaySFX("Hit");
    Ledger::AddAchievement(AchievementGroup::ToolPentungan);
    Ledger::AddStat(BusinessStatTypeEnum::PentunganUsed);
}

Routine Pentungan::Throw() {
    StartHandMotion();
    isThrown = true;
    co_await Seconds(kWindUpSeconds);
    // isThrown still blocks Interact until the model is back. With the default times that is 0.3 +
    // 2 + 1, about 3.3 seconds after the press.
    isInteracting = false;
    Launch();
    SetCurrentlyHeld(false);
    co_await Seconds(waitReturnDur);

    Catch();
    const Vec3 startPosition = sendalObj->Position();
    const Quat startRotation = sendalObj->Rotation();
    // A returnDuration of 0 skips the loop, so nothing divides by it.
    for (float elapsed = 0; elapsed < returnDuration; elapsed += Time::Delta()) {
        const float t = returnAnimationCurve.Evaluate(elapsed / returnDuration);
        // Position() is read anew in each frame, so the model homes in on a hand that moves.
        sendalObj->SetPose(Lerp(startPosition, Position(), t), Slerp(startRotation, Object()->Rotation(), t));
        co_await NextFrame();
    }
    SeatInHand();
    SetCurrentlyHeld(true);
}

void Pentungan::Launch() {
    sendalObj->SetParent(nullptr);
    sendalObj->GetOrAdd<ThrowPentunganTrigger>()->Setup(BuffedDamage(), typeEnum, hitLayer, hitFX);
    sendalObj->SetLayer(Layers::Index("Pickable"));
    col->SetTrigger(false);
    // Must come before the pushes, since a kinematic body does not respond to forces.
    rb->SetKinematic(false);
    rb->SetFreeze(Freeze::None);
    // An impulse is mass times change of speed: from rest, 20 newton seconds send a 2 kg body off
    // at 10 metres per second.
    rb->AddForce(PlayerScript::Existing()->pickupScript->LookRay().direction * throwSpeed, Push::Impulse);
    rb->AddTorque(Object()->Forward() * throwSpeed * kSpinPerSpeed, Push::Impulse);
}

void Pentungan::Catch() {
    // Physics lets go and the collider becomes a trigger, so the model can glide back through
    // things in its way.
    rb->SetKinematic(true);
    col->SetTrigger(true);
    sendalObj->SetParent(Object());
}

void Pentungan::SeatInHand() {
    isThrown = false;
    col->SetTrigger(false);
    sendalObj->SetLayer(Layers::Index("Held"));
    sendalObj->SetLocalPose(rootPos, kNoRotation);
}

void Pentungan::SetDefaultAim() {
    SetAimCrosshair(false);
    // Catch sets the parent first, because SeatInHand places the model relative to it.
    Catch();
    SeatInHand();
}

void Pentungan::DoParryOrBlock() {
    const Callback<> reaction = isParry ? onSuccessParry : isBlocking ? onBlock : onUnsuccessParry;
    // The three are cleared before the call, so an offer is used once and the reaction can set new
    // ones without losing them.
    onSuccessParry = onUnsuccessParry = onBlock = nullptr;
    reaction();
}

}  // namespace pundo
