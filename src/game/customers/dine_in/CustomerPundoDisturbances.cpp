/*
 * Handles the ways a visit is broken off or held up: a burning bowl, an interruption, a stolen
 * chair and a knock-out. A fire moves the customer from Eat to WaitForHotBowl, and from there it
 * either goes back to its meal or leaves with a complaint. The flag _affectedByArsonistKid, shared
 * with EatEnter and EatExit, makes that a pause and not the end of the meal. A knock-out runs from
 * Punched through KillCustomer to the countdown in DeadUpdate, which ends in Despawn.
 */
#include "game/customers/dine_in/CustomerPundo.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/customers/CustomerCanvasScript.h"
#include "game/customers/FloatingMoney.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventCustomerKabur.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/player/PlayerScript.h"
#include "game/player/tools/fan/HotItemTargetInteract.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"

namespace pundo {

namespace {

constexpr float kPoofDuration = 1;  // seconds

}  // namespace

void CustomerPundo::TriggerArsonistKidEvent(float heat) {
    if (!IsCustomerEating()) return;
    // Set before the change of state, because EatExit reads it: without it the customer would give
    // up its seat and raise onCustomerEatExit in the middle of the meal.
    _affectedByArsonistKid = true;
    fireParticle->Play();
    kipasInteract->SetActive(true);
    if (const auto hotInteract = kipasInteract->Get<HotItemTargetInteract>()) {
        hotInteract->Initialize(heat);
        // Drops the handler of an earlier fire, so that a second one does not leave this customer
        // subscribed twice.
        hotInteract->OnHotItemCleared.RemoveOwner(this);
        hotInteract->OnHotItemCleared.Add(this, &CustomerPundo::ClearArsonistKidEvent);
    }
    _fsm.ChangeState(WaitForHotBowl);
}

void CustomerPundo::WaitHotBowlEnter() {
    canvas->ShowPatienceDialogue(CustomerCanvasDialogueIdEnum::ArsonistKid, WAIT_HOT_BOWL_DURATION);
    _sfxKebakar = Instantiate(sfxMangkokKebakar, mangkukPundo->Position(), kNoRotation, Object());
    if (!IsHoldingBowl()) _anim->PlaySitEatingAnim(true, 0);
}

void CustomerPundo::WaitHotBowlUpdate() {
    if (_fsm.StateElapseTime >= WAIT_HOT_BOWL_DURATION) LeaveWithComplaint(CustomerComplaint::AnnoyedByArsonistKid);
}

void CustomerPundo::ClearArsonistKidEvent() {
    if (!IsIn(WaitForHotBowl)) return;
    // Eating resumes first, so PutOutFire no longer finds WaitForHotBowl and does not end the
    // sitting animation.
    _fsm.ChangeState(Eat);
    PutOutFire();
}

// InteruptWhileSiting calls this whether or not a bowl burns, so there may be no sound to destroy.
void CustomerPundo::PutOutFire() {
    if (IsIn(WaitForHotBowl)) _anim->PlaySitEatingAnim(false, 0);
    fireParticle->Stop();
    kipasInteract->SetActive(false);
    if (_sfxKebakar) Destroy(_sfxKebakar);
}

// Never switches the fan's target on, which is left to TriggerArsonistKidEvent. It only takes the
// target away again when no bowl burns; false does nothing.
void CustomerPundo::CanKipasInteractActivate(bool isActivate) {
    if (isActivate && !IsIn(WaitForHotBowl)) kipasInteract->SetActive(false);
}

void CustomerPundo::InteruptWhileSiting(bool immediateExit) {
    if (immediateExit) return LeaveWithComplaint(CustomerComplaint::InteruptWhileSitting);
    AddComplaint(CustomerComplaint::InteruptWhileSitting);
    RemoveOrderTicket();
    LeaveCashier();
    PutOutFire();
    _fsm.ChangeState(IdleOnSeat);
}

void CustomerPundo::IdleOnSeatEnter() {
    canvas->HideAllPanel();
    eatObject.ActivateDeactivateObjects(false);
    giveInteraction->SetActive(false);
    giveDrinkInteraction->SetActive(false);
    _anim->PlayConfusedSittingAnim();
}

// The state stays as it was. The theft ends in OnThiefDespawned or in OnReleaseFromSeatThief, and
// the latter turns the colliders on again after the fall.
void CustomerPundo::OnThiefTakeChair() {
    RemoveOrderTicket();
    CustomerSpawner::Instance()->RemoveFromCustomerOnStore(this);
    if (IsCustomerEating()) _anim->PlaySitEatingAnim(false, IsMale());
    SetCollidersEnabled(false);
}

void CustomerPundo::OnThiefDespawned() {
    GiveUpEverything();
    CustomerSpawner::Instance()->DespawnCustomer(this);
}

void CustomerPundo::OnReleaseFromSeatThief(Vec3 landPos) {
    AddComplaint(CustomerComplaint::InteruptWhileSitting);
    Object()->SetParent(CustomerSpawner::Instance()->customerSpawnParent);
    _anim->PlayFallFromHeightAnim();
    Tween::Move(Object(), landPos + _customerFallOffset, TWEEN_TO_IDLE_POS_DUR);
    Delay(FALLING_FROM_SEAT_ANIM_DUR, [this] {
        CustomerExit(false);
        SetCollidersEnabled(true);
    });
}

void CustomerPundo::SetCollidersEnabled(bool on) {
    for (const Ref<Collider>& collider : customerCollider) collider->SetEnabled(on);
}

bool CustomerPundo::Punched(bool) {
    // The exchange comes last, so a punch refused at the cashier does not use up the one that
    // counts.
    if (IsAtCashier() || !IsAlive() || std::exchange(_hasBeenPunched, true)) return false;
    if (IsNotPaying) PayWhenCaught();
    if (const auto player = PlayerScript::Existing()) _hitPos = player->Body();
    KillCustomer();
    FloatingMoney::DropByChance(floatingMoneyPrefab, Position());
    return true;
}

void CustomerPundo::PayWhenCaught() {
    CustomerPay();
    PlayAtCustomer("Receive Money");
    if (const auto events = GameEventManager::Existing()) {
        if (const auto kabur = events->GetEvent<EventCustomerKabur>()) kabur->ClearEventCustomer(EventEnding::SeenOff);
    }
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleKabur));
    Ledger::AddStat(BusinessStatTypeEnum::CustomerKabur);
}

void CustomerPundo::KillCustomer() {
    if (!IsAlive()) return;
    // IsMoving reads the state, so this has to come before the change to Dead.
    if (IsMoving() || IsIn(UpdatingQueue)) StopMoving(false, true);
    Tween::CancelAll(Object());
    GiveUpEverything();
    SetCollidersEnabled(false);
    if (hitCollider) hitCollider->SetActive(false);
    _fsm.ChangeState(Dead);
}

void CustomerPundo::DeadUpdate() {
    // A timer at or below zero is idle, so the body vanishes once, in the frame that crosses zero:
    // 0.01 left and a frame of 0.016 gives -0.006, and the next frame returns at the first test.
    if (_timer <= 0 || (_timer -= Time::Delta()) > 0) return;
    deadDespawnParticle->Play();
    SetAllActive(body, false);
    PlayAtCustomer("Poof");
    // The object outlives its hidden body for a second, which leaves the particles and the sound
    // time to play.
    Delay(kPoofDuration, [this] { Despawn(); });
}

}  // namespace pundo
