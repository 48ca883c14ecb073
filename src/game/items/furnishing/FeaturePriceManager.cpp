/*
 * Keeps the player's price for each feature and carries the prices to and from the saved game.
 * UpdatePrice stores a price and announces it, while readers use CurrentPrice, which raises it to
 * the default where needed. The section registered at the end calls Load and Save when a manager
 * exists.
 */
#include "game/items/furnishing/FeaturePriceManager.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/ItemSaveData.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void FeatureConfig::Describe(Type<FeatureConfig>& type) {
    type.Field("featureID", &FeatureConfig::featureID).Required();
    type.Field("defaultPrice", &FeatureConfig::defaultPrice);
    type.Field("featureNameStringID", &FeatureConfig::featureNameStringID).Names("text");
    type.Field("featureDescriptionStringID", &FeatureConfig::featureDescriptionStringID).Names("text");
    type.Field("featureUnlockDescStringID", &FeatureConfig::featureUnlockDescStringID).Names("text");
    type.Field("featureIcon", &FeatureConfig::featureIcon);
}

bool FeatureConfig::IsUnlocked() const {
    return BusinessUpgradeManager::Instance()->IsFeatureUnlocked(static_cast<BusinessFeatureIDEnum>(featureID));
}

void FeaturePriceManager::Describe(Type<FeaturePriceManager>& type) {
    type.Field("featureList", &FeaturePriceManager::featureList);
    type.Field("onPriceChange", &FeaturePriceManager::onPriceChange);
}

// The pointer leads into featureList, so writes through it change the stored feature, and it must
// not be kept once the list changes.
FeatureConfig* FeaturePriceManager::GetConfig(int id) {
    return FindBy(featureList, &FeatureConfig::featureID, id);
}

void FeaturePriceManager::UpdatePrice(int id, float price) {
    FeatureConfig* feature = GetConfig(id);
    if (!feature) return;
    // The price is stored as given, without a limit. With a default of 5, a stored 3 still reads
    // as 5 through CurrentPrice.
    feature->_currentPrice = price;
    onPriceChange.Raise();
}

std::vector<FeatureConfigData> FeaturePriceManager::Save() const {
    std::vector<FeatureConfigData> data;
    // The effective price is saved, not the raw one: a feature never priced, with a default of 5,
    // is written as 5. If the default later drops to 4, that save still yields 5.
    for (const FeatureConfig& feature : featureList) data.push_back({feature.featureID, feature.CurrentPrice()});
    return data;
}

// Records for unknown features are skipped, and features without a record keep their price. No
// onPriceChange is raised here, unlike in UpdatePrice.
void FeaturePriceManager::Load(const std::vector<FeatureConfigData>& data) {
    for (const FeatureConfigData& record : data) {
        if (FeatureConfig* feature = GetConfig(record.featureID)) feature->_currentPrice = record.currentPrice;
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "feature-prices",
    .load =
        [](OfflineDataManager& save) {
            if (const auto prices = FeaturePriceManager::Existing())
                prices->Load(save.Part<ItemsSaved>().featurePriceData);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a manager the prices already held in the save are left as they are, not
            // replaced by an empty list.
            if (auto prices = FeaturePriceManager::Existing())
                save.Part<ItemsSaved>().featurePriceData = prices->Save();
        },
});

}  // namespace

}  // namespace pundo
