#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Format.h"
#include "engine/data/Json.h"
#include "engine/services/Services.h"
#include "engine/services/storage/DataFolder.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/save/LocalSave.h"
#include "game/save/SaveTexts.h"
#include "game/save/SlotRepair.h"
#include "game/ui/UIUtilityManager.h"
#include "support/driver/Driver.h"
#include "support/game/DayTest.h"

namespace pundo {
namespace {

constexpr float kMoney = 6'600'000;
constexpr int kDay = 35;

// A late game, as the long run leaves one: day 35, Lp 6.6 M, the sixth rank, crystals, tickets and a hired cashier.
// Each case damages the slot's text in the newest saves, the good one being the save before it, and starts again.
class DamagedValues : public DayTest {
protected:
    void SetUp() override {
        StartGame({.money = kMoney,
                   .day = kDay,
                   .rank = 6,
                   .staff = {{.staffID = "cashier-staff", .isUnlocked = true, .remainingDur = 5}},
                   .prepare = [](OfflineDataManager& save) {
                       save.playerName = "Sri";
                       save.genericSavedStringList.push_back("HasSetLanguageFirstTime");
                       save.moneyMp = 40;
                       save.moneyTicket = 12;
                   }});
        ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
        stored = LocalSlotText(0);
    }

    // Puts the text in the slot's place over the good one, as a damaged disk would leave it.
    void Store(const std::string& text) {
        Preferences& saves = Services::EncryptedPreferences();
        ASSERT_TRUE(saves.Commit({{GetPlayerPrefsKeySlot(0), stored}}));
        ASSERT_TRUE(saves.Commit({{GetPlayerPrefsKeySlot(0), text}}));
    }
    // The same, and starts in the main menu.
    void StoreAndStart(const std::string& text) {
        Store(text);
        Restart();
        Scenes::Load("Main Menu");
        StepSeconds(1.5f);
    }
    // The stored text with one value in the place of the key's.
    std::string With(const std::string& key, const std::string& value) const {
        const std::string marker = "\"@damaged@\"";
        Node record = ParseJson(stored).value();
        const int index = IndexOf(record.keys, key);
        EXPECT_GE(index, 0) << key;
        record.items.at(static_cast<size_t>(index)) = record.WithText("@damaged@");
        record.items.at(static_cast<size_t>(index)).quoted = true;
        return ReplaceAll(WriteJson(record), marker, value);
    }
    std::string stored;
};

// A bare NaN or Infinity, a byte that is not UTF-8 in the name or the staff, or a record cut short: before, each hid
// the whole game and the menu opened on the first run. Now one bad value costs that value alone, and a record that
// cannot be read at all is taken from the save before it; the player is told whenever a value was lost or mended.
TEST_F(DamagedValues, OneDamagedTokenNeverHidesTheGame) {
    const std::string staff = ParseJson(stored).value()["staffDataList"].items.empty() ? "" : "cashier-staff";
    ASSERT_FALSE(staff.empty());
    const struct {
        std::string what;
        std::string text;
        float money;
        bool told;
    } cases[] = {
        {"a bare NaN for the money", With("money", "NaN"), kMoney, true},
        {"a bare Infinity for the experience", With("totalLevelXP", "Infinity"), kMoney, true},
        {"-Infinity in the player's marker", With("playerMarkerPos", R"({"x":-Infinity,"y":0,"z":0})"), kMoney, true},
        {"a byte that is not UTF-8 in the name", ReplaceAll(stored, "\"Sri\"", "\"Sri\xff\""), kMoney, true},
        {"a byte that is not UTF-8 in the staff", ReplaceAll(stored, staff, "cashier\xc3-staff"), kMoney, true},
        {"the record cut short", stored.substr(0, stored.size() / 2), kMoney, true},
    };
    for (const auto& [what, text, money, told] : cases) {
        SCOPED_TRACE(what);
        StoreAndStart(text);
        EXPECT_FALSE(Driver(*this).SeesText("Choose your language")) << "the first run's choice";
        EXPECT_TRUE(Save().hasFinishedLoadSaveFile);
        const SlotSummary card = Save().GetPlayerData(0);
        EXPECT_EQ(card.day, kDay);
        EXPECT_EQ(card.playerName.substr(0, 3), "Sri");
        EXPECT_EQ(card.money, money);
        EXPECT_EQ(Save().money, money);
        EXPECT_EQ(Save().businessCurrTierIdx, 5);
        EXPECT_EQ(Driver(*this).SeesText("was damaged"), told);
    }
}

// Numbers out of their range, or that do not read as one: each is taken from the save before it, or held to its range,
// and the player is told once what was mended. Before, money became Lp 0, the rank the first, the day -3 or
// 2147483647, and a money of 1e30 stretched the money box across the top bar, all without a word.
TEST_F(DamagedValues, OutOfRangeNumbersComeFromTheSaveBeforeAndAreSaid) {
    const auto dayOf = [](const std::string& value) { return fmt::format(R"([{{"type":0,"value":{}}}])", value); };
    const struct {
        std::string key;
        std::string value;
        std::function<bool()> mended;
    } cases[] = {
        {"money", "1e999", [] { return Save().money == kMoney; }},
        {"money", R"("inf")", [] { return Save().money == kMoney; }},
        {"money", R"("nan")", [] { return Save().money == kMoney; }},
        {"money", "1e30", [] { return Save().money == kMoney; }},
        {"money", "3.4e38", [] { return Save().money == kMoney; }},
        {"moneyMp", "1e999", [] { return Save().moneyMp == 40; }},
        {"moneyTicket", R"("nan")", [] { return Save().moneyTicket == 12; }},
        {"businessCurrTierIdx", "-7", [] { return Save().businessCurrTierIdx == 5; }},
        {"currHealth", R"("nan")", [&] { return Save().currHealth == ParseOfflineJsonData(stored)->currHealth; }},
        {"businessStatsDataList", dayOf("-3"), [] { return Save().GetPlayerData(0).day == kDay; }},
        {"businessStatsDataList", dayOf("1e30"), [] { return Save().GetPlayerData(0).day == kDay; }},
    };
    for (const auto& [key, value, mended] : cases) {
        SCOPED_TRACE(key + " = " + value);
        StoreAndStart(With(key, value));
        EXPECT_TRUE(mended());
        Driver driver(*this);
        EXPECT_TRUE(driver.SeesText("was damaged"));
        EXPECT_EQ(Save().GetPlayerData(0).day, kDay);
    }
    Driver(*this).Screenshot("saves-repaired");

    // Once: the mended game is what the next save writes, and the next start has nothing to say.
    Driver(*this).TapText("OK");
    ASSERT_TRUE(Save().SaveAllData());
    Restart();
    Scenes::Load("Main Menu");
    StepSeconds(1.5f);
    EXPECT_FALSE(Driver(*this).SeesText("was damaged"));
    EXPECT_EQ(Save().GetPlayerData(0).day, kDay);
}

// Bills past their day leave the main money below zero, and that is how it is saved: it is not damage. The save is
// read as it is, nothing is said, and the game starts from Lp 0. Before, it took the money of the save before.
TEST_F(DamagedValues, MoneyBelowZeroFromTheBillsIsNoDamage) {
    StoreAndStart(With("money", "-25000"));
    EXPECT_EQ(Save().money, -25000.f);
    EXPECT_EQ(Save().GetPlayerData(0).money, -25000.f);
    EXPECT_FALSE(Driver(*this).SeesText("was damaged"));
    RestartGame();
    EXPECT_EQ(Money(), 0.f);
}

// Damages every key of a slot's record in each of six ways, with the sound record as the save before it: nothing is
// lost, since what does not read is taken from the save before, and the player is told. The one value that still
// reads is a text with a byte that is not UTF-8, which keeps its other letters, and is said too. Gives the number of
// cases.
int DamageEveryKeyInSixWays(const std::string& stored) {
    const Node original = ParseJson(stored).value();
    const std::string whole = SlotToJson(ParseOfflineJsonData(stored).value());
    EXPECT_TRUE(ReadSlotText(stored, {}, stored).repairs.empty()) << "a sound record is read as it is";
    EXPECT_EQ(SlotToJson(ReadSlotText(stored, {}, stored).record.value()), whole);

    const auto with = [&](size_t index, const std::string& value) {
        Node record = original;
        record.items[index] = record.WithText("@damaged@");
        record.items[index].quoted = true;
        return ReplaceAll(WriteJson(record), "\"@damaged@\"", value);
    };
    const auto wrongKind = [](const Node& value) {
        return value.IsMap() ? std::string("[1,2]") : value.IsList() ? std::string(R"({"x":1})") : R"(["x"])";
    };
    const auto leftOut = [&](size_t index) {
        Node record = original;
        record.keys.erase(record.keys.begin() + static_cast<std::ptrdiff_t>(index));
        record.items.erase(record.items.begin() + static_cast<std::ptrdiff_t>(index));
        return WriteJson(record);
    };
    const auto cutWithin = [&](const std::string& key) {
        const std::string text = WriteJson(original);
        return text.substr(0, text.find("\"" + key + "\":") + key.size() + 3);
    };
    int cases = 0;
    for (size_t index = 0; index < original.keys.size(); ++index) {
        const std::string& key = original.keys[index];
        const Node& value = original.items[index];
        const std::pair<std::string, std::string> ways[] = {
            {"NaN", with(index, "NaN")},
            {"-Infinity", with(index, "-Infinity")},
            {"a byte that is not UTF-8", with(index, "\"x\xff\"")},
            {"of the wrong kind", with(index, wrongKind(value))},
            {"left out", leftOut(index)},
            {"cut short within it", cutWithin(key)},
        };
        for (const auto& [way, text] : ways) {
            SCOPED_TRACE(key + ": " + way);
            ++cases;
            const ReadSlotResult read = ReadSlotText(text, {}, stored);
            EXPECT_TRUE(read.record);
            if (!read.record) continue;
            if (way == "a byte that is not UTF-8" && value.IsScalar() && value.quoted) {
                EXPECT_EQ(ParseJson(SlotToJson(*read.record)).value()[key].text, "x\xEF\xBF\xBD");
                EXPECT_FALSE(read.repairs.empty()) << "the player is told";
                continue;
            }
            EXPECT_EQ(SlotToJson(*read.record), whole);
            EXPECT_TRUE(!read.repairs.empty() || read.source != SlotSource::Stored) << "the player is told";
        }
    }
    return cases;
}

TEST_F(DamagedValues, EveryKeyDamagedInSixWaysLosesNothingAndIsSaid) {
    EXPECT_EQ(DamageEveryKeyInSixWays(stored), 135 * 6);
}

// Copies the saves that a part of the long playthrough left, once that part has finished. The part writes its seed
// last, and a part run again clears its folder first, so it may be writing or clearing the folder while this copies:
// false when the seed is not there, the copy fails, or the seed is gone or changed by the end.
bool CopyFinishedPart(const std::filesystem::path& part, const std::filesystem::path& to) {
    const auto seed = [&] {
        std::ifstream file(part / "seed");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string before = seed();
    if (before.empty()) return false;
    std::error_code error;
    std::filesystem::copy(part / "data", to, std::filesystem::copy_options::recursive, error);
    return !error && seed() == before;
}

// The same on the games that the long playthrough leaves beside the test program, when it has run: a copy of each
// finished part's saves is opened with its own key.
TEST(LongRunSaves, EveryKeyDamagedInSixWaysLosesNothingAndIsSaid) {
    const auto longRun = std::filesystem::canonical("/proc/self/exe").parent_path() / "long-run";
    int games = 0;
    for (const int part : {1, 2, 3}) {
        const auto left = longRun / std::to_string(part);
        std::error_code error;
        if (!std::filesystem::exists(left / "seed", error)) continue;
        SCOPED_TRACE(left.string());
        TestApp app;
        const auto copy = app.DataFolder() / "long-run";
        if (!CopyFinishedPart(left, copy)) continue;
        const pundo::DataFolder folder(copy);
        const Preferences saves(folder, "saves", Preferences::Protection::Encrypted);
        for (int slot = 0; slot < 3; ++slot) {
            const std::string text = saves.Text(GetPlayerPrefsKeySlot(slot));
            if (text.empty()) continue;
            ++games;
            EXPECT_EQ(DamageEveryKeyInSixWays(text) % 6, 0);
        }
    }
    if (games == 0) GTEST_SKIP() << "the long playthrough has left no saves in " << longRun;
}

// Settings cut short are taken from the save before, and said. Before, they went back to their defaults in silence.
TEST_F(DamagedValues, SettingsThatDoNotReadComeFromTheSaveBefore) {
    Save().SetSFXVol(0.25f);
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    const std::string global = LocalGlobalText();
    ASSERT_TRUE(
        Services::EncryptedPreferences().Commit({{GetPlayerPrefsKeyGlobal(), global.substr(0, global.size() / 2)}}));
    Restart();
    Scenes::Load("Main Menu");
    StepSeconds(1.5f);
    EXPECT_EQ(Save().sfxVol, 0.25f);
    EXPECT_TRUE(Driver(*this).SeesText("settings were damaged"));
}

// A count from a save is held to its range before anything is made for it: a bag of 2147483647 slots loads as one
// that the game can hold, and the town plays. Before, the load ran out of memory and stayed on "Loading..." for good.
TEST_F(DamagedValues, AWildCountIsHeldToItsRangeBeforeUse) {
    Store(With("maxBagSlot", "2147483647"));
    RestartGame();
    const int slots = InventoryManager::Existing()->MaxGlobalBagItemAmount();
    EXPECT_GE(slots, InventoryManager::DEFAULT_BAG_SLOT_AMT);
    EXPECT_LE(slots, 200);
    EXPECT_EQ(Money(), kMoney);
}

// The total statistics of the wrong type, or a row that has lost a field: the day is kept from the save before, and
// is saved so. Before, the game went back to day 1 and was saved that way.
TEST_F(DamagedValues, DamagedStatisticsKeepTheDay) {
    for (const std::string& value : {std::string("5"), std::string(R"({"type":0})"), std::string(R"([{"value":35}])"),
                                     std::string(R"([{"type":0}])"), std::string(R"([{"type":"x","value":35}])")}) {
        SCOPED_TRACE(value);
        Store(With("businessStatsDataList", value));
        RestartGame();
        EXPECT_EQ(Ledger::Day(), kDay);
        ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
        EXPECT_EQ(Save().GetPlayerData(0).day, kDay);
        const auto written = ParseOfflineJsonData(LocalSlotText(0));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->businessStatsDataList.at(0).value, kDay) << "and it is saved so";
    }
}

}  // namespace
}  // namespace pundo
