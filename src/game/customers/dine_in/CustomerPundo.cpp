/*
 * Drives a dine-in customer from its reserved seat to its despawn, and settles what the visit does
 * to comments, rank and rating. A seat must be reserved before Spawn, which builds the state
 * machine and sends the customer walking; OnFrame then advances the current state. Departures go
 * through CustomerExit, which releases what the customer holds, switches to a leaving state and
 * then complains, praises or stays silent. Despawn follows when the leaving customer arrives.
 */
#include "game/customers/dine_in/CustomerPundo.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/customers/CustomerCanvasScript.h"
#include "game/customers/CustomerCommentSystem.h"
#include "game/customers/CustomerData.h"
#include "game/customers/dining/RestoFurnitureManager.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventCustomerKabur.h"
#include "game/events/kinds/EventLalat.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/quests/Tutorials.h"
#include "game/staff/StaffManager.h"

namespace pundo {

namespace {

using Dialogue = CustomerCanvasDialogueIdEnum;

constexpr float kTutorialPatienceRefill = 999;  // seconds

// What a complaint makes the customer say as it leaves, and write afterwards.
struct Grievance {
    CustomerComplaint complaint;
    CommentType comment;
    // Empty for complaints that are written as a comment but not spoken.
    std::optional<Dialogue> bubble;
};

constexpr Grievance kGrievances[] = {
    {CustomerComplaint::WrongOrder, CommentType::ServedIncorrectlyComplaint, Dialogue::WrongOrder},
    {CustomerComplaint::OutOfPatience, CommentType::ServedIncorrectlyComplaint, Dialogue::OutOfPatience},
    {CustomerComplaint::ExpensivePrice, CommentType::FoodExpensiveComplaint, Dialogue::PriceTooExpensive},
    {CustomerComplaint::AnnoyedByFly, CommentType::FlyComplaint, Dialogue::Fly},
    {CustomerComplaint::AnnoyedByArsonistKid, CommentType::ArsonistKidComplaint, Dialogue::ArsonistKid},
    {CustomerComplaint::AnnoyedByPyromaniacLady, CommentType::PyromanicaLadyComplaint, Dialogue::PyromaniacLady},
    {CustomerComplaint::AnnoyedByBombi, CommentType::BombiComplaint, {}},
    {CustomerComplaint::AnnoyedByThief, CommentType::ThiefComplaint, {}},
    {CustomerComplaint::AnnoyedByTuyul, CommentType::TuyulComplaint, {}},
    {CustomerComplaint::AnnoyedByKunti, CommentType::KuntilanakComplaint, Dialogue::Kuntilanak},
    {CustomerComplaint::InteruptWhileSitting, CommentType::InteruptWhileSittingComment, Dialogue::InteruptWhileSitting},
};

// Null for a complaint without a row in the table, which callers must check.
const Grievance* GrievanceOf(CustomerComplaint complaint) {
    return FindBy(kGrievances, &Grievance::complaint, complaint);
}

}  // namespace

void CustomerPundo::Describe(Type<CustomerPundo>& type) {
    using Self = CustomerPundo;
    type.Base<CustomerBaseClass>();
    type.Field("canvas", &Self::canvas).Required();
    type.Field("payParticle", &Self::payParticle).Required();
    type.Field("deadDespawnParticle", &Self::deadDespawnParticle).Required();
    type.Field("mangkukPundo", &Self::mangkukPundo).Required();
    type.Field("eatObject", &Self::eatObject);
    type.Field("bowlHand", &Self::bowlHand).Required();
    type.Field("giveInteraction", &Self::giveInteraction).Required();
    type.Field("giveDrinkInteraction", &Self::giveDrinkInteraction).Required();
    type.Field("kipasInteract", &Self::kipasInteract).Required();
    type.Field("drinkParticle", &Self::drinkParticle).Required();
    type.Field("crispParticle", &Self::crispParticle).Required();
    type.Field("fireParticle", &Self::fireParticle).Required();
    type.Field("customerCollider", &Self::customerCollider);
    type.Field("body", &Self::body);
    type.Field("floatingMoneyPrefab", &Self::floatingMoneyPrefab).Required();
    type.Field("sfxMangkokKebakar", &Self::sfxMangkokKebakar).Required();
    type.Field("onCustomerDrinkServed", &Self::onCustomerDrinkServed);
    type.Field("onCustomerEatExit", &Self::onCustomerEatExit);
    type.Field("randomDecidingDuration", &Self::_randomDecidingDuration);
    type.Field("customerFallOffset", &Self::_customerFallOffset);
    type.Operation("GiveDrinkOrder", &Self::GiveDrinkOrder);
    type.Operation("CanKipasInteractActivate", &Self::CanKipasInteractActivate);
}

void CustomerPundo::InitFSM() {
    using Self = CustomerPundo;
    // Each row gives a state its enter, update and exit handlers, in that order; those left out
    // have nothing to run. Walking and running away share LeavingUpdate, since they differ just in
    // how they set off.
    _fsm.Initialize(this, {
                              {WalkToSeat, &Self::WalkToSeatEnter, &Self::WalkToSeatUpdate},
                              {Deciding, &Self::DecidingEnter, &Self::DecidingUpdate},
                              {WaitForOrder, &Self::WaitForOrderEnter, &Self::WaitForOrderUpdate},
                              {Eat, &Self::EatEnter, &Self::EatUpdate, &Self::EatExit},
                              {WalkToCashier, &Self::WalkToCashierEnter, &Self::WalkToCashierUpdate},
                              {WaitForPayment, &Self::WaitForPaymentEnter, &Self::WaitForPaymentUpdate},
                              {WalkToDespawn, &Self::WalkToDespawnEnter, &Self::LeavingUpdate},
                              {RunToDespawn, &Self::RunToDespawnEnter, &Self::LeavingUpdate},
                              {WaitForCashierQueue, &Self::WaitForCashierQueueEnter, &Self::WaitForCashierQueueUpdate,
                               &Self::WaitForCashierQueueExit},
                              {WaitForHotBowl, &Self::WaitHotBowlEnter, &Self::WaitHotBowlUpdate},
                              {UpdatingQueue, &Self::UpdatingQueueEnter, &Self::UpdatingQueueUpdate},
                              {IdleOnSeat, &Self::IdleOnSeatEnter},
                              {Dead, &Self::FallDead, &Self::DeadUpdate},
                          });
}

void CustomerPundo::OnFrame() {
    // Frames can come before Spawn has set up the machine, when there is no state to update.
    if (_fsm.StateInitialized) _fsm.Update();
}

bool CustomerPundo::IsForgivingTutorial() {
    return Tutorials::Locked(TutorialLock::CustomerImpatience);
}

// Returns false with nothing reserved when every seat is taken.
bool CustomerPundo::ReserveDestination() {
    const Ref<RestoSeat> seat = RestoFurnitureManager::Instance()->GetEmptySeat();
    if (seat) SetTargetSeat(seat);
    return static_cast<bool>(seat);
}

// Links both sides: the customer keeps the seat, and the seat knows its customer. GiveUpEverything
// undoes the seat's side.
void CustomerPundo::SetTargetSeat(Ref<RestoSeat> seat) {
    _targetSeat = seat;
    seat->ReserveSeat(this);
}

void CustomerPundo::Spawn(Ref<SceneObject> spawnpos, Ref<SceneObject> despawnpos) {
    CustomerBaseClass::Spawn(spawnpos, despawnpos);
    InitFSM();
    // Without a seat there is nowhere to walk to, so the customer goes before any handler is
    // attached or its arrival announced.
    if (!_targetSeat) return Despawn();

    canvas->HideAllPanel();
    giveInteraction->OnObjectGiven.Add(this, &CustomerPundo::GiveOrder);
    giveInteraction->SetActive(false);
    giveDrinkInteraction->SetActive(false);
    eatObject.ActivateDeactivateObjects(false);
    onCustomerSpawned.Raise(this);
    // Comes last, because entering the state starts the walk, and the panels and interactions must
    // be hidden by then.
    _fsm.ChangeState(WalkToSeat);
}

void CustomerPundo::Despawn() {
    CustomerBaseClass::Despawn();
    // The manager may be gone, for instance while a scene closes, so both events are told only if
    // it exists.
    if (const auto events = GameEventManager::Existing()) {
        // The event is ended by a customer that got away without paying, not by one that paid or
        // complained.
        if (const auto kabur = events->GetEvent<EventCustomerKabur>(); kabur && IsNotPaying)
            kabur->ClearEventCustomer(EventEnding::DidHarm);
        if (const auto flies = events->GetEvent<EventLalat>()) flies->OnCustomerDespawn(this);
    }
    CustomerSpawner::Instance()->DespawnCustomer(this);
}

// Takes one frame off the patience and returns true once it has run out. With 0.01 seconds left
// and a frame of 0.016 it falls to -0.006. The result is then true, unless the tutorial is
// forgiving and the caller allows a refill, which sets 999 seconds and returns false.
bool CustomerPundo::LosePatience(bool refillInTutorial) {
    CurrentPatience -= Time::Delta();
    canvas->UpdateDurationPanel(CurrentPatience);
    if (CurrentPatience > 0) return false;
    if (!refillInTutorial || !IsForgivingTutorial()) return true;
    CurrentPatience = kTutorialPatienceRefill;
    return false;
}

void CustomerPundo::CancelIncomingCustomer() {
    // Customers in any other state are left alone.
    if (IsCustomerWalkingToSeat()) CustomerExit(false);
}

void CustomerPundo::ForceCustomerExit(bool isRunning) {
    CustomerExit(isRunning);
}

void CustomerPundo::LeaveWithComplaint(CustomerComplaint complaint) {
    // Recorded before the exit, which reads the latest complaint to choose between complaining and
    // praising.
    AddComplaint(complaint);
    CustomerExit(false);
}

void CustomerPundo::CustomerExit(bool isRunning) {
    // Keeps a customer that may not be sent away from being counted, released or rated.
    if (!CanForceToExit()) return;
    // However it goes: out of patience, put off or sent away.
    if (IsStillWithoutItsBowl()) Ledger::CountLeftUnserved();
    // Stops any movement still running on the customer, which would otherwise compete with the
    // walk out.
    Tween::CancelAll(Object());
    // Hides all panels, so it has to come before Complain and Praise, whose speech bubbles it
    // would otherwise close.
    GiveUpEverything();
    canvas->SetSeated(false);
    _fsm.ChangeState(isRunning ? RunToDespawn : WalkToDespawn);
    onCustomerLeaveStore.Raise(this);
    // One that runs off without paying leaves neither a comment nor a change of rating or rank.
    if (IsNotPaying) return;
    if (HasBadExperience()) {
        Complain(GetRecentComplaint());
    } else {
        Praise();
    }
}

// Whichever way it goes, it leaves no ticket, place in line, seat or fire behind.
void CustomerPundo::GiveUpEverything() {
    RemoveOrderTicket();
    LeaveCashier();
    PutOutFire();
    // The seat is told of the departure while the customer is still its occupant, and gives it up
    // afterwards.
    if (_targetSeat) {
        _targetSeat->OnCustomerLeave(this);
        _targetSeat->RemoveCustomer(this);
    }
    CustomerSpawner::Instance()->RemoveFromCustomerOnStore(this);
    canvas->HideAllPanel();
    eatObject.ActivateDeactivateObjects(false);
    giveInteraction->SetActive(false);
    giveDrinkInteraction->SetActive(false);
}

void CustomerPundo::RemoveOrderTicket() {
    const Ref<PundoSystem> kitchen = PundoSystem::Existing();
    // A customer that has not ordered yet has no ticket to look up.
    if (kitchen && CustomerOrder) kitchen->RemoveOrderTicket(kitchen->GetOrderTicket(this));
}

void CustomerPundo::Complain(CustomerComplaint complaint) {
    ShowComplaintDialogue(complaint);
    const Grievance* grievance = GrievanceOf(complaint);
    // A complaint missing from the table is still tracked, as Undefined, and still lowers the
    // rating below.
    CustomerCommentSystem::Instance()->TrackCustomerComment(grievance ? grievance->comment : CommentType::Undefined);
    BusinessRatingSystem::Instance()->ReduceRating(stat->ratingValue);
}

void CustomerPundo::ShowComplaintDialogue(CustomerComplaint complaint) {
    const Grievance* grievance = GrievanceOf(complaint);
    if (!grievance || !grievance->bubble) return;
    // After payment the bubble also shows the total and the tip. An interruption while sitting is
    // the exception and uses the plain bubble even then.
    if (_alreadyPay && complaint != CustomerComplaint::InteruptWhileSitting) {
        canvas->ShowPayDialogue(*grievance->bubble, {_totalPay, _tip});
    } else {
        // One that ate and could not pay says that it leaves without paying, rather than that it will eat elsewhere.
        const bool leavesUnpaid = complaint == CustomerComplaint::OutOfPatience && _hasHadBowl;
        canvas->ShowDialogue(*grievance->bubble, {}, leavesUnpaid ? "customer-leaves-unpaid" : "");
    }
}

void CustomerPundo::Praise() {
    if (_alreadyPay) canvas->ShowPayDialogue(Dialogue::DefaultPay, {_totalPay, _tip});
    CustomerCommentSystem::Instance()->TrackCustomerComment(CommentType::ServedCorrectlyComment);
    Ledger::AddRankChallenge(BusinessTierObjTypeEnum::ServeCustomerPundoCorrectly);
    // Rank XP is added twice at most: once for the customer's own rank, and once more when the
    // broth grants a bonus above zero.
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->Xp_customerRank(CustomerSpawnRank())));
    const auto broth = BrothBuffManager::Existing();
    if (broth && broth->GetXpBonus() > 0) Ledger::AddRankXP(broth->GetXpBonus());
    // The parts are summed and applied in one step. A base of 2 with a broth bonus of 0.5, no
    // musician and one flat amount of 0.3 raises the rating by 2.8. Without a broth manager its
    // share is 0.
    float rating = stat->ratingValue + (broth ? broth->GetRatingBonus() : 0) + MusicianRating();
    for (const auto& [source, amount] : _listRatingAddedAmountFlat) rating += amount;
    BusinessRatingSystem::Instance()->IncreaseRating(rating);
}

// An empty result means that the source has added nothing, which differs from a source that has
// added 0.
std::optional<float> CustomerPundo::TryGetRatingAmountFlat(const std::string& id) const {
    const float* amount = _listRatingAddedAmountFlat.Find(id);
    return amount ? std::optional(*amount) : std::nullopt;
}

void CustomerPundo::WalkToDespawnEnter() {
    // The walking animation is chosen to suit the weather, which running away leaves out.
    SetDestinationToTarget(despawnPosition, false, false, SetWeatherAnimation());
}

void CustomerPundo::RunToDespawnEnter() {
    SetDestinationToTarget(despawnPosition, true);
}

void CustomerPundo::LeavingUpdate() {
    if (HasArrived()) Despawn();
}

}  // namespace pundo
