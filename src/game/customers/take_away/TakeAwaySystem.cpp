/*
 * Keeps a table from each waiting spot to the customer who holds it, with null marking a free one.
 * InitializeSystem builds the table from the positions set in the scene. GetCustomerWaitPos only
 * looks for a free spot, so a caller has to claim it through OccupiedWaitPos before the next one
 * asks.
 */
#include "game/customers/take_away/TakeAwaySystem.h"

#include "game/customers/CustomerBaseClass.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

void TakeAwaySystem::Describe(Type<TakeAwaySystem>& type) {
    type.Field("customerWaitPos", &TakeAwaySystem::customerWaitPos);
}

void TakeAwaySystem::OnCreate() {
    SceneInstance::OnCreate();
    InitializeSystem();
}

void TakeAwaySystem::InitializeSystem() {
    _customerWaitPosData.clear();
    for (const Ref<SceneObject>& pos : customerWaitPos) {
        // Each key is a newly made pointer, so one handed out before a rebuild matches no spot
        // afterwards.
        _customerWaitPosData[std::make_shared<TakeAwayPosContainer>(TakeAwayPosContainer{pos})] = nullptr;
    }
}

bool TakeAwaySystem::IsUnlocked() const {
    return BusinessUpgradeManager::Instance()->IsFeatureUnlocked(BusinessFeatureIDEnum::TakeAway);
}

TakeAwayPosPtr TakeAwaySystem::GetCustomerWaitPos() const {
    for (const auto& [spot, occupant] : _customerWaitPosData) {
        if (!occupant) return spot;
    }
    return nullptr;
}

void TakeAwaySystem::OccupiedWaitPos(const TakeAwayPosPtr& spot, Ref<CustomerBaseClass> customer) {
    if (Ref<CustomerBaseClass>* occupant = _customerWaitPosData.Find(spot)) *occupant = customer;
}

}  // namespace pundo
