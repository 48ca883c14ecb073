/*
 * Lets a small spirit rob the cash register. A start makes it and gives it the register, its spawn
 * point and this event. StealMoney takes the money and leaves the sum in amountToSteal, from which
 * SpawnMoney later sets the worth of the dropped pickup. Escape and the change of day both end in
 * EventFinish, whose clearing destroys the spirit.
 */
#include "game/events/kinds/EventTuyul.h"

#include <cmath>

#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/FloatingMoney.h"
#include "game/events/core/EventDice.h"
#include "game/events/kinds/NPCTuyul.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void EventTuyul::Describe(Type<EventTuyul>& type) {
    using Self = EventTuyul;
    type.Base<GameEvent>();
    type.Field("tuyulTemplate", &Self::tuyulTemplate).Required();
    type.Field("spawnPoint", &Self::spawnPoint).Required();
    type.Field("cashRegisterPoint", &Self::cashRegisterPoint).Required();
    type.Field("stealPercentage", &Self::stealPercentage);
    type.Field("floatingMoneyTemplate", &Self::floatingMoneyTemplate).Required();
    type.Operation("OnTuyulEscaped", &Self::OnTuyulEscaped);
}

void EventTuyul::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &EventTuyul::Join});
}

void EventTuyul::Join() {
    SubscribeToManager();
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.Add(this, &EventTuyul::OnNextDay);
}

void EventTuyul::OnDestroy() {
    // Undoes the Add made in Join, so the clock no longer lists this event once it is destroyed.
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.RemoveOwner(this);
}

void EventTuyul::ExecuteEvent() {
    StartRoutine(StartAfterDelay());
}

void EventTuyul::EventStart() {
    GameEvent::EventStart();
    SpawnTuyul();
}

void EventTuyul::SpawnTuyul() {
    if (_activeTuyul) return;
    _activeTuyul = Instantiate(tuyulTemplate.Get(), spawnPoint->Position(), spawnPoint->Rotation())->Get<NPCTuyul>();
    _activeTuyul->Initialize(cashRegisterPoint, spawnPoint, this);
    PermanentNotifyManager::Instance()->AddNotify(PermanentNotifID::Tuyul);
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::Tuyul);
}

void EventTuyul::StealMoney() {
    const auto game = GameManager::Instance();
    const float share = game->GetCurrency(MoneyType::Lp) * stealPercentage;
    // Fractions are cut off: at 0.01, a purse of 2550 gives 25.5 and loses 25, while one of 60
    // gives 0.6 and loses nothing. A negative purse fails the same test, and a share that is not
    // finite is caught first because it has no int value.
    amountToSteal = std::isfinite(share) && share >= 1 ? static_cast<int>(share) : 0;
    // The field has been set to 0 by now, so an earlier theft's sum does not remain in it.
    if (amountToSteal <= 0) return;
    game->ReduceCurrency(MoneyType::Lp, static_cast<float>(amountToSteal), false, false);
    Notify("tuyul-steal-money-notify",
           {.substituteText = {{"{value}", TextFormat::CurrencyMoney(static_cast<float>(amountToSteal))}}});
}

Ref<SceneObject> EventTuyul::SpawnMoney(Vec3 position) {
    // Starts outside the unit circle, at a length of about 1.41, so the loop draws at least once.
    // Draws from the corners of the square are thrown away, which keeps the spread round.
    Vec3 scatter{1, 0, 1};
    while (Length(scatter) > 1) scatter = {EventDice::Real(-1, 1), 0, EventDice::Real(-1, 1)};
    // Halving the scatter lands the money at most 0.5 from the position sideways, and it always
    // starts 0.5 above it.
    const Vec3 at = position + Vec3(scatter.x * 0.5f, 0.5f, scatter.z * 0.5f);
    const Ref<SceneObject> money = Instantiate(floatingMoneyTemplate, at, kNoRotation, Object());
    if (const auto pickup = money->Get<FloatingMoney>())
        pickup->Initialize(static_cast<float>(std::max(amountToSteal, 0)));
    return money;
}

void EventTuyul::EventFinish() {
    GameEvent::EventFinish();
    EventCleared();
}

void EventTuyul::EventCleared() {
    GameEvent::EventCleared();
    const Ref<NPCTuyul> tuyul = std::exchange(_activeTuyul, nullptr);
    // The warning goes up together with the spirit, so without one there is nothing to take down.
    if (!tuyul) return;
    if (const auto warnings = PermanentNotifyManager::Existing()) warnings->RemoveNotify(PermanentNotifID::Tuyul);
    Destroy(tuyul->Object());
}

}  // namespace pundo
