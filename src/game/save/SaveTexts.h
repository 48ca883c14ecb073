#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Node.h"
#include "engine/services/storage/KeyValues.h"
#include "game/save/records/GlobalRecord.h"
#include "game/save/records/SlotRecord.h"

// Reading and comparing the JSON texts of saves, wherever they are kept.
namespace pundo {

// Nothing for a blank text, and nothing but a warning for one that does not parse. A missing key reads as its default.
std::optional<PlayerData_Storage_Per_Slot> ParseOfflineJsonData(std::string_view theJson);
std::optional<PlayerData_Storage_Global> ParseGlobalRecord(std::string_view theJson);
// The single record of the earlier layout, whose fields the game no longer knows.
std::optional<Node> ParseOfflineJsonData_OLD(std::string_view theJson);

// Neither blank nor a record: something that a person might still rescue.
bool IsDamagedSaveText(std::string_view text);

// Slot 0 for any number that names no slot.
int ValidSlot(int slot);

std::string CurrentSaveTimeStamp();

// Of two texts of one slot, whether the other replaces the local one: it is the only record, the only game that has
// been played, or the later save.
bool ReplacesLocalSlot(std::string_view other, std::string_view local);

// Where to keep a text that is about to be lost: "<key>_backup", else "<key>_backup2" and so on.
template <class Store>
std::string BackupKeyFor(const Store& store, const std::string& key, std::string_view text) {
    for (int number = 1;; ++number) {
        std::string candidate = key + "_backup" + (number == 1 ? "" : std::to_string(number));
        const std::string held = store.Text(candidate);
        if (held.empty() || held == text) return candidate;
    }
}

// The backup keys of a key that hold something, newest first: "<key>_backup3", "<key>_backup2", "<key>_backup".
std::vector<std::string> BackupKeysOf(const KeyValues& store, const std::string& key);

}  // namespace pundo
