/*
 * Lists the data fields of the saved item records and keeps the lists inside ItemsSaved up to
 * date. Ground items are stored under their scene's name and chests under their id; both go
 * through RemoveAndAppend, which replaces the record with the same key. ItemsSaved also adds
 * itself to the slot's parts when the program starts.
 */
#include "game/items/ItemSaveData.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "game/save/records/SlotParts.h"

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
    // The string is the name in the data and need not match the member, which is spelt differently
    // here. Changing the string changes the saved format; renaming the member does not.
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

void ItemGroundedWithSceneName::Describe(Type<ItemGroundedWithSceneName>& type) {
    type.Field("sceneName", &ItemGroundedWithSceneName::sceneName);
    type.Field("groundItemList", &ItemGroundedWithSceneName::groundItemList);
}

void ItemsSaved::Describe(Type<ItemsSaved>& type) {
    type.Field("handItemsList", &ItemsSaved::handItemsList);
    type.Field("globalBagItemsList", &ItemsSaved::globalBagItemsList);
    type.Field("questBagItemsList", &ItemsSaved::questBagItemsList);
    type.Field("groundItemsList", &ItemsSaved::groundItemsList);
    type.Field("chestDataList", &ItemsSaved::chestDataList);
    type.Field("generalStorageRackDataList", &ItemsSaved::generalStorageRackDataList);
    type.Field("featurePriceData", &ItemsSaved::featurePriceData);
}

namespace {

// A record that is saved again moves to the end of its list.
template <class Record>
void RemoveAndAppend(std::vector<Record>& list, std::string Record::*key, Record record) {
    // Only the first match is removed, which is enough as long as the list holds each key once,
    // and saving through here keeps it so. The record is a separate copy, so erasing the old one
    // cannot touch it.
    if (const auto old = std::ranges::find(list, record.*key, key); old != list.end()) list.erase(old);
    // Saving A again in the list A, B, C gives B, C, A.
    list.push_back(std::move(record));
}

}  // namespace

void ItemsSaved::SaveListItemGround(const std::string& sceneName,
                                    std::vector<ItemGroundedWithPropertiesSaveData> groundItems) {
    // A scene without a name has no key to be found by later, so nothing is stored for it.
    if (sceneName.empty()) return;
    // An empty item list is stored as well. It replaces the old one, so items that have been
    // picked up do not come back from an earlier save.
    RemoveAndAppend(groundItemsList, &ItemGroundedWithSceneName::sceneName, {sceneName, std::move(groundItems)});
}

std::vector<ItemGroundedWithPropertiesSaveData> ItemsSaved::GetListItemGroundThisScene(
    std::string_view sceneName) const {
    const auto* scene = FindBy(groundItemsList, &ItemGroundedWithSceneName::sceneName, sceneName);
    // A scene that was never saved and one saved with nothing on the ground both give an empty
    // list. The caller gets a copy, and changes to it reach the save only through
    // SaveListItemGround.
    if (!scene) return {};
    return scene->groundItemList;
}

void ItemsSaved::SaveChest(std::vector<ChestSaveData> chests) {
    // Chests that are not passed in keep their records: with A, B and C stored, saving B and D
    // gives A, C, B, D. If an id is passed twice, the later record stays. The records are moved
    // out of this method's own copy of the list.
    for (ChestSaveData& chest : chests) RemoveAndAppend(chestDataList, &ChestSaveData::ChestID, std::move(chest));
}

namespace {

// Nothing reads this value; it exists so that its initialiser runs at program start and adds
// ItemsSaved to the slot's parts. Removing it as unused would drop that registration.
[[maybe_unused]] const bool addedItemsSaved = SlotParts::Add<ItemsSaved>();

}  // namespace

}  // namespace pundo
