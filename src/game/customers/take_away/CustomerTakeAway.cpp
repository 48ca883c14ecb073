/*
 * Runs a take-away customer as a state machine: walk to a reserved spot, decide, wait for the
 * package, leave. ReserveDestination must succeed before Spawn, which starts the machine but
 * despawns the customer if it has no spot. Entering the wait opens the hand-over and puts the
 * customer on the in-store list; leaving it undoes both and drops the ticket, whether the customer
 * was served, ran out of patience or was sent away. After Spawn, an empty _targetWaitPos marks a
 * customer who has begun to leave.
 */
#include "game/customers/take_away/CustomerTakeAway.h"

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/customers/CustomerCanvasScript.h"
#include "game/customers/CustomerData.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/kitchen/bowl/TakeAwayPundo.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/quests/Quests.h"
#include "game/staff/StaffManager.h"

namespace pundo {

namespace {

constexpr float kTutorialPatience = 500;  // seconds

}  // namespace

void CustomerTakeAway::Describe(Type<CustomerTakeAway>& type) {
    using Self = CustomerTakeAway;
    type.Base<CustomerBaseClass>();
    type.Field("canvas", &Self::canvas).Required();
    type.Field("payParticle", &Self::payParticle).Required();
    type.Field("giveInteraction", &Self::giveInteraction).Required();
    type.Field("randomDecidingDuration", &Self::_randomDecidingDuration);
}

void CustomerTakeAway::InitFSM() {
    using Self = CustomerTakeAway;
    // Both leaving states share their handlers; the pace comes from _isRunning, not from the
    // state.
    _fsm.Initialize(this,
                    {
                        {WalkToQueuePos, &Self::WalkToQueueEnter, &Self::WalkToQueueUpdate},
                        {Deciding, &Self::DecidingEnter, &Self::DecidingUpdate},
                        {WaitForOrder, &Self::WaitForOrderEnter, &Self::WaitForOrderUpdate, &Self::WaitForOrderExit},
                        {WalkToDespawn, &Self::WalkToDespawnEnter, &Self::WalkToDespawnUpdate},
                        {RunToDespawn, &Self::WalkToDespawnEnter, &Self::WalkToDespawnUpdate},
                    });
}

void CustomerTakeAway::OnFrame() {
    // The object exists before Spawn has set the machine up.
    if (_fsm.StateInitialized) _fsm.Update();
}

bool CustomerTakeAway::ReserveDestination() {
    const Ref<TakeAwaySystem> counter = TakeAwaySystem::Existing();
    const TakeAwayPosPtr spot = counter ? counter->GetCustomerWaitPos() : nullptr;
    if (spot) SetTargetWaitPos(spot);
    return spot != nullptr;
}

void CustomerTakeAway::SetTargetWaitPos(TakeAwayPosPtr pos) {
    TakeAwaySystem::Instance()->OccupiedWaitPos(pos, this);
    pos->onCustomerArrived.Add(this, &CustomerTakeAway::OnArrivedAtWaitQueuePos);
    _targetWaitPos = std::move(pos);
}

// Not through the base class: the skill that hurries customers along is not for this kind.
void CustomerTakeAway::Spawn(Ref<SceneObject> spawnpos, Ref<SceneObject> despawnpos) {
    InitFSM();
    spawnPosition = spawnpos;
    despawnPosition = despawnpos;
    if (!_targetWaitPos) return Despawn();

    canvas->HideAllPanel();
    giveInteraction->OnObjectGiven.Add(this, &CustomerTakeAway::GivePecel);
    giveInteraction->SetActive(false);
    Patience = stat->patience;
    _fsm.ChangeState(WalkToQueuePos);
}

void CustomerTakeAway::Despawn() {
    CustomerBaseClass::Despawn();
    // Last, because it destroys the object.
    CustomerSpawner::Instance()->DespawnCustomer(this);
}

void CustomerTakeAway::CancelIncomingCustomer() {
    if (IsCustomerWalkingToWaitPos()) CustomerExit(false, WalkToDespawn);
}

void CustomerTakeAway::WalkToQueueEnter() {
    SetDestinationToTarget(_targetWaitPos->pos);
}

void CustomerTakeAway::WalkToQueueUpdate() {
    // A copy, so the spot stays at hand even if a listener clears _targetWaitPos during Raise.
    const TakeAwayPosPtr spot = _targetWaitPos;
    if (Distance(Position(), spot->pos->Position()) >= DIST_TO_TARGET) return;
    SnapToPosition(*spot->pos);
    StopMoving(false);
    spot->onCustomerArrived.Raise();
    // Otherwise a later arrival at the same spot would send this customer back to Deciding.
    spot->onCustomerArrived.RemoveAll();
}

void CustomerTakeAway::DecidingEnter() {
    _decidingDuration = Random::Real(_randomDecidingDuration);
}

void CustomerTakeAway::DecidingUpdate() {
    if (_fsm.StateElapseTime < _decidingDuration) return;
    // Leaves without a number or a ticket, so those who do not order make no gaps in the day's
    // numbering.
    if (!DecideWantToOrder()) return CustomerExit(false, WalkToDespawn);
    CustomerSpawner::Instance()->AddCustomerNumber(this);
    PundoSystem::Instance()->AddOrderTicket(this);
    _fsm.ChangeState(WaitForOrder);
}

bool CustomerTakeAway::DecideWantToOrder() {
    const auto dish = BusinessProductManager::Instance()->RandomGetProduct<PundoProductContainer>();
    // A dish with a chance of 70 is refused on a draw of 85 and taken on 40; at 100 no draw
    // refuses it.
    if (!dish || Random::Real(1, 100) > dish->BuyChances()) return false;
    CustomerOrder = dish;
    return true;
}

void CustomerTakeAway::WaitForOrderEnter() {
    _anim->PlayIdleStanding(false);
    giveInteraction->SetActive(true);
    Patience = Quests::InTutorial() ? kTutorialPatience : stat->patience;
    // The factor comes before the addition: 60 seconds with a bonus of 1.5 and 10 from
    // MusicianPatience make 100. In the tutorial the 500 seconds are scaled and extended in the
    // same way.
    if (const auto broth = BrothBuffManager::Existing()) Patience *= broth->GetPatienceBonus();
    Patience += MusicianPatience();
    CustomerSpawner::Instance()->AddToCustomerOnStore(this);
}

void CustomerTakeAway::WaitForOrderUpdate() {
    Patience -= Time::Delta();
    if (Patience <= 0) CustomerExit(false, WalkToDespawn);
}

void CustomerTakeAway::WaitForOrderExit() {
    const Ref<PundoSystem> kitchen = PundoSystem::Instance();
    // The ticket was added in DecidingUpdate, not in WaitForOrderEnter, but it ends with the wait.
    kitchen->RemoveOrderTicket(kitchen->GetOrderTicket(this));
    CustomerSpawner::Instance()->RemoveFromCustomerOnStore(this);
    giveInteraction->SetActive(false);
}

void CustomerTakeAway::GivePecel(Ref<SceneObject> obj) {
    // A refused object stays in the player's hand.
    if (TakePackage(*obj)) PlayerScript::Existing()->pickupScript->DestroyCurrHeldItem(false);
}

bool CustomerTakeAway::TakePackage(const SceneObject& object) {
    const Ref<TakeAwayPundo> package = object.Get<TakeAwayPundo>();
    if (!package || !IsWaitingToBeServed()) return false;
    // A wrong dish, or a package with no PundoType, is still taken and paid for. This is set
    // before CustomerPay, which bases both the price and the tip on it.
    _isPundoOrderCorrect = package->PundoType && package->PundoType->itemID == CustomerOrder->ItemID();
    CustomerPay();
    CustomerExit(false, WalkToDespawn);
    return true;
}

float CustomerTakeAway::GetPaymentAmount() const {
    return _isPundoOrderCorrect ? CustomerOrder->CurrentPrice() : FALSE_ORDER_PAYMENT;
}

void CustomerTakeAway::CustomerPay() {
    // A right dish priced 12000 with a tip of 500 brings 12500; a wrong one brings the flat 3000
    // and no tip.
    const float tip = IsTipActive() ? Random::Real(stat->minTip, stat->maxTip) : 0;
    GameManager::Instance()->AddCurrency(MoneyType::Lp, GetPaymentAmount() + tip);
    payParticle->Play();
    PlayAtCustomer("Receive Money");
}

void CustomerTakeAway::CustomerExit(bool isRunning, CustomerState exitState) {
    const TakeAwayPosPtr spot = std::exchange(_targetWaitPos, nullptr);
    if (!spot) return;  // it is already leaving
    // Or the next arrival at the spot would call it back.
    spot->onCustomerArrived.RemoveOwner(this);
    // The spot is freed as the customer sets off, so another can take it during the walk out.
    TakeAwaySystem::Instance()->RemoveWaitPosOccupy(spot);
    Tween::CancelAll(Object());
    // Set first, because WalkToDespawnEnter reads it when the state changes.
    _isRunning = isRunning;
    _fsm.ChangeState(exitState);
}

void CustomerTakeAway::WalkToDespawnEnter() {
    SetDestinationToTarget(despawnPosition, _isRunning);
}

void CustomerTakeAway::WalkToDespawnUpdate() {
    if (HasArrived()) Despawn();
}

}  // namespace pundo
