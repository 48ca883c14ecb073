/*
 * Turns elapsed time and the opening of the business into customers in the scene. A spawn runs in
 * two steps: SpawnCustomer checks the limit, draws group and kind and loads the template
 * asynchronously, then Admit creates the object, reserves its destination and enters it in its
 * container. DespawnCustomer undoes that entry, so the container's list and group counts move
 * together. Customers in the store are kept in a separate list, filled and emptied by calls of its
 * own. Nothing spawns until InitializeSpawner has set the limits and enabled spawning.
 */
#include "game/customers/spawning/CustomerSpawner.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/CustomerData.h"
#include "game/framework/GameManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/quests/Tutorials.h"

namespace pundo {

namespace {

const Vec2 kOpeningBurstDelay{0.5f, 1.25f};  // seconds

// One template can serve several categories: the components for the others go. Gives the one that is left.
Ref<CustomerBaseClass> RemoveUnusedComponent(SceneObject& object, CustomerCategory category) {
    // Stays null when the template has no component for the category; Admit then discards the
    // object.
    Ref<CustomerBaseClass> kept;
    for (const Ref<CustomerBaseClass>& customer : object.GetAll<CustomerBaseClass>()) {
        if (customer->Category() == category) {
            kept = customer;
        } else {
            Destroy(customer);
        }
    }
    return kept;
}

}  // namespace

void CustomerSpawner::Describe(Type<CustomerSpawner>& type) {
    using Self = CustomerSpawner;
    type.Field("spawnPoint", &Self::spawnPoint);
    type.Field("despawnPoint", &Self::despawnPoint);
    type.Field("tutorialSpawnPoint", &Self::tutorialSpawnPoint);
    type.Field("initialSpawnPoint", &Self::initialSpawnPoint);
    type.Field("minInitialSpawnCustomer", &Self::minInitialSpawnCustomer);
    type.Field("maxInitialSpawnCustomer", &Self::maxInitialSpawnCustomer);
    type.Field("container", &Self::container);
    type.Field("customerSpawnParent", &Self::customerSpawnParent);
}

void CustomerSpawner::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &CustomerSpawner::InitializeSpawner});
}

void CustomerSpawner::InitializeSpawner() {
    if (const auto clock = DayNightManager::Existing())
        clock->OnDayStartEvent.Add(this, &CustomerSpawner::RefreshLimits);
    if (const auto ranks = BusinessTierSystem::Existing()) ranks->OnLevelUp.Add(this, &CustomerSpawner::RefreshLimits);
    // Containers start with a limit of 0 and a timer of 0, so without this they would count as
    // full and come due on the first open frame.
    RefreshSpawner();
    _IsSpawnEnable = true;
    if (const auto business = BusinessManager::Existing()) {
        business->OnBusinessOpenStatusChanged.Add(this, &CustomerSpawner::SpawnInitialCustomer);
        business->OnShiftStateChanged.Add(this, &CustomerSpawner::ShiftChangeListerner);
    }
}

void CustomerSpawner::RefreshLimits() {
    for (CustomerSpawnContainer& each : container) each.RefreshSpawnContainer();
}

void CustomerSpawner::RefreshSpawner() {
    RefreshLimits();
    // Comes after the limits, because refreshing those also rebuilds the delay range that
    // RefreshTimer draws from.
    for (CustomerSpawnContainer& each : container) each.RefreshTimer();
}

void CustomerSpawner::ResetNextDay() {
    currCustNum = 0;
    customersOnStore.clear();
    RefreshSpawner();
}

void CustomerSpawner::OnFrame() {
    if (!_IsSpawnEnable || !BusinessManager::IsOpenNow()) return;
    if (BusinessManager::Existing()->ShiftState() != BusinessShiftStateEnum::InProgress) return;
    for (CustomerSpawnContainer& each : container) {
        each.UpdateTimer();
        if (each.SpawnTimer > 0) continue;
        // Restarted before the attempt, so when the container is full or spawning is locked the
        // next try comes after a whole new delay rather than on the next frame.
        each.RefreshTimer();
        if (Tutorials::Locked(TutorialLock::CustomerSpawning)) return;
        if (each.category != CustomerCategory::CustomerTakeAway) SpawnCustomer(each.category);
    }
}

CustomerSpawnContainer* CustomerSpawner::GetContainer(CustomerCategory category) {
    return FindBy(container, &CustomerSpawnContainer::category, category);
}

void CustomerSpawner::SpawnCustomerTutorial() {
    SpawnCustomer(CustomerCategory::CustomerPundo, Random::Pick(tutorialSpawnPoint));
}

// A stall whose spawning is off, as while the cart burns, has no crowd at the opening either.
void CustomerSpawner::SpawnInitialCustomer(bool isBusinessOpen) {
    if (!isBusinessOpen || !_IsSpawnEnable) return;
    for (int left = Random::Int(minInitialSpawnCustomer, maxInitialSpawnCustomer + 1); left > 0; --left) {
        const float delay = Random::Real(kOpeningBurstDelay);
        const Ref<SceneObject> point = Random::Pick(initialSpawnPoint.empty() ? spawnPoint : initialSpawnPoint);
        // Each diner gets a delay of its own, and the limit is checked when that delay ends, not
        // now.
        Delay(delay, [this, point] { SpawnCustomer(CustomerCategory::CustomerPundo, point); });
    }
}

void CustomerSpawner::SpawnCustomer(CustomerCategory category, Ref<SceneObject> customSpawnPoint) {
    const CustomerSpawnContainer* source = GetContainer(category);
    if (!source || source->IsMaxSpawn()) return;
    const Ref<SceneObject> point = customSpawnPoint ? customSpawnPoint : Random::Pick(spawnPoint);
    const std::optional<int> group = source->GetSpawnableGroup();
    if (!group) return;
    const Ref<CustomerData> kind = source->customerSpawnGroup.at(*group).GetSpawnableCustomerFromThisGroup();
    // Possible even for an open group: if its first kind meets the requirements but has no
    // template, and no other kind may come, nothing is left to draw.
    if (!kind) return;

    // Holds copies and a group index, since loading may finish after this call has returned.
    const Request request{category, *group, kind, point};
    Resources::LoadAsync<SceneObject>(kind->prefab,
                                      {this, [this, request](Ref<SceneObject> prefab) { Admit(request, prefab); }});
}

void CustomerSpawner::Admit(const Request& request, Ref<SceneObject> prefab) {
    if (!prefab) return Log::Error("The template of the customer {} is missing", request.kind->customerID);
    // Checked again because the business may have closed while the template loaded.
    if (!BusinessManager::IsOpenNow()) return;

    const Ref<SceneObject> object =
        Instantiate(prefab, request.point->Position(), request.point->Rotation(), customerSpawnParent);
    const Ref<CustomerBaseClass> customer = RemoveUnusedComponent(*object, request.category);
    if (!customer || !customer->ReserveDestination()) {
        object->SetActive(false);
        return Destroy(object);
    }
    CustomerSpawnContainer& source = *GetContainer(request.category);
    // Listed, counted and given its group before Spawn, because Spawn may despawn the customer at
    // once, and DespawnCustomer then needs the list entry and the group index. The take-away
    // customer's Spawn also reads stat.
    source.spawnedCustomer.push_back(customer);
    ++source.customerSpawnGroup.at(request.group).currSpawnThisGroup;
    customer->stat = request.kind;
    customer->customerGroupIdx = request.group;
    customer->Spawn(request.point, despawnPoint.empty() ? request.point : Random::Pick(despawnPoint));
}

void CustomerSpawner::DespawnCustomer(Ref<CustomerBaseClass> customer) {
    CustomerSpawnContainer* source = GetContainer(customer->Category());
    // The count drops only when the customer was still listed, so a second call, or one after
    // DespawnAllCustomers has zeroed the counts, does not lower it again.
    if (source && RemoveFirst(source->spawnedCustomer, customer)) {
        --source->customerSpawnGroup.at(customer->customerGroupIdx).currSpawnThisGroup;
    }
    Destroy(customer->Object());
}

void CustomerSpawner::DespawnAllCustomers() {
    for (const Ref<CustomerBaseClass>& customer : GetSpawnedCustomers()) {
        customer->SetActive(false);
        Destroy(customer->Object());
    }
    for (CustomerSpawnContainer& each : container) {
        each.spawnedCustomer.clear();
        for (CustomerSpawnerGroup& group : each.customerSpawnGroup) group.currSpawnThisGroup = 0;
    }
}

void CustomerSpawner::EnableCustomerSpawning(bool enable) {
    _IsSpawnEnable = enable;
    // Those already on their way are asked to turn back too. The timers stand still while spawning
    // is off and go on from the same point afterwards.
    if (!enable) ForceIncomingCustomerToExit();
}

void CustomerSpawner::ForceIncomingCustomerToExit() {
    for (const Ref<CustomerBaseClass>& customer : GetSpawnedCustomers()) customer->CancelIncomingCustomer();
}

void CustomerSpawner::ForceCustomerToExit(bool runingExit, CustomerComplaint complaint) {
    // Loops over a fresh list: a waiting take-away customer takes itself off customersOnStore as
    // it leaves, which would upset a loop over the member itself.
    for (const Ref<CustomerBaseClass>& customer : GetCustomerOnStore<CustomerBaseClass>()) {
        if (complaint != CustomerComplaint::None) customer->AddComplaint(complaint);
        customer->ForceCustomerExit(runingExit);
    }
}

void CustomerSpawner::ShiftChangeListerner(BusinessShiftStateEnum shiftState) {
    using enum BusinessShiftStateEnum;
    // OnFrame starts nobody new in these states, and this turns back those still walking in.
    // Customers already inside are not forced out here.
    if (shiftState == InProgressCloseToFinish || shiftState == Finished) ForceIncomingCustomerToExit();
}

void CustomerSpawner::AddSpawnModifier(CustomerSpawnModifierID modifier, const std::string& source,
                                       float modifierValue) {
    for (CustomerSpawnContainer& each : container) each.AddSpawnModifier(modifier, source, modifierValue);
}

void CustomerSpawner::RemoveSpawnModifier(CustomerSpawnModifierID modifier, const std::string& source) {
    for (CustomerSpawnContainer& each : container) each.RemoveSpawnModifier(modifier, source);
}

void CustomerSpawner::AddToCustomerOnStore(Ref<CustomerBaseClass> cust) {
    if (!Contains(customersOnStore, cust)) customersOnStore.push_back(cust);
}

void CustomerSpawner::RemoveFromCustomerOnStore(Ref<CustomerBaseClass> cust) {
    // Sweeps out entries whose customer has since been destroyed as well.
    std::erase_if(customersOnStore, [&](const Ref<CustomerBaseClass>& listed) { return !listed || listed == cust; });
}

}  // namespace pundo
