#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Type.h"

namespace pundo {

// An item in a slot of an inventory or a chest.
struct ItemDataWithPropertiesSaveData {
    static void Describe(Type<ItemDataWithPropertiesSaveData>& type);

    std::string ItemID;
    int ItemSlot = 0;  // index of the slot
    std::string ItemProperties;
};

// An item that lies or stands in the world.
struct ItemGroundedWithPropertiesSaveData {
    static void Describe(Type<ItemGroundedWithPropertiesSaveData>& type);
    bool operator==(const ItemGroundedWithPropertiesSaveData&) const = default;

    std::string ItemID;
    Vec3 LocalPosition{0};
    Vec3 LocalEulerAngle{0};
    std::string ItemPropeties;
    bool isPlaced = false;
};

// The filled slots of one chest.
struct ChestSaveData {
    static void Describe(Type<ChestSaveData>& type);

    std::string ChestID;
    std::vector<ItemDataWithPropertiesSaveData> ListChestItem;
};

// What one storage rack holds.
struct GeneralStorageRackSaveData {
    static void Describe(Type<GeneralStorageRackSaveData>& type);

    std::string itemId;  // empty for an empty rack
    std::string properties;
};

// The current price of one paid feature.
struct FeatureConfigData {
    static void Describe(Type<FeatureConfigData>& type);

    int featureID = 0;       // the feature's id
    float currentPrice = 0;  // Lp
};

// The items that lie or stand in one scene.
struct ItemGroundedWithSceneName {
    static void Describe(Type<ItemGroundedWithSceneName>& type);

    std::string sceneName;
    std::vector<ItemGroundedWithPropertiesSaveData> groundItemList;
};

// The items' part of the slot record: the inventories, what lies in each scene, the chests and racks, and the
// prices of the features.
struct ItemsSaved {
    static void Describe(Type<ItemsSaved>& type);

    // The scene's items replace those it held, and it moves to the end of the list. A scene without a name keeps none.
    void SaveListItemGround(const std::string& sceneName, std::vector<ItemGroundedWithPropertiesSaveData> groundItems);
    std::vector<ItemGroundedWithPropertiesSaveData> GetListItemGroundThisScene(std::string_view sceneName) const;
    // Each chest replaces the one of its id, and moves to the end of the list.
    void SaveChest(std::vector<ChestSaveData> chests);

    std::vector<ItemDataWithPropertiesSaveData> handItemsList;
    std::vector<ItemDataWithPropertiesSaveData> globalBagItemsList;
    std::vector<ItemDataWithPropertiesSaveData> questBagItemsList;
    std::vector<ItemGroundedWithSceneName> groundItemsList;
    std::vector<ChestSaveData> chestDataList;
    std::vector<GeneralStorageRackSaveData> generalStorageRackDataList;
    std::vector<FeatureConfigData> featurePriceData;
};

}  // namespace pundo
