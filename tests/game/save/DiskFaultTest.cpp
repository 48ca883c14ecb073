#include <fstream>

#include "engine/services/Services.h"
#include "engine/services/storage/Cipher.h"
#include "game/framework/input/InputManager.h"
#include "game/save/SaveFixture.h"
#include "game/save/cloud/CloudCopy.h"
#include "game/save/cloud/CloudLoginSystem.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {
namespace {

namespace fs = std::filesystem;
using WriteStep = DurableFile::Step;

constexpr std::array kAllSteps = {WriteStep::CreateTemporary, WriteStep::WriteContent, WriteStep::SyncContent,
                                  WriteStep::KeepPrevious,    WriteStep::Rename,       WriteStep::SyncFolder};

// What the player has, as the next start finds it.
struct Games {
    int money = -1;          // of slot 0
    std::string other;       // the name in slot 1
    float sfxVolume = -1;    // a setting of the global record
    bool boundToU = false;   // a key binding, in the plain preferences
    std::string cloudOther;  // the name in slot 1 of the cloud's copy
    int cloudMoney = -1;     // of slot 0 there
};

// Every write of every file that holds a game, its settings, its key or its cloud copy is failed at each of its steps
// in turn, and each of them fails to be read at a start. After each the game starts again, and every game that was
// there before is there, whole, as it was before the failed write or as that write left it; or the player is told
// where it is.
class FailingDisk : public SaveFixture {
protected:
    FailingDisk() {
        std::filesystem::create_directory(CloudFolder());
        std::ofstream(CloudFolder() / "account") << "ani";
        NextOptions().cloudFolder = CloudFolder();
        Restart();
    }

    fs::path CloudFolder() const { return DataFolder() / "cloud"; }
    std::string CloudFileName() const { return Fingerprint("ani") + ".values"; }

    static InputAction& Interact() { return *InputManager::Instance()->interactInputAction; }
    static void Bind(Key key) { InputManager::Instance()->InputActions()->Override(Interact(), 0, key); }

    static Games Found() {
        Games games;
        if (const auto slot = ParseOfflineJsonData(LocalSlotText(0))) games.money = RoundToInt(slot->money);
        if (const auto slot = ParseOfflineJsonData(LocalSlotText(1))) games.other = slot->playerName;
        if (const auto global = ParseGlobalRecord(LocalGlobalText())) games.sfxVolume = global->sfxVol;
        games.boundToU = Interact().Bindings().at(0).Effective() == Control(Key::U);
        if (const auto copy = CloudCopy::FromValue(Services::Cloud().Text(CloudCopy::cloudDataKey))) {
            if (const auto slot = ParseOfflineJsonData(copy->slots.at(1))) games.cloudOther = slot->playerName;
            if (const auto slot = ParseOfflineJsonData(copy->slots.at(0))) games.cloudMoney = RoundToInt(slot->money);
        }
        return games;
    }

    // The next start, with the disk as it is: it must reach the menu with its games loaded.
    void StartAgain(const std::function<void()>& beforeServices = {}) {
        Restart();
        ++restarts;
        if (beforeServices) beforeServices();
        EnterMenu();
        ASSERT_TRUE(Save().hasFinishedLoadSaveFile);
        InputManager::Instance();
    }

    static bool PlayerIsTold() { return UIUtilityManager::Instance()->IsPopUpWindowOpen(); }
    static bool KeysAgree(const fs::path& folder) {
        const auto key = ReadWholeFile(folder / "install.key");
        return key && key->size() == 32 && key == ReadWholeFile(folder / "install.key.copy");
    }

    int restarts = 0;
};

TEST_F(FailingDisk, EveryFailedStepAndReadLeavesEveryGameWholeOrSaysWhereItIs) {
    ExpectError("The game was not saved");
    ExpectError("Preferences are read-only");

    // Budi's game in slot 0, Citra's in slot 1, a setting and a key binding, and all of it in the cloud.
    Store(GetPlayerPrefsKeySlot(1), SlotToJson(SlotRecord{.playerName = "Citra", .money = 7, .timePlayed = 60}));
    EnterMenu();
    CloudLoginSystem::Instance()->OnClickLogin();
    Step(5);
    ASSERT_TRUE(Save().isLoggedIn);
    EnterGame();
    Game().SetCurrency(MoneyType::Lp, 100);
    Bind(Key::U);
    Save().SetSFXVol(0.25f);
    ASSERT_TRUE(Save().SaveAllData({.toCloud = true, .evenWhileOpen = true}));
    Step(3);
    Games expected = Found();
    ASSERT_EQ(expected.money, 100);
    ASSERT_EQ(expected.other, "Citra");
    ASSERT_EQ(expected.cloudOther, "Citra");
    ASSERT_EQ(expected.cloudMoney, 100);

    // Each write, by what the player does, with the disk failing at one step of it.
    struct Write {
        std::string what;
        std::vector<std::string> files;                    // the same step fails for each
        std::function<void(Games&)> act;                   // changes the game and writes it; says what it would leave
        std::function<std::string(const Games&)> written;  // what of the games that file holds
        std::function<bool()> told;                        // whether the player hears of the failure
    };
    const auto warned = [] { return PlayerIsTold(); };
    const auto cloudFailed = [this] { return Find("Cloud Save/Failed")->IsActive(); };
    const std::vector<Write> writes{
        {"the slot",
         {"saves"},
         [&](Games& next) {
             EnterGame();
             Game().AddCurrency(MoneyType::Lp, 10);
             next.money = RoundToInt(Money());
             next.cloudMoney = expected.cloudMoney;
             Save().SaveAllData({.evenWhileOpen = true});
         },
         [](const Games& games) { return std::to_string(games.money); },
         warned},
        {"the global record",
         {"saves"},
         [&](Games& next) {
             next.sfxVolume = expected.sfxVolume == 0.25f ? 0.75f : 0.25f;
             Save().SetSFXVol(next.sfxVolume);
             Save().SaveAllData();
         },
         [](const Games& games) { return std::to_string(games.sfxVolume); },
         warned},
        {"the settings",
         {"preferences"},
         [&](Games& next) {
             next.boundToU = !expected.boundToU;
             Bind(next.boundToU ? Key::U : Key::I);
         },
         [](const Games& games) { return std::to_string(games.boundToU); },
         warned},
        {"the cloud value",
         {CloudFileName()},
         [&](Games& next) {
             EnterGame();
             Game().AddCurrency(MoneyType::Lp, 10);
             next.money = next.cloudMoney = RoundToInt(Money());
             Save().SaveAllData({.toCloud = true, .evenWhileOpen = true});
             Step(3);
         },
         [](const Games& games) { return std::to_string(games.cloudMoney); },
         cloudFailed},
    };

    int failedSteps = 0;
    for (const Write& write : writes) {
        for (const WriteStep step : kAllSteps) {
            SCOPED_TRACE(fmt::format("{}, step {}", write.what, static_cast<int>(step)));
            StartAgain();
            for (const std::string& file : write.files) DiskFaults::FailWrites(file, step, ENOSPC);
            Games next = expected;
            write.act(next);
            ++failedSteps;
            // Only a failure after the rename leaves the new content in place; the player hears of any other.
            const bool landed = step == WriteStep::SyncFolder;
            EXPECT_TRUE(landed || write.told());
            DiskFaults::Clear();

            StartAgain();
            const Games found = Found();
            // Each file holds what it held, or what the failed write gave it.
            const auto either = [](auto found, auto before, auto after) { return found == before || found == after; };
            EXPECT_TRUE(either(found.money, expected.money, next.money)) << found.money;
            EXPECT_TRUE(either(found.sfxVolume, expected.sfxVolume, next.sfxVolume)) << found.sfxVolume;
            EXPECT_TRUE(either(found.boundToU, expected.boundToU, next.boundToU));
            EXPECT_TRUE(either(found.cloudMoney, expected.cloudMoney, next.cloudMoney)) << found.cloudMoney;
            EXPECT_EQ(write.written(found), write.written(landed ? next : expected));
            EXPECT_EQ(found.other, "Citra");
            EXPECT_EQ(found.cloudOther, "Citra");
            expected = found;
        }
    }

    // The key's copy goes missing, and mending it fails at each step: the saves still open and still save.
    for (const std::string copy : {"install.key", "install.key.copy"}) {
        for (const WriteStep step : kAllSteps) {
            if (step == WriteStep::KeepPrevious) continue;  // the key's copies keep each other, not a previous one
            SCOPED_TRACE(fmt::format("{}, step {}", copy, static_cast<int>(step)));
            fs::remove(DataFolder() / copy);
            StartAgain([&] { DiskFaults::FailWrites(copy, step, EIO); });
            ++failedSteps;
            EXPECT_EQ(Found().money, expected.money);
            EnterGame();
            Game().AddCurrency(MoneyType::Lp, 10);
            EXPECT_TRUE(Save().SaveAllData({.evenWhileOpen = true})) << "one copy of the key is enough to save";
            expected.money = RoundToInt(Money());
            DiskFaults::Clear();
            StartAgain();
            EXPECT_EQ(Found().money, expected.money);
            EXPECT_TRUE(KeysAgree(DataFolder()));
        }
    }

    // Each file fails to be read at a start: the game starts, with its games or with a word of where they are, and
    // writes nothing over them; the start after has everything.
    for (const std::string& file : std::vector<std::string>{"saves", "saves.previous", "preferences", "install.key",
                                                            "install.key.copy", CloudFileName()}) {
        SCOPED_TRACE("reading " + file);
        StartAgain([&] { DiskFaults::FailReads(file); });
        ++failedSteps;
        const Games found = Found();
        const bool gamesLoaded = found.money == expected.money && found.other == "Citra";
        EXPECT_TRUE(gamesLoaded || PlayerIsTold()) << "the game starts empty without a word";
        fmt::print("reading {} failed: {}\n", file, gamesLoaded ? "the games are loaded" : "the player is told");
        if (!gamesLoaded) {
            EXPECT_FALSE(Save().SaveData(false)) << "an empty game is written over the saves";
        }
        DiskFaults::Clear();

        StartAgain();
        const Games after = Found();
        EXPECT_EQ(after.money, expected.money);
        EXPECT_EQ(after.other, "Citra");
        EXPECT_EQ(after.sfxVolume, expected.sfxVolume);
        EXPECT_EQ(after.boundToU, expected.boundToU);
        EXPECT_EQ(after.cloudOther, "Citra");
        EXPECT_EQ(after.cloudMoney, expected.cloudMoney);
        EXPECT_TRUE(KeysAgree(DataFolder()));
    }

    if (!HasFailure()) fmt::print("{} steps failed, {} restarts, nothing lost\n", failedSteps, restarts);
    RecordProperty("stepsFailed", failedSteps);
    RecordProperty("restarts", restarts);
}

}  // namespace
}  // namespace pundo
