/*
 * Parses the JSON texts of saves into records and decides which of two texts of one slot wins.
 * Both typed readers run through one template, so blank and unreadable texts are treated alike.
 * The damage test and the earlier layout use the untyped ParseJson instead. Stamps are written and
 * read with one shared pattern, which the comparison of two saves depends on.
 */
#include "game/save/SaveTexts.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/data/Json.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

namespace {

// The day comes first and the clock has twelve hours, so stamps do not sort as text and have to be
// parsed before comparing. A stored stamp that no longer fits a changed pattern would count as the
// earliest time.
constexpr std::string_view kTimeStampPattern = "dd/MM/yyyy hh':'mm':'ss tt";

void WarnUnreadable(std::string_view text) {
    Log::Warning("ERROR PARSE JSON, RETURNING NULL CLASS The text of {} bytes is not a JSON record", text.size());
}

template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
    if (Trim(text).empty()) return std::nullopt;
    Record record;
    if constexpr (std::is_same_v<Record, PlayerData_Storage_Per_Slot>) {
        if (SlotFromJson(text, record)) return record;
    } else {
        if (FromJson(text, record)) return record;
    }
    // Reached only when the reader refused the text; the partly filled record is dropped, not
    // returned.
    WarnUnreadable(text);
    return std::nullopt;
}

// A stamp that does not read counts as the earliest time.
DateTime SaveTime(const PlayerData_Storage_Per_Slot& record) {
    return DateTime::Parse(record.timeStamp, kTimeStampPattern).value_or(DateTime{});
}

}  // namespace

std::optional<PlayerData_Storage_Per_Slot> ParseOfflineJsonData(std::string_view theJson) {
    return ParseRecord<PlayerData_Storage_Per_Slot>(theJson);
}

std::optional<PlayerData_Storage_Global> ParseGlobalRecord(std::string_view theJson) {
    auto record = ParseRecord<PlayerData_Storage_Global>(theJson);
    if (!record) return record;
    record->currUsedSlot = ValidSlot(record->currUsedSlot);
    // A range test, so it relies on English being the first language and Melayu the last. One
    // added after Melayu would be reset to English here.
    if (record->languageUsed < Language::English || record->languageUsed > Language::Melayu) {
        record->languageUsed = Language::English;
    }
    return record;
}

std::optional<Node> ParseOfflineJsonData_OLD(std::string_view theJson) {
    // A blank text is not damaged, so it goes on to ParseJson without a warning. Valid JSON that
    // is not a map, such as a list, is refused.
    if (!IsDamagedSaveText(theJson)) return ParseJson(theJson);
    WarnUnreadable(theJson);
    return std::nullopt;
}

bool IsDamagedSaveText(std::string_view text) {
    if (Trim(text).empty()) return false;
    const auto parsed = ParseJson(text);
    return !parsed || !parsed->IsMap();
}

int ValidSlot(int slot) {
    return slot >= 0 && slot < OfflineDataManager::SAVE_DATA_SLOT_AMOUNT ? slot : 0;
}

std::string CurrentSaveTimeStamp() {
    return WallClock::Now().Format(kTimeStampPattern);
}

bool ReplacesLocalSlot(std::string_view other, std::string_view local) {
    const auto otherRecord = ParseOfflineJsonData(other);
    const auto localRecord = ParseOfflineJsonData(local);
    // With one side missing, the other text wins exactly when it reads. If neither reads, the
    // local one stays.
    if (!otherRecord || !localRecord) return otherRecord.has_value();

    // A save in the main menu stamps a slot that nobody has played.
    const bool otherPlayed = otherRecord->timePlayed > 0;
    // Play counts before time: a local game with timePlayed 50 saved yesterday beats another with
    // 0 stamped today.
    if (otherPlayed != (localRecord->timePlayed > 0)) return otherPlayed;
    // Strictly later, so equal stamps, or two that do not read, keep the local text.
    return SaveTime(*otherRecord) > SaveTime(*localRecord);
}

std::vector<std::string> BackupKeysOf(const KeyValues& store, const std::string& key) {
    std::vector<std::pair<int, std::string>> numbered;
    const std::string prefix = key + "_backup";
    // The store is ordered by key, so the keys sharing the prefix lie together and the walk can
    // stop at the first that lacks it.
    for (auto found = store.lower_bound(prefix); found != store.end() && found->first.starts_with(prefix); ++found) {
        const std::string_view suffix = std::string_view(found->first).substr(prefix.size());
        const std::optional<int> number = suffix.empty() ? 1 : ParseInt(suffix);
        // The first backup has no number and the next is 2, as BackupKeyFor names them, so
        // "_backup1" or "_backupx" is passed over.
        const bool isBackup = suffix.empty() || (number && *number >= 2);
        if (isBackup && !found->second.empty()) numbered.emplace_back(*number, found->first);
    }
    // Sorted by number, since as text "_backup10" would come before "_backup2".
    std::ranges::sort(numbered, std::greater{});
    std::vector<std::string> keys;
    for (auto& [number, backupKey] : numbered) keys.push_back(std::move(backupKey));
    return keys;
}

}  // namespace pundo
