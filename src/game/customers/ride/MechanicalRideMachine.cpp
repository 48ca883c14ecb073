/*
 * Runs the ride for its one customer at a time and remembers in the daily list that it was used. A
 * reservation comes first, then the customer starts the ride once seated; when the time is up, the
 * machine tells the customer to get off, who marks the day and clears the reservation.
 */
#include "game/customers/ride/MechanicalRideMachine.h"

#include "engine/animation/Animator.h"
#include "game/customers/ride/CustomerMechanicalRide.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void MechanicalRideMachine::Describe(Type<MechanicalRideMachine>& type) {
    using Self = MechanicalRideMachine;
    type.Field("coinOperatedRideAnim", &Self::coinOperatedRideAnim).Required();
    type.Field("customerSitPos", &Self::customerSitPos).Required();
    type.Field("customerStandPos", &Self::customerStandPos).Required();
    type.Field("rideDuration", &Self::rideDuration);
    type.Field("generatedCrystal", &Self::generatedCrystal);
}

bool MechanicalRideMachine::HasUsedToday() const {
    return Contains(OfflineDataManager::Instance()->dailyStringList, CUST_SPAWN_SAVE_ID);
}

void MechanicalRideMachine::MarkUsedToday() {
    // The test keeps the id from being listed twice.
    if (!HasUsedToday()) OfflineDataManager::Instance()->dailyStringList.emplace_back(CUST_SPAWN_SAVE_ID);
}

void MechanicalRideMachine::ReserveMachine(Ref<CustomerMechanicalRide> customer) {
    _customerUsingMachine = customer;
    // Linked both ways: the machine calls its rider at the end, and the rider needs the machine's
    // places and payment.
    customer->machine = this;
}

void MechanicalRideMachine::OnFrame() {
    // IsActive is tested first, so the timer stands still between rides.
    if (IsActive && (_timer -= Time::Delta()) <= 0) StopRide();
}

void MechanicalRideMachine::StopRide() {
    // Stopped before the rider is called, so the next frame cannot end the same ride again.
    SetRunning(false);
    if (_customerUsingMachine) _customerUsingMachine->GetOffTheMachine();
}

void MechanicalRideMachine::OnDayChange() {
    SetRunning(false);
    RemoveCustomer();
}

void MechanicalRideMachine::SetRunning(bool running) {
    IsActive = running;
    _timer = running ? rideDuration : 0;
    coinOperatedRideAnim->SetBool("isRiding", running);
}

}  // namespace pundo
