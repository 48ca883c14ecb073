/*
 * Keeps small records in the save's lists, each found by its string id. Saving goes through one of
 * two helpers that replace a record with the same id, and loading gives a fallback when there is
 * none. The lists change in memory only; writing them out is left to a later save.
 */
#include <algorithm>

#include "game/save/OfflineDataManager.h"

namespace pundo {

namespace {

// A record that is saved again moves to the end of its list.
template <class Record>
void RemoveAndAppend(std::vector<Record>& list, std::string Record::*key, Record record) {
    // The key is read from record, so this must come before the move below. Saving a again turns
    // a, b, c into b, c, a.
    if (const auto old = std::ranges::find(list, record.*key, key); old != list.end()) list.erase(old);
    list.push_back(std::move(record));
}

// A record that is saved again keeps its place.
template <class Record>
void ReplaceInPlace(std::vector<Record>& list, std::string Record::*key, Record record) {
    if (Record* old = FindBy(list, key, record.*key)) {
        *old = std::move(record);
    } else {
        list.push_back(std::move(record));
    }
}

}  // namespace

void OfflineDataManager::SaveGenericFloatWithId(const std::string& id, float value) {
    // An empty id is dropped here and answered with -1 on loading.
    if (!id.empty()) RemoveAndAppend(genericFloatWithIdList, &GenericFloatWithIdSaveData::floatId, {id, value});
}

float OfflineDataManager::LoadGenericFloatWithId(std::string_view id) const {
    const auto* record = FindBy(genericFloatWithIdList, &GenericFloatWithIdSaveData::floatId, id);
    // A stored -1 cannot be told from a missing record.
    return record && !id.empty() ? record->floatValue : -1;
}

void OfflineDataManager::SavePaintableSurfaceData(std::vector<PaintableSurfaceSaveData> surfaces) {
    for (PaintableSurfaceSaveData& surface : surfaces) {
        // If a surface occurs twice in the argument, the later one wins.
        RemoveAndAppend(paintableSurfaceDataList, &PaintableSurfaceSaveData::surfaceID, std::move(surface));
    }
}

void OfflineDataManager::SaveDemolishObject(const std::string& id, int currHit) {
    ReplaceInPlace(demolishObjectList, &DemolishObjectSaveData::objectID, {id, currHit});
}

int OfflineDataManager::LoadDemolishObject(std::string_view id) const {
    const auto* record = FindBy(demolishObjectList, &DemolishObjectSaveData::objectID, id);
    // An object never saved has taken 0 hits.
    return record ? record->currHit : 0;
}

void OfflineDataManager::SaveGenericThrowableSystem(const std::string& id, std::vector<int> itemThrown) {
    ReplaceInPlace(genericThrowableSystemList, &GenericThrowableSystemSaveData::throwableSystemID,
                   {id, std::move(itemThrown)});
}

std::optional<std::vector<int>> OfflineDataManager::LoadGenericThrowableSystem(std::string_view id) const {
    const auto* record = FindBy(genericThrowableSystemList, &GenericThrowableSystemSaveData::throwableSystemID, id);
    // No value means never saved, which differs from a saved empty list.
    if (!record) return std::nullopt;
    return record->requiredItemsThrownAmount;
}

bool OfflineDataManager::IsRedeemCodeRewardIdExists(std::string_view rewardID) const {
    return Contains(redeemedCodesList, rewardID);
}

}  // namespace pundo
