#include "game/save/SlotRepair.h"

#include <cmath>
#include <utility>
#include <variant>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/services/Services.h"
#include "game/save/LocalSave.h"
#include "game/save/SaveTexts.h"

namespace pundo {

namespace {

using Slot = PlayerData_Storage_Per_Slot;

// More of any money than fits the money box, or than a float keeps to the unit.
constexpr double kMostMoney = 999'999'999;
constexpr double kMostExperience = 1e9;
constexpr double kMostDays = 100'000;
constexpr int kMostRankIndex = 7;
// The bag's slots: far more than every upgrade gives, and few enough to be made at once.
constexpr int kMostBagSlots = 200;

// A saved number, and the range that the game is ready for.
struct NumberRange {
    const char* key;
    const char* label;  // the text id that names it to the player
    std::variant<float Slot::*, int Slot::*> field;
    double least;
    double most;
    double shownPlus = 0;  // what the player sees beside the stored number: the first rank is stored as 0
};

const NumberRange kRanges[] = {
    {"money", "repaired-money", &Slot::money, 0, kMostMoney},
    {"moneyMp", "repaired-crystals", &Slot::moneyMp, 0, kMostMoney},
    {"moneyTicket", "repaired-tickets", &Slot::moneyTicket, 0, kMostMoney},
    {"moneyMaterial", "repaired-material", &Slot::moneyMaterial, 0, kMostMoney},
    {"totalLevelXP", "repaired-level", &Slot::totalLevelXP, 0, kMostExperience},
    {"totalRatingXP", "repaired-rating", &Slot::totalRatingXP, 0, kMostExperience},
    {"businessCurrTierIdx", "repaired-rank", &Slot::businessCurrTierIdx, 0, kMostRankIndex, 1},
    {"maxBagSlot", "repaired-bag", &Slot::maxBagSlot, 0, kMostBagSlots},
    {"timePlayed", "repaired-time-played", &Slot::timePlayed, 0, 1e9},
};

// The number that a stored value holds, if it is one.
std::optional<double> NumberIn(const Node* value) {
    if (!value || !value->IsScalar()) return std::nullopt;
    const auto number = ParseDouble(value->text);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

bool IsWithin(const Node* value, const NumberRange& range) {
    const auto number = NumberIn(value);
    return number && *number >= range.least && *number <= range.most &&
           (std::holds_alternative<float Slot::*>(range.field) || *number == std::trunc(*number));
}

double ValueOf(const Slot& record, const NumberRange& range) {
    return std::visit([&](auto field) { return static_cast<double>(record.*field); }, range.field);
}

void SetValue(Slot& record, const NumberRange& range, double value) {
    std::visit(
        [&](auto field) { record.*field = static_cast<std::remove_reference_t<decltype(record.*field)>>(value); },
        range.field);
}

// Whether a record's total statistics read whole: each row a type and a value, and the day, where there is one, a day
// the game can show. A new game has no row for the day yet.
bool StatisticsAreWhole(const Node* list, double* day = nullptr) {
    if (!list || !list->IsList()) return false;
    bool dayFound = false;
    for (const Node& row : list->items) {
        const auto type = row.IsMap() ? NumberIn(row.Find("type")) : std::nullopt;
        const auto value = row.IsMap() ? NumberIn(row.Find("value")) : std::nullopt;
        if (!type || !value) return false;
        if (*type != static_cast<int>(BusinessStatTypeEnum::CurrentDay) || std::exchange(dayFound, true)) continue;
        if (*value < 1 || *value > kMostDays) return false;
        if (day) *day = *value;
    }
    return true;
}

void SetDay(Slot& record, double day) {
    auto* row = FindBy(record.businessStatsDataList, &BusinessStatSaveData::type, BusinessStatTypeEnum::CurrentDay);
    if (!row) row = &record.businessStatsDataList.emplace_back();
    row->value = static_cast<float>(day);
}

struct Parsed {
    Slot record;
    Node node;
};

std::optional<Parsed> Parse(const std::string& text) {
    if (Trim(text).empty()) return std::nullopt;
    auto node = ParseJson(text);
    if (!node || !node->IsMap()) return std::nullopt;
    auto record = ParseOfflineJsonData(text);
    if (!record) return std::nullopt;
    return Parsed{std::move(*record), std::move(*node)};
}

// Holds each number to its range: a damaged one takes the earlier copy's value where that is sound, and is otherwise
// brought to the nearest end of its range.
void HoldToRanges(Parsed& read, const std::optional<Parsed>& earlier, ReadSlotResult& result) {
    for (const NumberRange& range : kRanges) {
        const Node* value = read.node.Find(range.key);
        if (!value || IsWithin(value, range)) continue;
        double mended = 0;
        if (earlier && IsWithin(earlier->node.Find(range.key), range)) {
            mended = ValueOf(earlier->record, range);
        } else if (const auto number = NumberIn(value)) {
            mended = std::clamp(std::trunc(*number), range.least, range.most);
        } else {
            mended = range.least;
        }
        SetValue(read.record, range, mended);
        Log::Warning("The saved {} cannot be {}, and is {}", range.key, value->text, mended);
        result.repairs.emplace_back(range.label, FormatGrouped(mended + range.shownPlus));
    }

    // The day is kept from the list itself where it reads, then from the earlier copy's, and is otherwise the first.
    const Node* statistics = read.node.Find("businessStatsDataList");
    if (!statistics || StatisticsAreWhole(statistics)) return;
    double day = 1;
    if (earlier && StatisticsAreWhole(earlier->node.Find("businessStatsDataList"), &day)) {
        read.record.businessStatsDataList = earlier->record.businessStatsDataList;
    } else {
        const auto* row =
            FindBy(read.record.businessStatsDataList, &BusinessStatSaveData::type, BusinessStatTypeEnum::CurrentDay);
        if (row && std::isfinite(row->value))
            day = std::clamp(std::trunc(static_cast<double>(row->value)), 1.0, kMostDays);
    }
    SetDay(read.record, day);
    Log::Warning("The saved statistics do not read whole, and the day is {}", day);
    result.repairs.emplace_back("repaired-day", FormatGrouped(day));
}

ReadSlotResult Repaired(std::optional<Parsed> read, const std::string& text, SlotSource source,
                        std::optional<Parsed> earlier) {
    ReadSlotResult result{.source = source, .text = text};
    if (!read) return result;
    HoldToRanges(*read, earlier, result);
    result.record = std::move(read->record);
    return result;
}

}  // namespace

ReadSlotResult ReadSlot(int slot) {
    const Preferences& store = Services::EncryptedPreferences();
    const std::string key = GetPlayerPrefsKeySlot(slot);
    const std::string stored = store.Text(key);
    if (Trim(stored).empty()) return {};

    const auto previousValues = store.Previous();
    const auto previousText = [&]() -> std::string {
        if (!previousValues) return {};
        const auto found = previousValues->find(key);
        return found == previousValues->end() ? std::string() : found->second;
    }();
    auto earlier = previousText != stored ? Parse(previousText) : std::nullopt;
    if (auto read = Parse(stored)) return Repaired(std::move(read), stored, SlotSource::Stored, std::move(earlier));

    // A text that cannot be read at all: the slot's backup, then the saves before the last write.
    for (const std::string& backup : BackupKeysOf(store.All(), key)) {
        const std::string text = store.Text(backup);
        if (auto read = Parse(text)) {
            Log::Warning("The game of slot {} does not read, and is taken from {}", slot, backup);
            return Repaired(std::move(read), text, SlotSource::Backup, std::move(earlier));
        }
    }
    if (auto read = Parse(previousText)) {
        Log::Warning("The game of slot {} does not read, and is taken from the saves before the last write", slot);
        return Repaired(std::move(read), previousText, SlotSource::PreviousFile, std::nullopt);
    }
    return {};
}

}  // namespace pundo
