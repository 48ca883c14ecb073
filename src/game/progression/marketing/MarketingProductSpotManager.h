#pragma once

#include "game/framework/Singleton.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/marketing/MarketingProduct.h"

namespace pundo {

// How busy a spot is: quiet, medium or crowded.
enum class MarketingCrowdedLevel { Sepi, Sedang, Ramai };

// A place in the town where marketing can be put up.
struct SpotData {
    static void Describe(Type<SpotData>& type);

    void UpdateUIPointColor() const;
    // A billboard stands either way, and only changes its poster.
    void ShowWorldObject() const;

    Ref<SceneObject> uiPoint;  // on the app's map
    Ref<SceneObject> worldObject;
    int crowdThreshold = 0;  // a MarketingCrowdedLevel
    bool isHired = false;
};

// The spots of one type of product.
struct ProductSpotGroup {
    static void Describe(Type<ProductSpotGroup>& description);

    MarketingProductType type{};
    std::vector<SpotData> spots;
};

// All marketing spots, and the crowds at them, which are drawn anew each day where nothing is hired.
class MarketingProductSpotManager : public SceneInstance<MarketingProductSpotManager> {
public:
    static void Describe(Type<MarketingProductSpotManager>& type);

    // What is not configured is null or empty.
    ProductSpotGroup* GetGroupByType(MarketingProductType type);
    std::vector<SpotData> GetSpotsByType(MarketingProductType type);
    SpotData* GetSpotData(MarketingProductType type, int index);

    // Only the points on the map.
    void HideAllUIAndWorldSpots() const;
    void ShowHiredWorldObjects() const;
    void UpdateAllSpotsCrowd();

    std::vector<MarketingSpotCrowdData> SaveCrowdThresholdData() const;
    void LoadCrowdData(const std::vector<MarketingSpotCrowdData>& rows);

private:
    std::vector<ProductSpotGroup> productSpotGroups;
};

}  // namespace pundo
