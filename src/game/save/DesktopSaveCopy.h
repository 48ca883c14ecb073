#pragma once

#include <filesystem>
#include <string>

namespace pundo {

// Keeps the slot in use in plain files in place of cloud storage, for a launcher that carries a folder between
// machines. With an empty folder there is no copy.
class DesktopSaveCopy {
public:
    explicit DesktopSaveCopy(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::filesystem::path GetSteamSavePathGlobal() const;
    std::filesystem::path GetSteamSavePathSlot(int slot) const;

    bool SaveCloudDataSteam(const std::string& globalData, const std::string& saveSlotData, int slot) const;
    // Loads the file's game, or the local one when there is no file that parses.
    void LoadCloudDataSteam() const;
    // Loads whichever of the two is the better game.
    void CompareAndLoadLocalAndSteamCloudData() const;

private:
    std::filesystem::path folder;
};

}  // namespace pundo
