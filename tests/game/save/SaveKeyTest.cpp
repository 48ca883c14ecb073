#include <fstream>

#include "engine/services/Services.h"
#include "game/save/SaveFixture.h"
#include "game/ui/UIUtilityManager.h"
#include "support/driver/Driver.h"

namespace pundo {
namespace {

namespace fs = std::filesystem;

enum class Damage { Deleted, Cut, FlippedBit };

class SaveKey : public SaveFixture {
protected:
    fs::path KeyPath(int copy) const { return DataFolder() / (copy == 0 ? "install.key" : "install.key.copy"); }
    std::optional<std::string> Key(int copy) const { return ReadWholeFile(KeyPath(copy)); }

    // The two copies of a flipped key differ, as two places on a disk fail apart.
    void DamageKey(int copy, Damage damage) const {
        if (damage == Damage::Deleted) {
            fs::remove(KeyPath(copy));
            return;
        }
        std::string key = Key(copy).value();
        if (damage == Damage::Cut) key.resize(key.size() / 2);
        if (damage == Damage::FlippedBit) key[7 + copy] = static_cast<char>(key[7 + copy] ^ 0x10);
        std::ofstream(KeyPath(copy), std::ios::binary | std::ios::trunc) << key;
    }

    bool AnySetAside() const {
        return std::ranges::any_of(fs::directory_iterator(DataFolder()), [](const fs::directory_entry& file) {
            return file.path().filename().string().find(".damaged-") != std::string::npos;
        });
    }
    static bool NoticeIsOpen() { return UIUtilityManager::Instance()->IsPopUpWindowOpen(); }

    Driver driver{*this};
};

// Either copy of the key may be deleted, cut or have a bit flipped: the game opens its saves with the other one, says
// nothing to the player, and makes the damaged copy again.
TEST_F(SaveKey, OneDamagedOrDeletedCopyOfTheKeyIsMendedFromTheOther) {
    StartGame({.money = 700});
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    const std::string key = Key(0).value();
    EXPECT_EQ(Key(1), key);

    int money = 700;
    for (const int copy : {0, 1}) {
        for (const Damage damage : {Damage::Deleted, Damage::Cut, Damage::FlippedBit}) {
            SCOPED_TRACE(fmt::format("copy {}, damage {}", copy, static_cast<int>(damage)));
            Game().AddCurrency(MoneyType::Lp, 10);
            money += 10;
            ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
            DamageKey(copy, damage);
            RestartGame();
            EXPECT_EQ(Money(), money);
            EXPECT_EQ(Key(0), key);
            EXPECT_EQ(Key(1), key);
            EXPECT_FALSE(AnySetAside());
            EXPECT_FALSE(NoticeIsOpen());
        }
    }
}

// An install from before the key had its copy: the one key opens the saves and gets its copy.
TEST_F(SaveKey, AKeyWithoutItsCopyGetsOne) {
    StartGame({.money = 40});
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    fs::remove(KeyPath(1));
    RestartGame();
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(Key(1), Key(0));
}

// Without any copy of the key that opens them, the saves stay where they are, untouched, the player is told, and no
// save is written over them; once the key is back, so is the game.
TEST_F(SaveKey, SavesThatNoKeyOpensAreKeptAsTheyAreAndTheGameComesBackWithTheKey) {
    StartGame({.money = 900});
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    const std::string key = Key(0).value();
    const std::string saves = ReadWholeFile(DataFolder() / "saves").value();
    ExpectError("Preferences are read-only");
    ExpectError("The game was not saved");

    for (const Damage damage : {Damage::Deleted, Damage::Cut, Damage::FlippedBit}) {
        SCOPED_TRACE(static_cast<int>(damage));
        DamageKey(0, damage);
        DamageKey(1, damage);
        RestartInMenu();
        EXPECT_TRUE(driver.SeesText("cannot be opened"));
        if (damage == Damage::Deleted) driver.Screenshot("saves-unreadable");
        driver.TapText("OK");
        EXPECT_EQ(Save().money, 0);
        EXPECT_FALSE(Save().SaveData(false));
        EXPECT_TRUE(ReadWholeFile(DataFolder() / "saves") == saves);
        EXPECT_FALSE(AnySetAside());

        std::ofstream(KeyPath(0), std::ios::binary | std::ios::trunc) << key;
        RestartGame();
        EXPECT_EQ(Money(), 900);
        EXPECT_EQ(Key(1), key) << "the copy is mended too";
    }
}

// With both copies of the key agreeing, saves that do not open are damaged: they are set aside, and the menu says as
// what, since the game that was in them is not there.
TEST_F(SaveKey, DamagedSavesThatTheKeyCannotOpenAreSetAsideAndTheMenuSaysWhere) {
    StartGame({.money = 300});
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    for (const char* name : {"saves", "saves.previous"}) {
        std::string content = ReadWholeFile(DataFolder() / name).value();
        content[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 1);
        std::ofstream(DataFolder() / name, std::ios::binary | std::ios::trunc) << content;
    }
    RestartInMenu();
    EXPECT_TRUE(AnySetAside());
    EXPECT_TRUE(driver.SeesText("is kept beside them"));
    EXPECT_TRUE(driver.SeesText("saves.damaged-"));
    driver.Screenshot("saves-set-aside");
}

// Both copies of the key holding one same wrong key: the saves are set aside, and the menu says that nothing could be
// read and the game starts afresh. Once the right key is back, the next start finds the saves that it opens among
// those set aside and brings them back. Before, the notice said that the game went on from the newest save, and
// the right key brought back a fresh first run.
TEST_F(SaveKey, SavesSetAsideUnderAWrongKeyComeBackWithTheRightOne) {
    StartGame({.money = 700});
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    const std::string rightKey = Key(0).value();
    std::string wrongKey = rightKey;
    for (char& byte : wrongKey) byte = static_cast<char>(byte ^ 0x5a);
    const auto useKey = [&](const std::string& key) {
        for (const int copy : {0, 1}) std::ofstream(KeyPath(copy), std::ios::binary | std::ios::trunc) << key;
    };

    useKey(wrongKey);
    RestartInMenu();
    EXPECT_TRUE(AnySetAside());
    EXPECT_TRUE(driver.SeesText("None of the saved games could be read"));
    EXPECT_FALSE(driver.SeesText("goes on from the newest save"));
    driver.Screenshot("saves-set-aside-none");
    driver.TapText("OK");
    EXPECT_EQ(Save().GetPlayerData(0).money, 0) << "a fresh start";
    ASSERT_TRUE(Save().SaveAllData());  // the fresh game is saved with the wrong key

    useKey(rightKey);
    RestartInMenu();
    EXPECT_TRUE(driver.SeesText("now open with the key beside them"));
    driver.Screenshot("saves-brought-back");
    EXPECT_EQ(Save().GetPlayerData(0).money, 700);
    driver.TapText("OK");
    RestartGame();
    EXPECT_EQ(Money(), 700);
    RestartInMenu();
    EXPECT_FALSE(UIUtilityManager::Instance()->IsPopUpWindowOpen()) << "said once";
}

// The plain preferences, with the key bindings, are kept aside when damaged just as the saves are, and said so.
TEST_F(SaveKey, DamagedPreferencesAreSetAsideAndTheMenuSaysWhere) {
    Services::PlainPreferences().Set("rebinds", "[]");
    ASSERT_TRUE(Services::PlainPreferences().Flush());
    std::ofstream(DataFolder() / "preferences", std::ios::binary | std::ios::app) << "x";
    RestartInMenu();
    EXPECT_TRUE(driver.SeesText("is kept beside them"));
    EXPECT_TRUE(driver.SeesText("preferences.damaged-"));
}

}  // namespace
}  // namespace pundo
