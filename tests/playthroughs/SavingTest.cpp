#include <fstream>

#include "engine/data/Json.h"
#include "engine/services/Services.h"
#include "engine/services/storage/Cipher.h"
#include "engine/services/storage/KeyValues.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Localize.h"
#include "game/save/LocalSave.h"
#include "game/save/cloud/CloudCopy.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class Saving : public GameTest {
protected:
    static GameUIScreensManager& Screens() { return *GameUIScreensManager::Existing(); }

    // Another device's game of slot 0 in the cloud of the account "ani", as that device left it.
    void PutInCloud(const PlayerData_Storage_Per_Slot& game) {
        const auto folder = DataFolder() / "cloud";
        std::filesystem::create_directory(folder);
        std::ofstream(folder / "account") << "ani";
        const std::string value = CloudCopy{ToJson(PlayerData_Storage_Global{}), {SlotToJson(game), "", ""}}.ToValue();
        ASSERT_TRUE(DurableFile(folder / (Fingerprint("ani") + ".values"))
                        .Write(EncodeKeyValues({{CloudCopy::cloudDataKey, value}})));
        NextOptions().cloudFolder = folder;
    }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

// Signing in brings a later game of the slot from another device, smaller than the one here: it takes the slot, and
// the save-slot screen brings back the one it replaced, which the next start still has, with the other kept too.
TEST_F(Saving, TheGameThatASignInReplacesComesBackFromTheSlotScreen) {
    StartGame({.money = 900, .day = 2, .prepare = [](OfflineDataManager& save) {
                   save.genericSavedStringList = {"HasSetLanguageFirstTime"};
                   save.playerName = "Budi";
                   save.timePlayed = 330;
               }});
    ASSERT_TRUE(Save().SaveAllData());
    PutInCloud({.playerName = "Ani", .money = 5, .timeStamp = "05/03/2024 09:00:00 AM", .timePlayed = 12});
    Restart();
    LaunchToMenu();

    driver.Tap("SignIn");
    driver.WaitUntil("the sign-in", [] { return Save().isLoggedIn; });
    EXPECT_TRUE(driver.WaitAtMost(2, [] { return Save().playerName == "Ani"; })) << Save().playerName;
    driver.TapText("OK");
    driver.Tap("Slots Button");
    driver.WaitUntil("the slots have opened", [this] { return IsSettled(Find("Save Slots")); });
    driver.Screenshot("saving-slot-replaced");
    EXPECT_TRUE(driver.SeesText("Ani"));
    driver.Tap("Slot 1/Restore");
    driver.WaitUntil("the slot is restored", [&] {
        return Save().playerName == "Budi" && driver.SeesText("Budi") && IsSettled(Find("Save Slots"));
    });
    driver.Screenshot("saving-slot-restored");
    for (const char* line : {"Budi", "Day 2", "Lp900"}) EXPECT_TRUE(driver.SeesText(line)) << line;
    EXPECT_EQ(Save().playerName, "Budi");
    EXPECT_EQ(Save().money, 900);

    Restart();
    LaunchToMenu();
    EXPECT_EQ(Save().playerName, "Budi");
    EXPECT_EQ(Save().GetReplacedGame(0).value().playerName, "Ani");
}

// The disk fills up while the player plays: the pause panel's Save says so, the player frees some space and saves
// again, and the next start has the game.
TEST_F(Saving, AFullDiskIsNamedAndTheNextSaveAfterFreeingSpaceKeepsTheGame) {
    StartGame({.money = 100});
    Game().AddCurrency(MoneyType::Lp, 400);
    ExpectError("The game was not saved");
    Services::EncryptedPreferences().File().FailAt(DurableFile::Step::WriteContent, ENOSPC);
    player.OpenPausePanel();
    driver.Tap("Save Game");
    driver.WaitForText("the disk is full", 3);
    driver.WaitUntil("the window has come to rest",
                     [] { return IsSettled(UIUtilityManager::Instance()->popUpWindow->Object()); });
    driver.Screenshot("saving-disk-full");
    driver.TapText("OK");
    EXPECT_TRUE(driver.WaitAtMost(3, [] { return !UIUtilityManager::Instance()->IsPopUpWindowOpen(); }));

    Services::EncryptedPreferences().File().FailAt(std::nullopt);
    if (Screens().CurrOpenScreen() != Screens().Screen("pausePanel")) player.OpenPausePanel();
    player.SaveFromPause();
    EXPECT_FALSE(driver.SeesText("the disk is full"));
    EXPECT_THAT(notices, testing::Contains("pause-saved"));
    driver.Tap("Resume");

    RestartGame();
    EXPECT_EQ(Money(), 500);
}

// A name of ten thousand letters from a save shows as its first letters, inside its card, and so wherever a name is
// put into a text; a typed name, of at most sixteen letters, shows whole.
TEST_F(Saving, AVeryLongNameFromASaveStaysInsideItsCard) {
    std::string longName;
    while (longName.size() < 10000) longName += "WidéNama";
    longName.resize(10000);
    EXPECT_EQ(ShownName(longName), "WidéNamaWidéNamaWid…");
    EXPECT_EQ(ShownName("Ayu Kartika Sari"), "Ayu Kartika Sari");
    EXPECT_EQ(ShownName("<b>Sri"), "<lt>b>Sri");
    EXPECT_EQ(ShownName(std::string(20, 'x')), std::string(20, 'x'));

    StartGame({.money = 900, .day = 2, .prepare = [&](OfflineDataManager& save) {
                   save.genericSavedStringList = {"HasSetLanguageFirstTime"};
                   save.playerName = longName;
                   save.businessName = longName;
               }});
    ASSERT_TRUE(Save().SaveAllData());
    EXPECT_EQ(FillInText("Hi {player-name}", {}), "Hi " + ShownName(longName));
    Restart();
    LaunchToMenu();
    driver.Tap("Slots Button");
    driver.WaitUntil("the slots have opened", [this] { return IsSettled(Find("Save Slots")); });
    for (const VisibleText& text : Ui::VisibleTexts()) EXPECT_FALSE(text.cutOff) << text.text.substr(0, 60);
    EXPECT_TRUE(driver.SeesText("WidéNamaWidéNamaWid…"));
    driver.Screenshot("saving-long-name");
}

}  // namespace
}  // namespace pundo
