/*
 * Lists the fields of a kind of customer for its data, and answers from its unlock requirements
 * whether it may come yet and from which rank. The spawn chance is not weighed here, so a caller
 * of IsSpawnRequirementMet has to deal with it separately.
 */
#include "game/customers/CustomerData.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void CustomerData::Describe(Type<CustomerData>& type) {
    using Self = CustomerData;
    type.Field("customerID", &Self::customerID);
    type.Field("spawnRequirement", &Self::spawnRequirement);
    type.Field("prefab", &Self::prefab);
    type.Field("gender", &Self::gender);
    type.Field("minTip", &Self::minTip);
    type.Field("maxTip", &Self::maxTip);
    type.Field("minTipMobile", &Self::minTipMobile);
    type.Field("maxTipMobile", &Self::maxTipMobile);
    type.Field("eatingDuration", &Self::eatingDuration);
    type.Field("patience", &Self::patience);
    type.Field("preferedFood", &Self::preferedFood);
    type.Field("foodOrderChances", &Self::foodOrderChances);
    type.Field("preferedDrink", &Self::preferedDrink);
    type.Field("drinkOrderChances", &Self::drinkOrderChances);
    type.Field("ratingValue", &Self::ratingValue);
    type.Field("useSpawnChances", &Self::useSpawnChances);
    type.Field("spawnChances", &Self::spawnChances);
}

bool CustomerData::IsSpawnRequirementMet() const {
    // An empty list counts as met, so a customer without requirements may come from the start.
    return std::ranges::all_of(spawnRequirement, &UnlockRequirement::IsSatisfied);
}

int CustomerData::SpawnRank() const {
    // Reads a single Rank entry, whereas IsSpawnRequirementMet checks every entry of the list.
    const auto* rank = FindBy(spawnRequirement, &UnlockRequirement::type, UnlockRequirement::RequirementType::Rank);
    return rank ? rank->requireValue : 0;
}

}  // namespace pundo
