#pragma once

#include "engine/data/Asset.h"
#include "game/framework/Gender.h"
#include "game/progression/UnlockRequirement.h"

namespace pundo {

class BuildItem;

// One kind of customer: when it comes, what it likes, how long it waits and how well it tips.
class CustomerData : public Asset {
public:
    static void Describe(Type<CustomerData>& type);

    bool IsSpawnRequirementMet() const;
    // The rank from which it comes; 0 when it asks for none.
    int SpawnRank() const;

    std::string customerID;
    std::vector<UnlockRequirement> spawnRequirement;
    std::string prefab;  // the path of its template
    Gender gender = Gender::Male;
    float minTip = 0;          // Lp, when taking away
    float maxTip = 0;          // Lp
    float minTipMobile = 0;    // Lp, when dining in
    float maxTipMobile = 0;    // Lp
    float eatingDuration = 0;  // seconds
    float patience = 0;        // seconds
    Ref<BuildItem> preferedFood;
    float foodOrderChances = 0;  // percent
    Ref<BuildItem> preferedDrink;
    float drinkOrderChances = 0;  // percent
    float ratingValue = 0;        // gained when it leaves content, and lost when it complains
    bool useSpawnChances = false;
    float spawnChances = 0;  // percent
};

}  // namespace pundo
