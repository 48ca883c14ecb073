#pragma once

#include <string>

#include "engine/services/storage/KeyValues.h"

// The saved game's texts in the encrypted preferences.
namespace pundo {

inline constexpr const char* MOBILE_PREFS_KEY = "Pundo2Mobile";

std::string GetPlayerPrefsKeyGlobal();
std::string GetPlayerPrefsKeySlot(int slot);

// Empty when never saved.
std::string LocalGlobalText();
std::string LocalSlotText(int slot);

// Writes all of the texts or, logging why, none. A damaged text that one of them replaces is kept under a backup key.
bool SaveDataLocally(KeyValues texts);

// Copies what a key holds to a backup key. True also when it holds nothing.
bool BackUpLocalText(const std::string& key);

}  // namespace pundo
