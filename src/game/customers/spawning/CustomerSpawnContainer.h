#pragma once

#include "engine/core/Lists.h"
#include "game/customers/CustomerBaseClass.h"

namespace pundo {

enum class CustomerSpawnModifierID { SpawnDelayModifier, MaxSpawnModifier };

// Kinds of customer that are drawn, and limited, together. The first kind's requirements open the group.
struct CustomerSpawnerGroup {
    static void Describe(Type<CustomerSpawnerGroup>& type);

    bool IsSpawnedReachedLimit() const { return groupMaxSpawn > 0 && currSpawnThisGroup >= groupMaxSpawn; }
    // Rolls for each of its kinds that has a chance of its own.
    bool WinsChanceDraw() const;
    // Empty when no kind may come.
    Ref<CustomerData> GetSpawnableCustomerFromThisGroup() const;

    std::string spawnGroupID;
    std::vector<Ref<CustomerData>> customerData;
    int groupMaxSpawn = -1;  // 0 or less is no limit
    bool useSpawnChances = false;
    int currSpawnThisGroup = 0;  // diners of the group out now
};

// How often the customers of one category come, how many may be out at once, and who they are.
class CustomerSpawnContainer {
public:
    struct CustomerDayMaxSpawnContainer {
        static void Describe(Type<CustomerDayMaxSpawnContainer>& type);

        int day = 0;       // a day number
        int maxSpawn = 0;  // diners
    };

    static void Describe(Type<CustomerSpawnContainer>& type);

    bool IsMaxSpawn() const;
    // Works out the limit for this day and rank.
    void RefreshSpawnContainer();
    void RefreshTimer();
    void UpdateTimer();

    // A source has one value under each modifier; the sources add up.
    void AddSpawnModifier(CustomerSpawnModifierID modifier, const std::string& source, float amount);
    void RemoveSpawnModifier(CustomerSpawnModifierID modifier, const std::string& source);

    // Draws the index of a group, if any has a customer to send.
    std::optional<int> GetSpawnableGroup() const;

    CustomerCategory category = CustomerCategory::CustomerPundo;
    std::vector<CustomerSpawnerGroup> customerSpawnGroup;
    std::vector<Ref<CustomerBaseClass>> spawnedCustomer;
    Vec2 RandomSpawnDelay;     // seconds, with the modifiers
    int MaxCustomerSpawn = 0;  // diners
    float SpawnTimer = 0;      // seconds left

private:
    int LimitForToday() const;
    void CheckModifier();
    float ModifierSum(CustomerSpawnModifierID modifier);

    Vec2 _randomSpawnDelayMobile;  // seconds
    std::vector<CustomerDayMaxSpawnContainer> dayBasedMaxCustomerSpawn;
    std::vector<int> _rankBasedMaxCustomerSpawnMobile;  // from rank 1; its last entry is never used
    int _maxCustomerSpawnMobile = 0;                    // where neither list gives a limit
    OrderedMap<CustomerSpawnModifierID, OrderedMap<std::string, float>> _spawnerModifierData;
    int _defaultMaxCustSpawn = 0;  // diners
};

}  // namespace pundo
