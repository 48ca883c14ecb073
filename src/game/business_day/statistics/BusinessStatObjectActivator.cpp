/*
 * Switches a set of objects on once an all-time statistic reaches a required value. The objects
 * are off from creation until the total can be read; if it falls short, the component listens to
 * changes of the totals and unsubscribes at the first one that meets the value.
 */
#include "game/business_day/statistics/BusinessStatObjectActivator.h"

#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/framework/GameManager.h"
#include "game/framework/WhenSaveLoaded.h"

namespace pundo {

void BusinessStatObjectActivator::Describe(Type<BusinessStatObjectActivator>& type) {
    type.Field("statToCheck", &BusinessStatObjectActivator::statToCheck);
    type.Field("requiredValue", &BusinessStatObjectActivator::requiredValue);
    type.Field("objectsWhenValueAchieved", &BusinessStatObjectActivator::objectsWhenValueAchieved);
}

void BusinessStatObjectActivator::OnCreate() {
    objectsWhenValueAchieved.DeactivateAllObjects();
}

void BusinessStatObjectActivator::OnFirstFrame() {
    const Callback<> initialize{this, &BusinessStatObjectActivator::Initialize};
    if (GameManager::HasInstance()) {
        GameManager::WaitUntilInitialize(initialize);
    } else {
        StartRoutine(WhenSaveLoaded(initialize));
    }
}

void BusinessStatObjectActivator::Initialize() {
    const auto stats = BusinessStatTrackingSystem::Existing();
    if (!stats) return;
    // Reaching the value exactly is enough: with requiredValue 50, a total of 50 counts as
    // achieved and 49 does not.
    const bool isAchieved = stats->GetTotalStatValue(statToCheck) >= requiredValue;
    objectsWhenValueAchieved.ActivateDeactivateObjects(isAchieved);
    // Subscribed after the read above, because reading a statistic for the first time creates it
    // and raises this same event.
    if (!isAchieved) stats->OnTotalStatChanged.Add(this, &BusinessStatObjectActivator::OnStatChanged);
}

void BusinessStatObjectActivator::OnStatChanged(BusinessStatTypeEnum stat, float value) {
    if (stat != statToCheck || value < requiredValue) return;
    objectsWhenValueAchieved.ActivateDeactivateObjects(true);
    BusinessStatTrackingSystem::Instance()->OnTotalStatChanged.RemoveOwner(this);
}

}  // namespace pundo
