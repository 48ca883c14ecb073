#include "game/items/ItemSaveData.h"

namespace pundo {

void ItemDataWithPropertiesSaveData::Describe(Type<ItemDataWithPropertiesSaveData>& type) {
    type.Field("itemID", &ItemDataWithPropertiesSaveData::ItemID);
    type.Field("itemSlot", &ItemDataWithPropertiesSaveData::ItemSlot);
    type.Field("itemProperties", &ItemDataWithPropertiesSaveData::ItemProperties);
}

void ItemGroundedWithPropertiesSaveData::Describe(Type<ItemGroundedWithPropertiesSaveData>& type) {
    type.Field("itemID", &ItemGroundedWithPropertiesSaveData::ItemID);
    type.Field("LocalPosition", &ItemGroundedWithPropertiesSaveData::LocalPosition);
    type.Field("LocalEulerAngle", &ItemGroundedWithPropertiesSaveData::LocalEulerAngle);
    type.Field("itemProperties", &ItemGroundedWithPropertiesSaveData::ItemPropeties);
    type.Field("isPlaced", &ItemGroundedWithPropertiesSaveData::isPlaced);
}

void ChestSaveData::Describe(Type<ChestSaveData>& type) {
    type.Field("ChestID", &ChestSaveData::ChestID);
    type.Field("ListChestItem", &ChestSaveData::ListChestItem);
}

void GeneralStorageRackSaveData::Describe(Type<GeneralStorageRackSaveData>& type) {
    type.Field("itemId", &GeneralStorageRackSaveData::itemId);
    type.Field("properties", &GeneralStorageRackSaveData::properties);
}

void FeatureConfigData::Describe(Type<FeatureConfigData>& type) {
    type.Field("featureID", &FeatureConfigData::featureID);
    type.Field("currentPrice", &FeatureConfigData::currentPrice);
}

}  // namespace pundo
