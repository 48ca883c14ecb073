#include <fcntl.h>
#include <unistd.h>

#include "engine/core/LogFeed.h"
#include "engine/services/Services.h"
#include "game/save/SaveFailureNotice.h"
#include "game/save/SaveFixture.h"
#include "game/ui/UIUtilityManager.h"
#include "support/driver/Driver.h"

namespace pundo {
namespace {

using enum DurableFile::Step;

class FailedSave : public SaveFixture {
protected:
    static void BreakDisk(DurableFile::Step step, int error) {
        Services::EncryptedPreferences().File().FailAt(step, error);
    }
    static void MendDisk() { Services::EncryptedPreferences().File().FailAt(std::nullopt); }
    static bool NoticeIsOpen() { return UIUtilityManager::Instance()->IsPopUpWindowOpen(); }
    static int StoredMoney() { return RoundToInt(StoredSlot(0).money); }

    Driver driver{*this};
};

// The game's own console output sent to a full device, as when it goes to the same full disk as the saves.
class ConsoleOnFullDisk {
public:
    ConsoleOnFullDisk() : saved(dup(STDERR_FILENO)) {
        const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        dup2(full, STDERR_FILENO);
        close(full);
    }
    ~ConsoleOnFullDisk() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    ConsoleOnFullDisk(const ConsoleOnFullDisk&) = delete;
    ConsoleOnFullDisk& operator=(const ConsoleOnFullDisk&) = delete;

private:
    int saved;
};

// With the console on a full disk too, a start that mends a missing key and a Save that fails both go on as ever:
// a line the console cannot take is lost alone. Before, the first warning ended the program.
TEST_F(FailedSave, AConsoleThatCannotBeWrittenToEndsNothing) {
    StartGame({.money = 300});
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    std::filesystem::remove(DataFolder() / "install.key");
    const ConsoleOnFullDisk console;
    Restart();
    World<LogFeed>().printToConsole = true;
    EXPECT_NO_THROW(EnterMenu());
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "install.key")) << "the key is mended";
    EXPECT_EQ(StoredMoney(), 300);

    EnterGame();
    World<LogFeed>().printToConsole = true;
    ExpectError("The game was not saved");
    BreakDisk(WriteContent, ENOSPC);
    EXPECT_NO_THROW(Save().ManualSave());
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.SeesText("the disk is full"));
}

// A Save that the player asks for answers every time, even after the disk's failure has been told once; only the
// saves that the game makes by itself keep quiet after the first warning.
TEST_F(FailedSave, ASaveThePlayerAsksForAlwaysAnswers) {
    StartGame({.money = 250});
    ExpectError("The game was not saved");
    BreakDisk(WriteContent, ENOSPC);
    EXPECT_FALSE(Save().SaveAllData());
    driver.Wait(0.5f);
    ASSERT_TRUE(NoticeIsOpen());
    driver.TapText("OK");
    driver.Wait(1);
    EXPECT_FALSE(Save().SaveAllData());
    Step();
    EXPECT_FALSE(NoticeIsOpen()) << "the autosave has said it once";
    for (int asked = 0; asked < 2; ++asked) {
        SCOPED_TRACE(asked);
        Save().ManualSave();
        driver.Wait(0.5f);
        EXPECT_TRUE(driver.SeesText("the disk is full"));
        driver.TapText("OK");
        driver.Wait(1);
        EXPECT_FALSE(NoticeIsOpen());
    }
}

// Each way a disk refuses a save is named to the player once, in the language of the game, until a save succeeds.
// The game keeps what was to be saved, and its autosave writes it once the disk takes it again.
TEST_F(FailedSave, TellsWhyOnceInThePlayersLanguageAndTheAutosaveTriesAgain) {
    StartGame({.money = 250});
    ASSERT_TRUE(Save().SaveAllData({.evenWhileOpen = true}));
    ExpectError("The game was not saved");
    const struct {
        DurableFile::Step step;
        int error;
        Language language;
        const char* says;
    } cases[] = {
        {WriteContent, ENOSPC, Language::English, "the disk is full"},
        {CreateTemporary, EROFS, Language::English, "cannot be written to"},
        {SyncContent, EIO, Language::English, "Input/output error"},
        {Rename, ENOSPC, Language::Indonesia, "disk penuh"},
        {SyncFolder, EACCES, Language::Melayu, "tidak boleh ditulis"},
    };
    int money = 250;
    for (const auto& [step, error, language, says] : cases) {
        SCOPED_TRACE(says);
        Save().SetLanguageUsed(language);
        BreakDisk(step, error);
        Game().AddCurrency(MoneyType::Lp, 100);
        EXPECT_FALSE(Save().SaveAllData());
        driver.Wait(0.5f);
        EXPECT_TRUE(NoticeIsOpen());
        EXPECT_TRUE(driver.SeesText(says));
        driver.Screenshot(fmt::format("save-failed-{}", static_cast<int>(step)));
        driver.TapText("OK");
        driver.Wait(1);
        EXPECT_FALSE(NoticeIsOpen());

        // Once is enough: further failures only try again.
        Game().AddCurrency(MoneyType::Lp, 1);
        EXPECT_FALSE(Save().SaveAllData());
        Step();
        EXPECT_FALSE(NoticeIsOpen());
        EXPECT_TRUE(Save().isSaveRequired);
        EXPECT_EQ(StoredMoney(), money);

        MendDisk();
        StepSeconds(61);  // the autosave period
        money += 101;
        EXPECT_EQ(StoredMoney(), money) << "the autosave writes it once the disk takes it";
        EXPECT_FALSE(NoticeIsOpen());
    }
    Save().SetLanguageUsed(Language::English);
    RestartGame();
    EXPECT_EQ(Money(), money);
}

// The preferences that could not be read at the start refuse to be written over, and the notice says that of them
// rather than quote the disk, while the saves, which were read, still take a game.
TEST_F(FailedSave, PreferencesThatCouldNotBeReadAreNamedAsSuchWhenTheirWriteIsRefused) {
    ExpectError("Preferences are read-only");
    Services::PlainPreferences().Set("rebinds", "[]");
    ASSERT_TRUE(Services::PlainPreferences().Flush());
    Restart();
    DiskFaults::FailReads("preferences");
    EnterMenu();
    Preferences& preferences = Services::PlainPreferences();
    preferences.Set("rebinds", "{}");
    const ServiceResult refused = preferences.Flush();
    ASSERT_FALSE(refused);
    EXPECT_EQ(SaveFailureTextId(refused, SaveStore::Preferences), "save-failed-unreadable");
    EXPECT_TRUE(Services::EncryptedPreferences().IsWritable());
    EXPECT_EQ(SaveFailureTextId(ServiceResult{"the disk said no"}, SaveStore::Game), "save-failed-disk");
    DiskFaults::Clear();
}

}  // namespace
}  // namespace pundo
