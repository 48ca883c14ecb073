/*
 * Works directly on the save manager's list of strings, matching markers by their exact text and
 * keeping no copy.
 */
#include "game/save/SavedMarkers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

std::vector<std::string>& Markers() {
    return OfflineDataManager::Instance()->genericSavedStringList;
}

}  // namespace

bool SavedMarkers::Has(std::string_view marker) {
    return std::ranges::find(Markers(), marker) != Markers().end();
}

void SavedMarkers::Add(std::string_view marker) {
    Markers().emplace_back(marker);
}

// Returns true only on the first call for a marker, so a caller can tie a one-time event to it.
bool SavedMarkers::AddOnce(std::string_view marker) {
    if (Has(marker)) return false;
    Add(marker);
    return true;
}

void SavedMarkers::Remove(std::string_view marker) {
    std::erase(Markers(), marker);
}

}  // namespace pundo
