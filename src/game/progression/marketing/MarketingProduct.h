#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/customers/spawning/CustomerSpawnContainer.h"

namespace pundo {

// Saves hold the names.
enum class MarketingProductType { HirePromoter, PlaceFlyer, PlaceBillboard };

// The better the service, the smaller the crowd that earns it a bonus.
enum class MarketingServiceCategory { Bargain, Standard, Luxury };

// A promoter, flyer or billboard that is hired by the day. While it runs it shows at its spot, and brings customers:
// a promoter more of them at once, the others sooner.
class MarketingProduct : public Component {
public:
    static void Describe(Type<MarketingProduct>& description);

    bool IsUnlocked() const;
    bool IsCompatibilityBonusActive(int spotIndex) const;
    // Activating again is harmless, and works the bonus out anew.
    virtual void OnProductActivate(int spotIndex);
    virtual void OnProductDeactivate(int spotIndex);

    std::string marketingProductID;
    float hirePrice = 0;  // Lp a day
    MarketingProductType type{};
    Sprite productIcon;
    std::string productTitleID;
    std::string productDescriptionID;
    Event<> OnActivateProduct;
    Event<> OnDeactivateProduct;

private:
    void Dress(SceneObject& spotObject) const;
    void ApplySpawnModifiers(int spotIndex);
    void RemoveBaseModifier();

    int minRating = 0;  // stars
    MarketingServiceCategory serviceCategory{};
    int crowdedThreshold = 0;  // the lowest crowd level that can earn the bonus
    bool useCompatibilityBonus = true;
    float spawnDelayModifierValue = 0;  // seconds; a negative value shortens the delay
    int maxSpawnModifierValue = 0;      // diners more at once
    std::optional<CustomerSpawnModifierID> appliedModifierID;
};

// A promoter.
class IncreaseCustomerMaxSpawnMarketing : public MarketingProduct {
public:
    static void Describe(Type<IncreaseCustomerMaxSpawnMarketing>& description);
};

// A flyer or a billboard.
class ReduceCustomerSpawnDelayMarketing : public MarketingProduct {
public:
    static void Describe(Type<ReduceCustomerSpawnDelayMarketing>& description);
};

}  // namespace pundo
