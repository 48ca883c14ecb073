#include "game/save/SlotRepair.h"

#include <cmath>
#include <utility>
#include <variant>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/CopyValue.h"
#include "engine/data/Json.h"
#include "engine/data/Utf8.h"
#include "engine/data/loading/ValueReader.h"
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
constexpr double kMostHealth = 1'000'000;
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
    // Bills past their day are taken even from too little money, so the main money is saved below zero too; the
    // game starts such a save from Lp 0.
    {"money", "repaired-money", &Slot::money, -kMostMoney, kMostMoney},
    {"moneyMp", "repaired-crystals", &Slot::moneyMp, 0, kMostMoney},
    {"moneyTicket", "repaired-tickets", &Slot::moneyTicket, 0, kMostMoney},
    {"moneyMaterial", "repaired-material", &Slot::moneyMaterial, 0, kMostMoney},
    {"totalLevelXP", "repaired-level", &Slot::totalLevelXP, 0, kMostExperience},
    {"totalRatingXP", "repaired-rating", &Slot::totalRatingXP, 0, kMostExperience},
    {"businessCurrTierIdx", "repaired-rank", &Slot::businessCurrTierIdx, 0, kMostRankIndex, 1},
    {"maxBagSlot", "repaired-bag", &Slot::maxBagSlot, 0, kMostBagSlots},
    {"timePlayed", "repaired-time-played", &Slot::timePlayed, 0, 1e9},
    {"digitalBankStoredMoney", "repaired-bank", &Slot::digitalBankStoredMoney, 0, kMostMoney},
    {"minigameMathCoin", "repaired-math-coins", &Slot::minigameMathCoin, 0, kMostMoney},
    {"businessTierCurrXp", "repaired-rank-experience", &Slot::businessTierCurrXp, 0, kMostExperience},
    {"currHealth", "repaired-health", &Slot::currHealth, 0, kMostHealth},
    {"currMaxHealth", "repaired-health", &Slot::currMaxHealth, 0, kMostHealth},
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

// Reads a stored value as a load does, but notes every part of it that does not read.
class StrictReader final : public ValueReader {
public:
    StrictReader() { authored = false; }

    bool ReadsWhole(const Node& node, const ValueType& type, void* value) {
        // The writer puts null only for an empty optional value or shared record; anywhere else it is a number that
        // was not one.
        if (node.IsNull()) return type.kind == ValueType::Kind::Optional || type.kind == ValueType::Kind::Shared;
        mistakes = 0;
        try {
            Read(node, type, value);
        } catch (const DataError&) {
            return false;
        }
        return mistakes == 0;
    }

private:
    void Report(const DataError&) override { ++mistakes; }

    int mistakes = 0;
};

bool HasRange(std::string_view key) {
    return key == "businessStatsDataList" ||
           std::ranges::any_of(kRanges, [&](const NumberRange& range) { return range.key == key; });
}

// Any other value that does not read whole takes the earlier copy's, where that one reads whole.
void TakeUnreadFromEarlier(Parsed& read, const Parsed& earlier, ReadSlotResult& result) {
    StrictReader reader;
    Slot scratch;
    int taken = 0;
    for (const SlotKey& key : SlotKeys()) {
        const FieldInfo& field = *key.field;
        const Node* value = read.node.Find(field.name);
        const Node* earlierValue = earlier.node.Find(field.name);
        // The writer leaves no key out, so one that the earlier copy has is lost, not yet to come.
        if (!earlierValue || HasRange(field.name)) continue;
        if (value && reader.ReadsWhole(*value, *field.type, scratch.In(key))) continue;
        if (!reader.ReadsWhole(*earlierValue, *field.type, scratch.In(key))) continue;
        CopyValue(*field.type, earlier.record.In(key), read.record.In(key));
        Log::Warning("The saved {} does not read, and is taken from the save before", field.name);
        ++taken;
    }
    if (taken > 0) result.repairs.emplace_back("repaired-other", std::to_string(taken));
}

// Holds each number to its range: a damaged one takes the earlier copy's value where that is sound, and is otherwise
// brought to the nearest end of its range.
void HoldToRanges(Parsed& read, const std::optional<Parsed>& earlier, ReadSlotResult& result) {
    if (earlier) TakeUnreadFromEarlier(read, *earlier, result);
    for (const NumberRange& range : kRanges) {
        const Node* value = read.node.Find(range.key);
        const bool earlierIsSound = earlier && IsWithin(earlier->node.Find(range.key), range);
        if (value ? IsWithin(value, range) : !earlierIsSound) continue;
        double mended = 0;
        if (earlierIsSound) {
            mended = ValueOf(earlier->record, range);
        } else if (const auto number = NumberIn(value)) {
            mended = std::clamp(std::trunc(*number), range.least, range.most);
        } else {
            mended = std::clamp(0.0, range.least, range.most);
        }
        SetValue(read.record, range, mended);
        Log::Warning("The saved {} cannot be {}, and is {}", range.key, value ? value->text : "left out", mended);
        result.repairs.emplace_back(range.label, FormatGrouped(mended + range.shownPlus));
    }

    // The day is kept from the list itself where it reads, then from the earlier copy's, and is otherwise the first.
    const Node* statistics = read.node.Find("businessStatsDataList");
    const bool earlierHasThem = earlier && earlier->node.Find("businessStatsDataList");
    if (statistics ? StatisticsAreWhole(statistics) : !earlierHasThem) return;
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
    // Such a byte has cost only its own letter, which a text now shows as a replacement mark.
    if (!IsWellFormedUtf8(text)) result.repairs.emplace_back("repaired-letters", "");
    HoldToRanges(*read, earlier, result);
    result.record = std::move(read->record);
    return result;
}

}  // namespace

ReadSlotResult ReadSlot(int slot) {
    const Preferences& store = Services::EncryptedPreferences();
    const std::string key = GetPlayerPrefsKeySlot(slot);
    const auto previousValues = store.Previous();
    std::string previousText;
    if (const auto found = previousValues ? previousValues->find(key) : KeyValues::const_iterator{};
        previousValues && found != previousValues->end()) {
        previousText = found->second;
    }
    std::vector<std::string> backups;
    for (const std::string& backup : BackupKeysOf(store.All(), key)) backups.push_back(store.Text(backup));
    return ReadSlotText(store.Text(key), backups, previousText);
}

ReadSlotResult ReadSlotText(const std::string& stored, const std::vector<std::string>& backups,
                            const std::string& previousText) {
    if (Trim(stored).empty()) return {};
    auto earlier = previousText != stored ? Parse(previousText) : std::nullopt;
    if (auto read = Parse(stored)) return Repaired(std::move(read), stored, SlotSource::Stored, std::move(earlier));

    // A text that cannot be read at all: the slot's backup, then the saves before the last write.
    for (const std::string& backup : backups) {
        if (auto read = Parse(backup)) {
            Log::Warning("A game does not read, and is taken from its backup");
            return Repaired(std::move(read), backup, SlotSource::Backup, std::move(earlier));
        }
    }
    if (auto read = Parse(previousText)) {
        Log::Warning("A game does not read, and is taken from the saves before the last write");
        return Repaired(std::move(read), previousText, SlotSource::PreviousFile, std::nullopt);
    }
    return {};
}

}  // namespace pundo
