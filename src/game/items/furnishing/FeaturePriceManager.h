#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "game/framework/Singleton.h"
#include "game/items/ItemSaveData.h"

namespace pundo {

// A feature of the business whose price the player sets.
struct FeatureConfig {
    static constexpr float MaxPrice = 100;  // the price app keeps to this

    static void Describe(Type<FeatureConfig>& type);

    // Never below the default, which also stands for a price that was never set.
    float CurrentPrice() const { return std::max(_currentPrice, defaultPrice); }
    bool IsUnlocked() const;

    int featureID = 0;       // a BusinessFeatureIDEnum
    float defaultPrice = 0;  // Lp
    std::string featureNameStringID;
    std::string featureDescriptionStringID;
    std::string featureUnlockDescStringID;
    Sprite featureIcon;
    float _currentPrice = 0;  // Lp
};

// The prices that the player has set for the business's features.
class FeaturePriceManager : public SceneInstance<FeaturePriceManager> {
public:
    static void Describe(Type<FeaturePriceManager>& type);

    // Null for an unknown feature.
    FeatureConfig* GetConfig(int id);
    void UpdatePrice(int id, float price);
    std::vector<FeatureConfigData> Save() const;
    void Load(const std::vector<FeatureConfigData>& data);

    std::vector<FeatureConfig> featureList;
    Event<> onPriceChange;
};

}  // namespace pundo
