/*
 * Listens for colliders entering a volume and raises events for those that pass its filters. The
 * relay on the object feeds Execute, which checks the once-only flag, then the kind of visitor,
 * then the optional chance roll. Separately, a volume with opening hours follows the clock and
 * switches its collider on and off, so outside those hours the filtering is not reached through
 * the collider.
 */
#include "game/items/interaction/kinds/GenericOnTriggerEnterEventScript.h"

#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/components/EventRelays.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"

namespace pundo {

void GenericOnTriggerEnterEventScript::Describe(Type<GenericOnTriggerEnterEventScript>& type) {
    using Self = GenericOnTriggerEnterEventScript;
    type.Field("onEnter", &Self::onEnter);
    type.Field("isAvailableAllTheTime", &Self::isAvailableAllTheTime);
    type.Field("timeStartAvailable", &Self::timeStartAvailable);
    type.Field("timeStopAvailable", &Self::timeStopAvailable);
    type.Field("triggerType", &Self::_triggerType);
    type.Field("buildItem", &Self::_buildItem);
    type.Field("destroyType", &Self::_destroyType);
    type.Field("onCorrectBuildItem", &Self::onCorrectBuildItem);
    type.Field("onWrongBuildItem", &Self::onWrongBuildItem);
    type.Field("isOnlyExecutedOnce", &Self::_isOnlyExecutedOnce);
    type.Field("isRandom", &Self::_isRandom);
    type.Field("randomChance", &Self::_randomChance);
    type.Field("onEnterRandomChance", &Self::onEnterRandomChance);
    type.Field("collider", &Self::_col);
}

void GenericOnTriggerEnterEventScript::OnFirstFrame() {
    if (!_col) _col = Get<Collider>();
    Object()->GetOrAdd<TriggerEnterRelay>()->event.Add(this, &GenericOnTriggerEnterEventScript::Execute);
    if (!isAvailableAllTheTime)
        GameManager::WaitUntilInitialize({this, &GenericOnTriggerEnterEventScript::FollowClock});
}

void GenericOnTriggerEnterEventScript::FollowClock() {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    clock->timeChanged.Add(this, [this](int, int, float timeOfDay) { CheckTime(timeOfDay); });
    // The event reports later changes, so the present time is applied by hand once.
    CheckTime(clock->timeOfDay);
}

void GenericOnTriggerEnterEventScript::CheckTime(float timeOfDay) {
    if (isAvailableAllTheTime) return;
    const bool started = timeOfDay >= timeStartAvailable;
    const bool notStopped = timeOfDay < timeStopAvailable;
    // A start before the stop needs both conditions: for 8 to 17, 8 is on and 17 is already off.
    // Otherwise either is enough: for 22 to 6, 23 and 5 are on and 12 is off. Equal hours leave
    // the volume on all day.
    _col->SetEnabled(timeStartAvailable < timeStopAvailable ? started && notStopped : started || notStopped);
}

void GenericOnTriggerEnterEventScript::Execute(Ref<Collider> other) {
    if (_isOnlyExecutedOnce && _hasExecuted) return;
    if (_triggerType == TriggerTypeEnum::BuildItem) {
        const auto pickable = PickablesScript::FreeOn(*other->Object());
        if (!pickable || !ReceiveItem(*pickable)) return;
    } else if (!other->HasTag("Player")) {
        return;
    }
    onEnter.Raise();
    if (_isRandom) {
        // A chance of 50 wins on rolls 1 to 49, a chance of 100 wins on every roll, and 1 or less
        // never wins. onEnter has been raised by now whatever the roll.
        if (_randomChance <= static_cast<float>(Random::Int(1, 100))) return;
        onEnterRandomChance.Raise();
    }
    // Reached only when the visitor was accepted and any roll was won, so a lost roll leaves a
    // once-only volume open for another try.
    _hasExecuted = true;
}

// True for the correct item.
bool GenericOnTriggerEnterEventScript::ReceiveItem(PickablesScript& pickable) {
    using enum BuildItemDestroyEnum;
    const bool correct = !_buildItem || _buildItem == pickable.itemToPlace;
    // The item's correctness picks which setting applies: under DestroyCorrectItem a wrong item is
    // compared with DestroyWrongItem, does not match, and stays.
    const bool destroys =
        _destroyType == DestroyAllItem || _destroyType == (correct ? DestroyCorrectItem : DestroyWrongItem);
    // An item that would be destroyed but may not be is ignored altogether: neither the correct
    // nor the wrong event is raised.
    if (destroys && pickable.itemToPlace->isNotDestroyable) return false;
    if (destroys) Destroy(pickable.Object());
    (correct ? onCorrectBuildItem : onWrongBuildItem).Raise();
    return correct;
}

}  // namespace pundo
