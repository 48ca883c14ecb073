/*
 * Implements what a marketing product does while it runs. Activation marks its spot as hired,
 * dresses and shows the spot's world object, and registers a spawn modifier with CustomerSpawner
 * under the product's ID; deactivation undoes the hire and the modifier. The type decides both the
 * look and the kind of modifier, and the crowd at the spot decides whether a bonus is added.
 * MarketingProductSpotManager owns the spots, while MarketingManager supplies the pictures and the
 * product's position among its type.
 */
#include "game/progression/marketing/MarketingProduct.h"

#include "engine/data/Type.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/progression/marketing/MarketingManager.h"
#include "game/progression/marketing/MarketingProductSpotManager.h"
#include "game/progression/marketing/SpotDisplays.h"
#include "game/progression/rating/BusinessRatingSystem.h"

namespace pundo {

namespace {

// By product type: one more customer, or seconds off the delay.
constexpr std::array kCompatibilityBonus{1.0f, -0.2f, -0.25f};
// By service category.
constexpr std::array kSmallestSuitableCrowd{MarketingCrowdedLevel::Ramai, MarketingCrowdedLevel::Sedang,
                                            MarketingCrowdedLevel::Sepi};

// Null when there is no spot manager, no group for the type, or no such index. The pointer leads
// to the manager's own spot, so changes made through it last.
SpotData* FindSpot(MarketingProductType type, int spotIndex) {
    const auto spots = MarketingProductSpotManager::Existing();
    return spots ? spots->GetSpotData(type, spotIndex) : nullptr;
}

}  // namespace

void MarketingProduct::Describe(Type<MarketingProduct>& description) {
    using Self = MarketingProduct;
    description.Field("marketingProductID", &Self::marketingProductID).Required();
    description.Field("hirePrice", &Self::hirePrice);
    description.Field("type", &Self::type);
    description.Field("minRating", &Self::minRating);
    description.Field("serviceCategory", &Self::serviceCategory);
    description.Field("crowdedThreshold", &Self::crowdedThreshold);
    description.Field("useCompatibilityBonus", &Self::useCompatibilityBonus);
    description.Field("spawnDelayModifierValue", &Self::spawnDelayModifierValue);
    description.Field("maxSpawnModifierValue", &Self::maxSpawnModifierValue);
    description.Field("productIcon", &Self::productIcon);
    description.Field("productTitleID", &Self::productTitleID).Names("text");
    description.Field("productDescriptionID", &Self::productDescriptionID).Names("text");
    description.Field("OnActivateProduct", &Self::OnActivateProduct);
    description.Field("OnDeactivateProduct", &Self::OnDeactivateProduct);
}

// Adds no fields or behaviour; what the product does follows from its type field, not from its
// class.
void IncreaseCustomerMaxSpawnMarketing::Describe(Type<IncreaseCustomerMaxSpawnMarketing>& description) {
    description.Base<MarketingProduct>();
}

void ReduceCustomerSpawnDelayMarketing::Describe(Type<ReduceCustomerSpawnDelayMarketing>& description) {
    description.Base<MarketingProduct>();
}

bool MarketingProduct::IsUnlocked() const {
    return BusinessRatingSystem::Instance()->IsBusinessRatingReach(minRating);
}

bool MarketingProduct::IsCompatibilityBonusActive(int spotIndex) const {
    const SpotData* spot = FindSpot(type, spotIndex);
    const auto suitable = static_cast<int>(kSmallestSuitableCrowd.at(static_cast<int>(serviceCategory)));
    // The stricter of the two limits counts. A Luxury product accepts level 0 by its category, but
    // with a crowdedThreshold of 1 it needs at least 1; a Bargain product needs 2 even if its
    // threshold is 0.
    return spot && spot->crowdThreshold >= std::max(crowdedThreshold, suitable);
}

void MarketingProduct::OnProductActivate(int spotIndex) {
    if (SpotData* spot = FindSpot(type, spotIndex); spot && spot->worldObject) {
        // Set before ShowWorldObject, which reads it, and it also keeps the daily crowd draw away
        // from this spot. Dress has to come before showing too, because a billboard only stores
        // its new sprite until ShowPoster displays it.
        spot->isHired = true;
        Dress(*spot->worldObject);
        spot->ShowWorldObject();
        ApplySpawnModifiers(spotIndex);
    }
    OnActivateProduct.Raise();
}

void MarketingProduct::OnProductDeactivate(int spotIndex) {
    if (SpotData* spot = FindSpot(type, spotIndex); spot && spot->worldObject) {
        spot->isHired = false;
        spot->ShowWorldObject();
    }
    // Done even if the spot cannot be found, so that the modifier does not outlast the hire.
    RemoveBaseModifier();
    OnDeactivateProduct.Raise();
}

void MarketingProduct::Dress(SceneObject& spotObject) const {
    const auto marketing = MarketingManager::Instance();
    const int position = marketing->PositionAmongItsType(*this);
    if (type == MarketingProductType::HirePromoter) {
        if (position < 0) return;
        // The children are the costumes, in the order of the promoters on the manager's list;
        // exactly the one at this position is switched on. A position beyond the last child
        // switches them all off.
        for (int costume = 0; costume < spotObject.ChildCount(); ++costume) {
            spotObject.Child(costume)->SetActive(costume == position);
        }
    } else if (type == MarketingProductType::PlaceFlyer) {
        const auto flyer = spotObject.GetInChildren<FlyerNameSetter>(Search::WithInactive);
        if (flyer && HasIndex(marketing->flyerSprites, position))
            flyer->InitializeFlyer(marketing->flyerSprites[position]);
    } else if (const auto billboard = spotObject.Get<BillboardTextureSetter>()) {
        if (HasIndex(marketing->billboardSprites, position))
            billboard->UpdateActiveSprite(marketing->billboardSprites[position]);
    }
}

void MarketingProduct::ApplySpawnModifiers(int spotIndex) {
    // Takes the earlier modifier away first, so that activating again replaces it instead of
    // adding to it.
    RemoveBaseModifier();
    const bool promoter = type == MarketingProductType::HirePromoter;
    float value = promoter ? static_cast<float>(maxSpawnModifierValue) : spawnDelayModifierValue;
    // A promoter with a value of 2 gets 3 with the bonus; a flyer with -0.5 seconds gets -0.7, and
    // a billboard with -0.5 gets -0.75.
    if (useCompatibilityBonus && IsCompatibilityBonusActive(spotIndex))
        value += kCompatibilityBonus.at(static_cast<int>(type));
    appliedModifierID =
        promoter ? CustomerSpawnModifierID::MaxSpawnModifier : CustomerSpawnModifierID::SpawnDelayModifier;
    CustomerSpawner::Instance()->AddSpawnModifier(*appliedModifierID, marketingProductID, value);
}

void MarketingProduct::RemoveBaseModifier() {
    // Empties the field while reading it, so a second call, or one before any activation, does
    // nothing.
    if (const auto modifier = std::exchange(appliedModifierID, {})) {
        CustomerSpawner::Instance()->RemoveSpawnModifier(*modifier, marketingProductID);
    }
}

}  // namespace pundo
