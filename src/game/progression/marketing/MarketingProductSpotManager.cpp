/*
 * Keeps the marketing spots, grouped by product type, with their crowd levels and hired state, and
 * keeps their map points and world objects in step with these. Products reach a spot through
 * GetSpotData and change it in place, then call ShowWorldObject. UpdateAllSpotsCrowd draws new
 * levels for free spots, and the levels are saved and loaded by type name and index. A crowd level
 * is also the index of its colour, so the colour table sets the range of levels for drawing and
 * loading.
 */
#include "game/progression/marketing/MarketingProductSpotManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/marketing/MarketingManager.h"
#include "game/progression/marketing/SpotDisplays.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

namespace {

// In the order of MarketingCrowdedLevel: green, orange, red. Its size has to match the number of
// levels.
constexpr std::array kCrowdColors{Color{0, 1, 0, 1}, Color{1, 0.64f, 0, 1}, Color{1, 0, 0, 1}};

}  // namespace

// The hired flag is not a configured field; activating and deactivating a product sets it.
void SpotData::Describe(Type<SpotData>& type) {
    type.Field("uiPoint", &SpotData::uiPoint);
    type.Field("worldObject", &SpotData::worldObject);
    type.Field("crowdThreshold", &SpotData::crowdThreshold);
}

void SpotData::UpdateUIPointColor() const {
    if (!uiPoint) return;
    // Includes inactive images, so points that are hidden at the moment have the right colour when
    // they appear. A level outside the table gives white.
    for (const Ref<Image>& image : uiPoint->GetAllInChildren<Image>(Search::WithInactive)) {
        image->SetColor(HasIndex(kCrowdColors, crowdThreshold) ? kCrowdColors[crowdThreshold] : kWhite);
    }
}

void SpotData::ShowWorldObject() const {
    if (!worldObject) return;
    const auto billboard = worldObject->GetInChildren<BillboardTextureSetter>(Search::WithInactive);
    // A promoter or flyer object is visible only while hired. The inactive search finds the
    // billboard even if its object is switched off at the time.
    worldObject->SetActive(isHired || billboard);
    if (billboard) billboard->ShowPoster(isHired);
}

void ProductSpotGroup::Describe(Type<ProductSpotGroup>& description) {
    description.Field("type", &ProductSpotGroup::type);
    description.Field("spots", &ProductSpotGroup::spots);
}

void MarketingProductSpotManager::Describe(Type<MarketingProductSpotManager>& type) {
    type.Field("productSpotGroups", &MarketingProductSpotManager::productSpotGroups);
}

ProductSpotGroup* MarketingProductSpotManager::GetGroupByType(MarketingProductType type) {
    return FindBy(productSpotGroups, &ProductSpotGroup::type, type);
}

// Returns copies, so changing them does not change the manager's spots; GetSpotData is the way to
// do that.
std::vector<SpotData> MarketingProductSpotManager::GetSpotsByType(MarketingProductType type) {
    const ProductSpotGroup* group = GetGroupByType(type);
    return group ? group->spots : std::vector<SpotData>{};
}

SpotData* MarketingProductSpotManager::GetSpotData(MarketingProductType type, int index) {
    ProductSpotGroup* group = GetGroupByType(type);
    // Points into the group's vector, so it holds only as long as that vector is not resized.
    return group && HasIndex(group->spots, index) ? &group->spots[index] : nullptr;
}

void MarketingProductSpotManager::HideAllUIAndWorldSpots() const {
    for (const ProductSpotGroup& group : productSpotGroups) {
        for (const SpotData& spot : group.spots) {
            if (spot.uiPoint) spot.uiPoint->SetActive(false);
        }
    }
}

void MarketingProductSpotManager::ShowHiredWorldObjects() const {
    for (const ProductSpotGroup& group : productSpotGroups) {
        for (const SpotData& spot : group.spots) spot.ShowWorldObject();
    }
}

void MarketingProductSpotManager::UpdateAllSpotsCrowd() {
    for (ProductSpotGroup& group : productSpotGroups) {
        for (SpotData& spot : group.spots) {
            // A hired spot keeps its level, since the product's bonus was worked out from it on
            // activation.
            if (spot.isHired) continue;
            spot.crowdThreshold = Random::Int(0, Count(kCrowdColors));
            spot.UpdateUIPointColor();
        }
    }
}

std::vector<MarketingSpotCrowdData> MarketingProductSpotManager::SaveCrowdThresholdData() const {
    std::vector<MarketingSpotCrowdData> rows;
    for (const ProductSpotGroup& group : productSpotGroups) {
        // Free and hired spots are both saved, each under its index in the group, so reordering a
        // group's spots would hand their saved levels to others.
        for (int index = 0; index < Count(group.spots); ++index) {
            rows.push_back({EnumName(group.type), index, group.spots[index].crowdThreshold});
        }
    }
    return rows;
}

void MarketingProductSpotManager::LoadCrowdData(const std::vector<MarketingSpotCrowdData>& rows) {
    for (ProductSpotGroup& group : productSpotGroups) {
        for (int index = 0; index < Count(group.spots); ++index) {
            const MarketingSpotCrowdData* saved = FindIf(rows, [&](const MarketingSpotCrowdData& row) {
                return row.groupType == EnumName(group.type) && row.spotIndex == index;
            });
            // A spot without a row, such as one added since the save, keeps the level it has.
            if (!saved) continue;
            // Keeps the level within the colour table: a saved 7 becomes 2, and -1 becomes 0.
            // Bonuses already applied are not worked out again here;
            // MarketingManager::ReactivateProducts does that.
            group.spots[index].crowdThreshold = Clamp(saved->crowdThreshold, 0, Count(kCrowdColors) - 1);
            group.spots[index].UpdateUIPointColor();
        }
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "marketing-spots",
    .load =
        [](OfflineDataManager& save) {
            if (const auto spots = MarketingProductSpotManager::Existing())
                spots->LoadCrowdData(save.Part<ProgressionClocksSaved>().marketingSpotCrowdDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Kept only along with the products.
            if (!MarketingManager::Existing()) return;
            if (auto spots = MarketingProductSpotManager::Existing())
                save.Part<ProgressionClocksSaved>().marketingSpotCrowdDataList = spots->SaveCrowdThresholdData();
        },
});

}  // namespace

}  // namespace pundo
