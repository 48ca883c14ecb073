/*
 * Writes the global and slot texts to two files and loads the slot's file back through
 * OfflineDataManager. File names come from the same keys as the local save, so each slot has its
 * own file. Both loads end with hasFinishedLoadSaveFile set, whichever game was taken.
 */
#include "game/save/DesktopSaveCopy.h"

#include "engine/services/storage/DurableFile.h"
#include "game/save/LocalSave.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SaveTexts.h"

namespace pundo {

std::filesystem::path DesktopSaveCopy::GetSteamSavePathGlobal() const {
    return folder.empty() ? folder : folder / (GetPlayerPrefsKeyGlobal() + ".json");
}

std::filesystem::path DesktopSaveCopy::GetSteamSavePathSlot(int slot) const {
    return folder.empty() ? folder : folder / (GetPlayerPrefsKeySlot(slot) + ".json");
}

bool DesktopSaveCopy::SaveCloudDataSteam(const std::string& globalData, const std::string& saveSlotData,
                                         int slot) const {
    if (folder.empty()) return false;
    ServiceResult result = DurableFile(GetSteamSavePathGlobal()).Write(globalData);
    // The slot is written only if the global text was, so result holds the first failure.
    if (result) result = DurableFile(GetSteamSavePathSlot(slot)).Write(saveSlotData);
    if (!result) Log::Error("The game was not copied: {}", result.error);
    return static_cast<bool>(result);
}

void DesktopSaveCopy::LoadCloudDataSteam() const {
    const auto save = OfflineDataManager::Instance();
    const auto path = GetSteamSavePathSlot(save->currUsedSlot);
    const auto text = ReadWholeFile(path);
    // The text is parsed first because LoadOfflineJsonDataSlot ignores one that does not parse,
    // which would leave the local game unloaded here.
    if (text && ParseOfflineJsonData(*text)) {
        save->LoadOfflineJsonDataSlot(*text);
        save->hasFinishedLoadSaveFile = true;
        return;
    }
    if (text) Log::Warning("ERROR PARSE JSON, LOAD PLAYER PREFS {} holds no game", path.string());
    save->LoadPlayerPrefsDataOffline(true);
}

void DesktopSaveCopy::CompareAndLoadLocalAndSteamCloudData() const {
    const auto save = OfflineDataManager::Instance();
    const std::string local = LocalSlotText(save->currUsedSlot);
    // A file that cannot be read counts as an empty text in the comparison.
    const std::string copy = ReadWholeFile(GetSteamSavePathSlot(save->currUsedSlot)).value_or("");
    save->LoadOfflineJsonDataSlot(ReplacesLocalSlot(copy, local) ? copy : local);
    save->hasFinishedLoadSaveFile = true;
}

}  // namespace pundo
