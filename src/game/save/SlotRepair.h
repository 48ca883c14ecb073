#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/save/records/SlotRecord.h"

// Reading a stored game so that no damaged value hides it: every number has its range, and what falls out of it, or
// does not read, is taken from the copy before it where that holds a sound one.
namespace pundo {

// Where a slot's game was read from.
enum class SlotSource { Stored, Backup, PreviousFile };

// A slot's game as the save-slot screen and a load should see it.
struct ReadSlotResult {
    std::optional<PlayerData_Storage_Per_Slot> record;  // nothing for a slot without a game
    SlotSource source = SlotSource::Stored;
    std::string text;  // the text it was read from
    // What had to be mended: the text id that names each value, and the value it now has.
    std::vector<std::pair<std::string, std::string>> repairs;
};

// The game of the slot: its stored text when that reads, else its newest backup that does, else its text in the
// saves as the write before the last one left them. Its numbers are held to their ranges, with the values of the
// copy before it where its own are damaged.
ReadSlotResult ReadSlot(int slot);
// The same from the texts themselves: the slot's, its backups newest first, and its text in the earlier saves.
ReadSlotResult ReadSlotText(const std::string& stored, const std::vector<std::string>& backups,
                            const std::string& previousText);

}  // namespace pundo
