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

// Each way a disk refuses a save is named to the player once, in the language of the game, until a save succeeds.
// The game keeps what was to be saved, and its autosave writes it once the disk takes it again.
TEST_F(FailedSave, TellsWhyOnceInThePlayersLanguageAndTheAutosaveTriesAgain) {
    StartGame({.money = 250});
    ASSERT_TRUE(Save().SaveAllData(true, false, false, true));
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
