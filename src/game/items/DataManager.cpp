/*
 * Builds the table from item id to asset path when the manager wakes, and loads an item from its
 * path when it is asked for. Skins are registered in the same step but kept in tables of their
 * own.
 */
#include "game/items/DataManager.h"

#include "engine/data/Resources.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void DataIDPath::Describe(Type<DataIDPath>& type) {
    type.Field("ID", &DataIDPath::ID).Required();
    type.Field("Path", &DataIDPath::Path).Required();
}

void DataManager::Describe(Type<DataManager>& type) {
    type.Field("listBuildItemDataPath", &DataManager::listBuildItemDataPath);
    type.Field("buildItemFolder", &DataManager::buildItemFolder);
    type.Field("skinFolder", &DataManager::skinFolder);
    type.Field("_listSkinModelTypeUI", &DataManager::_listSkinModelTypeUI);
}

std::string DataManager::MonsterTierRomanNumerals(int tier) {
    constexpr std::array numerals{"I", "II", "III", "IV", "V"};
    // The tier counts from 1 and the array from 0, so tier 4 reads index 3, and tier 0 gives index
    // -1 and the dash.
    return HasIndex(numerals, tier - 1) ? numerals[tier - 1] : "-";
}

void DataManager::InitializeAwake() {
    RegisterSkins();
    // The listed paths go in before the folder's, and emplace keeps an entry that is already
    // there, so a listed id overrides an item with that id in the folder. The exchange leaves the
    // list empty, as only the table is read later.
    for (const DataIDPath& entry : std::exchange(listBuildItemDataPath, {}))
        _dictBuildItemData.emplace(entry.ID, entry.Path);
    for (const auto& item : Resources::LoadAll<BuildItem>(buildItemFolder))
        _dictBuildItemData.emplace(item->itemID, item->Path());
}

Ref<BuildItem> DataManager::GetBuildItemData(std::string_view id) const {
    const auto entry = _dictBuildItemData.find(id);
    return entry == _dictBuildItemData.end() ? nullptr : Resources::Load<BuildItem>(entry->second);
}

}  // namespace pundo
