/*
 * Decides when the next customer of one category is due, whether there is room, and which group it
 * comes from. CustomerSpawner drives it: it runs the timer down during an open shift, has the
 * delay redrawn when it ends, and then asks for room and a group. The limit and the delay range
 * are rebuilt from base values plus modifiers, so RefreshSpawnContainer has to run before the
 * first RefreshTimer. The list of customers out and the group counts read here are kept up by
 * CustomerSpawner.
 */
#include "game/customers/spawning/CustomerSpawnContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/CustomerData.h"
#include "game/progression/Ledger.h"

namespace pundo {

namespace {

constexpr float kBoostDelayReduction = 2;  // seconds
constexpr float kShortestDelay = 1;

}  // namespace

void CustomerSpawnerGroup::Describe(Type<CustomerSpawnerGroup>& type) {
    type.Field("spawnGroupID", &CustomerSpawnerGroup::spawnGroupID);
    type.Field("customerData", &CustomerSpawnerGroup::customerData);
    type.Field("groupMaxSpawn", &CustomerSpawnerGroup::groupMaxSpawn);
    type.Field("useSpawnChances", &CustomerSpawnerGroup::useSpawnChances);
}

bool CustomerSpawnerGroup::WinsChanceDraw() const {
    // Each roll is separate and the first win ends the search: chances of 30 and 50 let the group
    // through about 65% of the time (1 - 0.7 * 0.5). The winning kind is not reported, so
    // GetSpawnableCustomerFromThisGroup draws the kind anew.
    return std::ranges::any_of(customerData, [](const Ref<CustomerData>& kind) {
        return kind->IsSpawnRequirementMet() && !kind->prefab.empty() && kind->useSpawnChances &&
               Random::Real(0, 100) <= kind->spawnChances;
    });
}

Ref<CustomerData> CustomerSpawnerGroup::GetSpawnableCustomerFromThisGroup() const {
    std::vector<Ref<CustomerData>> candidates;
    for (const Ref<CustomerData>& kind : customerData) {
        if (kind->prefab.empty()) {
            Log::Warning("The customer {} has no template", kind->customerID);
        } else if (kind->IsSpawnRequirementMet()) {
            candidates.push_back(kind);
        }
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void CustomerSpawnContainer::CustomerDayMaxSpawnContainer::Describe(Type<CustomerDayMaxSpawnContainer>& type) {
    type.Field("day", &CustomerDayMaxSpawnContainer::day);
    type.Field("maxSpawn", &CustomerDayMaxSpawnContainer::maxSpawn);
}

void CustomerSpawnContainer::Describe(Type<CustomerSpawnContainer>& type) {
    using Self = CustomerSpawnContainer;
    type.Field("category", &Self::category);
    type.Field("randomSpawnDelayMobile", &Self::_randomSpawnDelayMobile);
    type.Field("maxCustomerSpawnMobile", &Self::_maxCustomerSpawnMobile);
    type.Field("dayBasedMaxCustomerSpawn", &Self::dayBasedMaxCustomerSpawn);
    type.Field("rankBasedMaxCustomerSpawnMobile", &Self::_rankBasedMaxCustomerSpawnMobile);
    type.Field("customerSpawnGroup", &Self::customerSpawnGroup);
}

bool CustomerSpawnContainer::IsMaxSpawn() const {
    // One that was destroyed along with its seat is still listed.
    return std::ranges::count_if(spawnedCustomer, [](const auto& customer) { return static_cast<bool>(customer); }) >=
           MaxCustomerSpawn;
}

// If a day is listed twice, the last entry wins. A day limit below 1 counts as none and falls
// through to the rank: with three rank entries, rank 2 reads index 1 and rank 3 gets the general
// limit.
int CustomerSpawnContainer::LimitForToday() const {
    int limit = 0;
    for (const CustomerDayMaxSpawnContainer& entry : dayBasedMaxCustomerSpawn) {
        if (entry.day == Ledger::Day()) limit = entry.maxSpawn;
    }
    if (limit >= 1) return limit;
    const int rank = Ledger::Rank();
    return rank < Count(_rankBasedMaxCustomerSpawnMobile) ? _rankBasedMaxCustomerSpawnMobile.at(rank - 1)
                                                          : _maxCustomerSpawnMobile;
}

void CustomerSpawnContainer::RefreshSpawnContainer() {
    _defaultMaxCustSpawn = LimitForToday();
    CheckModifier();
}

void CustomerSpawnContainer::CheckModifier() {
    RandomSpawnDelay = _randomSpawnDelayMobile + ModifierSum(CustomerSpawnModifierID::SpawnDelayModifier);
    // The sum is rounded once, after adding: two sources of 0.4 make 0.8 and raise the limit by 1,
    // where rounding each would add nothing.
    MaxCustomerSpawn = _defaultMaxCustSpawn + RoundToInt(ModifierSum(CustomerSpawnModifierID::MaxSpawnModifier));
}

float CustomerSpawnContainer::ModifierSum(CustomerSpawnModifierID modifier) {
    float sum = 0;
    for (const auto& [source, amount] : _spawnerModifierData[modifier]) sum += amount;
    return sum;
}

void CustomerSpawnContainer::AddSpawnModifier(CustomerSpawnModifierID modifier, const std::string& source,
                                              float amount) {
    // Assignment, so a source that sends 2 and then 3 counts as 3, not 5.
    _spawnerModifierData[modifier][source] = amount;
    CheckModifier();
}

void CustomerSpawnContainer::RemoveSpawnModifier(CustomerSpawnModifierID modifier, const std::string& source) {
    _spawnerModifierData[modifier].erase(source);
    CheckModifier();
}

void CustomerSpawnContainer::RefreshTimer() {
    float delay = Random::Real(RandomSpawnDelay);
    if (const auto business = BusinessManager::Existing()) {
        delay -= business->custSpawnDelayReduction + (business->IsCustBoostOn() ? kBoostDelayReduction : 0);
    }
    // A draw of 5 less a reduction of 1 and the boost of 2 waits 2 seconds; a draw of 3 would give
    // 0 and is held at 1.
    SpawnTimer = std::max(delay, kShortestDelay);
}

void CustomerSpawnContainer::UpdateTimer() {
    SpawnTimer -= Time::Delta();
}

// Groups with chances go first, in list order, and the first to win is taken at once. Groups
// without chances are only collected, and one of them is picked when no chance group has won.
std::optional<int> CustomerSpawnContainer::GetSpawnableGroup() const {
    std::vector<int> plainGroups;
    for (int index = 0; index < Count(customerSpawnGroup); ++index) {
        const CustomerSpawnerGroup& group = customerSpawnGroup[index];
        const bool isOpen = !group.customerData.empty() && group.customerData.front()->IsSpawnRequirementMet();
        if (!isOpen || group.IsSpawnedReachedLimit()) continue;
        if (!group.useSpawnChances) {
            plainGroups.push_back(index);
        } else if (group.WinsChanceDraw()) {
            return index;
        }
    }
    return plainGroups.empty() ? std::nullopt : std::optional(Random::Pick(plainGroups));
}

}  // namespace pundo
