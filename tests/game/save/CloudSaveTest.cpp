/*
 * Runs the game against a cloud that is a folder on disk, and checks signing in, merging slot by
 * slot, uploads, failures and changes of account. Most tests first put texts in the cloud folder
 * and the local slots, then restart into the menu, which loads them, and then sign in or save and
 * read back what both sides hold. That order matters, since the menu can only load what was stored
 * before it opened. All three slots of an account share one cloud value, so an upload for one slot
 * must carry the other two along.
 */
#include <fstream>

#include "engine/ui/widgets/Widget.h"
#include "game/save/SaveFixture.h"
#include "game/save/cloud/CloudCopy.h"
#include "game/save/cloud/CloudLoginSystem.h"
#include "game/save/cloud/CloudSaveSync.h"
#include "support/driver/Driver.h"

namespace pundo {
namespace {

using LoggingInState = CloudLoginSystem::LoggingInState;

// The two stamps lie two hours apart across noon. Compared as plain text, kEarly would sort after
// kLate, since "11" comes after "01", so the merge tests pass only when AM and PM are read.
constexpr const char* kEarly = "01/01/2024 11:00:00 AM";
constexpr const char* kLate = "01/01/2024 01:00:00 PM";

// The default of 60 makes a game that has been played. Tests pass 0 for one that was only opened,
// which loses to a played game whatever its stamp.
std::string SlotText(std::string name, std::string stamp, float timePlayed = 60, float money = 0) {
    return SlotToJson(SlotRecord{.playerName = name, .money = money, .timeStamp = stamp, .timePlayed = timePlayed});
}

// A text that does not parse gives an empty name, so a test that expects a name fails on its
// comparison instead of on an empty optional.
std::string NameIn(const std::string& slotText) {
    const auto record = ParseOfflineJsonData(slotText);
    return record ? record->playerName : "";
}

// Fixture in which the account ani is in use and its cloud is empty. The cloud folder lies inside
// the data folder, yet survives DeleteLocalData.
class CloudSave : public SaveFixture {
protected:
    // The folder and the account file must be there before Restart, which starts the game with the
    // options set here.
    CloudSave() {
        NextOptions().cloudFolder = CloudFolder();
        std::filesystem::create_directory(CloudFolder());
        UseAccount("ani");
        Restart();
    }

    std::filesystem::path CloudFolder() const { return DataFolder() / "cloud"; }
    // The stream is a temporary, so the file is written and closed when the statement ends, and a
    // restart right after it finds the whole id. A second call replaces the first id.
    void UseAccount(std::string_view id) { std::ofstream(CloudFolder() / "account") << id; }
    static std::string CloudValue() { return Services::Cloud().Text("VelmarindoPundo2"); }
    // Takes for granted that the cloud value reads as a copy. A slot that is empty or does not
    // parse gives an empty name.
    static std::string NameInCloud(int slot) {
        return NameIn(CloudCopy::FromValue(CloudValue()).value().slots.at(slot));
    }

    // As another device would, without this game hearing of it.
    void PutInCloud(std::string_view account, const std::string& value) {
        // Each account has its own values file, named by its fingerprint, so a test can fill the
        // cloud of an account that is not in use. A failed assertion leaves only this helper, and
        // the test that called it runs on.
        const DurableFile file(CloudFolder() / (Fingerprint(account) + ".values"));
        ASSERT_TRUE(file.Write(EncodeKeyValues({{"VelmarindoPundo2", value}})));
    }
    // Wraps the slots with default settings into a well-formed value. The overload above writes
    // its text as it is, which lets a test store a malformed one.
    void PutInCloud(std::string_view account, std::array<std::string, 3> slots) {
        PutInCloud(account, CloudCopy{ToJson(PlayerData_Storage_Global{}), slots}.ToValue());
    }
    // Calls the handler itself rather than tapping the button, so it also reaches the sign-in
    // while the button is greyed. The steps give a working service time to answer.
    void PressSignIn() {
        CloudLoginSystem::Instance()->OnClickLogin();
        Step(5);
    }
    // The game is stored before the restart because the menu reads the slot as it loads. The game
    // stored may lose to the cloud's, so the current game afterwards need not be this one.
    void SignInWithGame(const std::string& game) {
        Store("Pundo2Mobile_0", game);
        RestartInMenu();
        PressSignIn();
        ASSERT_TRUE(Save().isLoggedIn);
    }
    // Only regular files go. The cloud folder is a directory and stays, as it would when a player
    // loses the device's data but not the account.
    void DeleteLocalData() {
        for (const auto& file : std::filesystem::directory_iterator(DataFolder())) {
            if (file.is_regular_file()) std::filesystem::remove(file);
        }
    }
    bool Shows(std::string_view name) const { return Find(name)->IsActive(); }
};

TEST_F(CloudSave, AllThreeSlotsReturnAfterTheLocalDataIsDeleted) {
    // The second name contains /===/, the mark that also divides the two-part value in the backup
    // test below. It must come back whole and not split its slot in two.
    const std::array<std::string, 3> names = {"Ani", "a/===/===/b", "Citra"};
    EnterMenu();
    EXPECT_TRUE(Save().hasFinishedLoadSaveFile);
    EXPECT_FALSE(Save().isLoggedIn) << "an empty cloud signs nobody in";
    Driver driver(*this);
    driver.TapText("OK");  // the first run's language
    driver.Tap("SignIn");
    driver.WaitAtMost(1, [&] { return Shows("SignedIn"); });
    EXPECT_TRUE(Shows("SignedIn") && Shows("SignInSuccess") && !Shows("SignIn"));
    for (int slot = 0; slot < 3; ++slot) {
        Save().SwitchSaveSlot(slot);
        Save().playerName = names.at(slot);
        Save().SaveAllData({.toCloud = true});
        // Lets the upload go out before the next round makes another slot current.
        Step(2);
    }

    DeleteLocalData();
    RestartInMenu();
    // The local record of the sign-in was deleted with the rest, so being signed in here follows
    // from the games found in the cloud. Slot 2 was the last one current, yet the game opens on
    // slot 0.
    EXPECT_TRUE(Save().isLoggedIn);
    EXPECT_EQ(Save().playerName, "Ani");
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Save().GetPlayerData(slot).playerName, names.at(slot));

    // The same as the program starts, past the splash.
    DeleteLocalData();
    Restart();
    LaunchToMenu();
    EXPECT_TRUE(Save().isLoggedIn);
    EXPECT_EQ(Save().playerName, "Ani");
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Save().GetPlayerData(slot).playerName, names.at(slot));
}

TEST_F(CloudSave, AFailingOrSilentServiceFinishesLoadingAndChangesNothing) {
    PutInCloud("ani", {SlotText("Real", kEarly), "", ""});
    const std::string before = CloudValue();
    for (const ServiceMode mode : {ServiceMode::Failing, ServiceMode::Stalling}) {
        Restart();
        // The mode is set after the restart and before the menu, so that the load which the menu
        // begins already meets it.
        Services::Cloud().SetMode(mode);
        EnterMenu();
        // A failing service answers at once, so loading is over on entering the menu. A stalling
        // one gives no answer, and loading ends only after a wait, which the next line allows for.
        EXPECT_EQ(Save().hasFinishedLoadSaveFile, mode == ServiceMode::Failing);
        ASSERT_TRUE(WaitUntil([] { return Save().hasFinishedLoadSaveFile; }));
        Step(2);
        EXPECT_TRUE(Shows("Cloud Save/Failed"));
        EXPECT_FALSE(Shows("UIUtilityManager/Loader"));

        PressSignIn();
        // Long enough for a sign-in that gets no answer to give up and go back to NotLoggingIn.
        StepSeconds(10);
        EXPECT_FALSE(Save().isLoggedIn);
        EXPECT_EQ(CloudLoginSystem::Instance()->logInState, LoggingInState::NotLoggingIn);
        EXPECT_EQ(CloudValue(), before);
    }
}

TEST_F(CloudSave, AnUploadThatFailsIsShownAndNeverSentLater) {
    SignInWithGame(SlotText("Ani", kEarly));
    const std::string before = CloudValue();
    EnterGame();
    Services::Cloud().SetMode(ServiceMode::Failing);
    Save().ManualSave();
    Step(2);
    EXPECT_TRUE(Shows("Cloud Save/Failed"));
    EXPECT_TRUE(Save().isLoggedIn);

    // The service works again and synchronises, but the failed save must not go up by itself. Only
    // the new ManualSave below changes the cloud.
    Services::Cloud().SetMode(ServiceMode::Working);
    Services::Cloud().Synchronize();
    Step(2);
    EXPECT_EQ(CloudValue(), before);

    Save().ManualSave();
    Step(2);
    EXPECT_TRUE(Shows("Cloud Save/Sent"));
    EXPECT_NE(CloudValue(), before);
}

TEST_F(CloudSave, TheBetterTextOfASlotWins) {
    // The cloud must be strictly better to win, so equal stamps and two unreadable stamps keep the
    // local game. Time played counts before the stamp: a local game at kLate with 0 played loses
    // to a cloud game at kEarly with 60. A text that parses beats an empty or broken one, even
    // with 0 played.
    const struct {
        std::string local, cloud;
        bool cloudWins;
    } cases[] = {
        {SlotText("L", kEarly), SlotText("C", kLate), true},
        {SlotText("L", kLate), SlotText("C", kEarly), false},
        {SlotText("L", kLate), SlotText("C", kLate), false},
        {SlotText("L", "?"), SlotText("C", kEarly), true},
        {SlotText("L", "?"), SlotText("C", "?"), false},
        {SlotText("L", kLate, 0), SlotText("C", kEarly), true},
        {SlotText("L", kEarly), SlotText("C", kLate, 0), false},
        {"", SlotText("C", kEarly, 0), true},
        {"{broken", SlotText("C", kEarly), true},
        {SlotText("L", kEarly), "{broken", false},
    };
    for (const auto& [local, cloud, cloudWins] : cases) {
        // The cloud's text is the candidate and comes first. Swapped, the two tie rows would still
        // pass, while the others would give the opposite answer.
        EXPECT_EQ(ReplacesLocalSlot(cloud, local), cloudWins)
            << local.substr(0, 150) << " against " << cloud.substr(0, 150);
    }
}

TEST_F(CloudSave, SigningInMergesEachSlotAndAnUploadKeepsOtherDevicesGames) {
    // In slot 0 the cloud wins although its stamp is earlier, since the local game has 0 played.
    // In slot 1 both are played, so the later local game wins and is sent up.
    PutInCloud("ani", {SlotText("Played", kEarly), SlotText("Stale", kEarly), ""});
    Store("Pundo2Mobile_1", SlotText("Fresh", kLate));
    SignInWithGame(SlotText("Menu only", kLate, 0));
    EXPECT_EQ(Save().playerName, "Played");
    EXPECT_EQ(NameInCloud(1), "Fresh");

    // Another device has since written all three slots. Slot 0 is current here, so this save puts
    // Played over Elsewhere, while slots 1 and 2 must keep what the other device left.
    PutInCloud("ani",
               {SlotText("Elsewhere", kLate), SlotText("Fresher", "02/01/2024 09:00:00 AM"), SlotText("Only", kEarly)});
    Save().SaveAllData({.toCloud = true});
    Step(2);
    EXPECT_EQ(std::tuple(NameInCloud(0), NameInCloud(1), NameInCloud(2)), std::tuple("Played", "Fresher", "Only"));
}

TEST_F(CloudSave, AnUnreadableCloudValueIsBackedUpBeforeItIsOverwritten) {
    // Two parts are too few for a copy, so this value does not read as one. Its backup is kept in
    // the cloud under a key of its own, not on the device.
    PutInCloud("ani", std::string("only/===/two parts"));
    SignInWithGame(SlotText("Ani", kEarly));
    EXPECT_EQ(NameInCloud(0), "Ani");
    EXPECT_EQ(Services::Cloud().Text("VelmarindoPundo2_backup"), "only/===/two parts");
}

// The cloud's values file is cut: the copy before it is read, and the cut one set aside at the next synchronisation.
// With both cut, the menu says that the cloud's copy cannot be read, and this device's games stay as they were.
TEST_F(CloudSave, ACutCloudValueFallsBackOnThePreviousOneAndOtherwiseSaysSo) {
    SignInWithGame(SlotText("Ani", kEarly));
    const auto values = CloudFolder() / (Fingerprint("ani") + ".values");
    const auto cut = [&](const std::filesystem::path& path) {
        // Read in full before the stream opens, since opening with trunc empties the file.
        const std::string content = ReadWholeFile(path).value();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content.substr(0, content.size() / 2);
    };
    // Written twice so that the .previous file holds Elsewhere too. After a single write it would
    // hold the upload made at sign-in, which has nothing in slot 1.
    PutInCloud("ani", {SlotText("Ani", kEarly), SlotText("Elsewhere", kEarly), ""});
    PutInCloud("ani", {SlotText("Ani", kLate), SlotText("Elsewhere", kLate), ""});
    cut(values);
    RestartInMenu();
    EXPECT_EQ(NameInCloud(1), "Elsewhere");
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("is damaged, and is kept as")));
    EXPECT_THAT(Logged(), testing::Not(testing::Contains(testing::HasSubstr("Cloud synchronisation failed"))));
    EXPECT_FALSE(std::filesystem::exists(values));
    Driver driver(*this);
    EXPECT_TRUE(driver.SeesText("Kept in the cloud"));
    // The damaged file was moved away, so this save writes a new one, and there are again two
    // files to cut below.
    Save().SaveAllData({.toCloud = true});
    Step(2);
    EXPECT_EQ(NameInCloud(0), "Ani");
    EXPECT_EQ(NameInCloud(1), "Elsewhere");

    cut(values);
    cut(values.string() + ".previous");
    RestartInMenu();
    driver.WaitForText("cannot be read, nor the one before it", 2);
    driver.Screenshot("cloud-unreadable");
    driver.TapText("OK");
    EXPECT_TRUE(driver.SeesText("Cloud unreadable"));
    EXPECT_EQ(Save().playerName, "Ani");
    EXPECT_TRUE(Save().isLoggedIn);
}

// A sign-in whose cloud holds a later game than the one played here names the game that it replaced, and says where
// it is brought back; the card there restores it.
TEST_F(CloudSave, ASignInThatReplacesTheLocalGameNamesItAndPointsAtTheRestore) {
    // This game was played for 3600 against the cloud game's 60, but both count as played, so the
    // later stamp decides and Budi replaces it.
    SlotRecord played{.playerName = "Ani", .timeStamp = kEarly, .timePlayed = 3600};
    played.businessStatsDataList = {{.type = BusinessStatTypeEnum::CurrentDay, .value = 35}};
    PutInCloud("ani", {SlotText("Budi", kLate), "", ""});
    Store("Pundo2Mobile_0", SlotToJson(played));
    RestartInMenu();
    Driver driver(*this);
    driver.TapText("OK");  // the first run's language
    PressSignIn();
    // Slots count from 0 in the code and from 1 in what the player reads, so slot 0 is shown as
    // slot 1.
    driver.WaitForText("Ani, day 35, in slot 1", 2);
    EXPECT_TRUE(driver.SeesText("Restore the replaced game"));
    driver.Wait(1);
    driver.Screenshot("cloud-sign-in-replaced");
    EXPECT_EQ(Save().playerName, "Budi");
    driver.TapText("OK");
    ASSERT_TRUE(Save().GetReplacedGame(0));
    EXPECT_EQ(Save().GetReplacedGame(0)->playerName, "Ani");
}

// The values file carries the preferences' checksum: one changed digit of money makes it a damaged file, which is set
// aside, and the copy before it is read. Before, the changed money was read as good.
TEST_F(CloudSave, AChangedDigitInTheCloudsValuesIsADamagedFile) {
    SignInWithGame(SlotText("Ani", kEarly));
    const auto values = CloudFolder() / (Fingerprint("ani") + ".values");
    // Two saves, so that the copy before the damaged one holds 6612345. Both amounts are below
    // 2^24, where a float holds whole numbers exactly, so their digits can be searched for and
    // compared.
    for (const float money : {6612345.f, 7712345.f}) {
        Save().money = money;
        Save().SaveAllData({.toCloud = true});
        Step(2);
    }
    std::string content = ReadWholeFile(values).value();
    const size_t digits = content.find("7712345");
    ASSERT_NE(digits, content.npos);
    // Changes the last of the seven digits, 7712345 to 7712349. The length stays the same and the
    // number still reads, so only the checksum can tell.
    content[digits + 6] = '9';
    std::ofstream(values, std::ios::binary | std::ios::trunc) << content;

    RestartInMenu();
    const auto cloudSlot = ParseOfflineJsonData(CloudCopy::FromValue(CloudValue()).value().slots.at(0));
    ASSERT_TRUE(cloudSlot);
    EXPECT_NE(cloudSlot->money, 7712349.f);
    // Either amount will do: the previous copy holds 6612345, and 7712345 is there if this
    // device's newer game has gone up again.
    EXPECT_THAT((std::array{6612345.f, 7712345.f}), testing::Contains(cloudSlot->money));
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("is damaged, and is kept as")));
    EXPECT_EQ(Save().money, 7712345.f) << "the game on this device is untouched";
}

TEST_F(CloudSave, AnAccountChangeDuringPlayWritesNothingUntilTheMenuHasLoadedTheNewAccount) {
    // Both of Ani's games are later than Budi's, so a merge by stamp alone would put them in
    // Budi's cloud. The account has to be compared before the stamps.
    Store("Pundo2Mobile_1", SlotText("Ani's second", kLate));
    SignInWithGame(SlotText("Ani", kLate, 60, 100));
    PutInCloud("budi", {SlotText("Budi", kEarly, 60, 900), SlotText("Budi's second", kEarly), ""});
    EnterGame();
    UseAccount("budi");
    const std::string budis = CloudValue();
    // Tried twice, since the first refused save must not make the second one pass.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Save().SaveAllData({.toCloud = true});
        Step(5);
        EXPECT_EQ(CloudValue(), budis);
    }
    EXPECT_EQ(Save().playerName, "Ani");

    EnterMenu();
    EXPECT_TRUE(Shows("AccountChanged"));
    RestartInMenu();
    EXPECT_EQ(std::tuple(Save().playerName, Save().loggedInUserId, Save().isLoggedIn),
              std::tuple("Budi", "budi", true));
    // The game that Budi's replaced is kept on the device, under the slot's key with _backup
    // added.
    EXPECT_EQ(NameIn(Services::EncryptedPreferences().Text("Pundo2Mobile_0_backup")), "Ani");
    Save().SaveAllData({.toCloud = true});
    Step(2);
    EXPECT_EQ(NameInCloud(1), "Budi's second");
}

TEST_F(CloudSave, ANewAccountWithAnEmptyCloudKeepsTheLocalGame) {
    SignInWithGame(SlotText("Ani", kEarly));
    // Nothing was put in the cloud for budi, so there is no game to weigh against the local one.
    // It stays, and the stored settings take the new account's id.
    UseAccount("budi");
    RestartInMenu();
    EXPECT_EQ(Save().playerName, "Ani");
    EXPECT_EQ(ParseGlobalRecord(LocalGlobalText()).value().loggedInUserId, "budi");
}

TEST_F(CloudSave, ANewAccountWithTheSameProgressResetsTheGameButKeepsBackups) {
    // Stamp and time played equal those of Budi's game below, and the money differs only after the
    // point, 100.2 against 100.9. That still counts as the same progress.
    SignInWithGame(SlotText("Ani", kEarly, 60, 100.2f));
    PutInCloud("budi", {SlotText("Budi", kEarly, 60, 100.9f), "", ""});
    UseAccount("budi");
    const std::string budis = CloudValue();
    RestartInMenu();

    EXPECT_EQ(Save().playerName, "default-name");
    // The reset game goes up as well, so Budi's own game is left only in the cloud's backup, and
    // Ani's only in the local one.
    EXPECT_EQ(NameInCloud(0), "default-name");
    EXPECT_EQ(NameIn(Services::EncryptedPreferences().Text("Pundo2Mobile_0_backup")), "Ani");
    EXPECT_EQ(Services::Cloud().Text("VelmarindoPundo2_backup"), budis);
}

// The button stays in sight, greyed, so that a press that cannot act is not mistaken for one that failed.
TEST_F(CloudSave, WithoutStorageTheSignInButtonIsGreyedAndDoesNothing) {
    const auto canPress = [this] { return Find("SignIn")->Get<Widget>()->IsInteractable(); };
    EnterMenu();
    // Checked first with storage at hand, so that the greyed button below is known to come from
    // the lack of it.
    EXPECT_TRUE(Shows("SignIn") && canPress());
    // Two ways to be without storage: no folder is set at all, or there is one and the service
    // refuses.
    for (const bool folderSet : {false, true}) {
        NextOptions().cloudFolder = folderSet ? CloudFolder() : std::filesystem::path();
        Restart();
        if (folderSet) Services::Cloud().SetMode(ServiceMode::Refusing);
        EnterMenu();
        EXPECT_TRUE(Save().hasFinishedLoadSaveFile);
        EXPECT_TRUE(Shows("SignIn")) << folderSet;
        EXPECT_FALSE(canPress()) << folderSet;

        PressSignIn();
        EXPECT_FALSE(Save().isLoggedIn || Shows("UIUtilityManager/Loader")) << folderSet;
        EXPECT_EQ(CloudLoginSystem::Instance()->logInState, LoggingInState::NotLoggingIn);
    }
}

TEST_F(CloudSave, TheChoiceBetweenTwoGamesActsOnlyWhileItIsOffered) {
    PutInCloud("ani", {SlotText("Cloud", kEarly), "", ""});
    for (const bool takeCloud : {true, false}) {
        // Emptying the settings forgets the sign-in of the round before, so each round starts
        // signed out.
        Store("Pundo2Mobile_global", "");
        Store("Pundo2Mobile_0", SlotText("Local", kLate));
        RestartInMenu();
        const auto panel = CloudLoginSystem::Instance();
        const auto answer = [&] { takeCloud ? panel->OnClickChooseCloudData() : panel->OnClickChooseLocalData(); };
        // Gives the panel cloud data to act on, so that only the state, not a lack of data, can
        // stop the first answer.
        Save().Cloud()->tempCloudData = Save().Cloud()->GetCloudData();
        answer();
        EXPECT_FALSE(Save().isLoggedIn);

        panel->logInState = LoggingInState::WaitingUserConfirmation;
        panel->ShowDataExistsConfirmPopup(kEarly, kLate);
        answer();
        EXPECT_TRUE(Save().isLoggedIn);
        // Local has the later stamp, so the round that takes Cloud shows that the player's choice
        // goes before the stamps.
        EXPECT_EQ(StoredSlot(0).playerName, takeCloud ? "Cloud" : "Local");
        if (takeCloud) {
            EXPECT_EQ(Save().GetReplacedGame(0).value().playerName, "Local") << "the local game is kept";
        }
    }
}

TEST_F(CloudSave, ALocalOnlyGameLoadsAtOnceAndNeverTouchesTheCloud) {
    PutInCloud("ani", {SlotText("Cloud", kLate), SlotText("Cloud", kLate), ""});
    const std::string cloudValue = CloudValue();
    Store("Pundo2Mobile_0", SlotText("Local", kEarly));
    Restart();
    // Set after the restart and before the menu loads, as are the listeners below, so that no
    // synchronisation can slip by uncounted. The cloud's games are later and would win any merge.
    Save().localSaveOnly = true;
    int synchronisations = 0;
    Services::Cloud().onSynchronized.Add(Unowned([&](const ServiceResult&) { ++synchronisations; }));
    Services::Cloud().onUserChanged.Add(Unowned([&](const std::string&) { ++synchronisations; }));

    Scenes::Load("Main Menu");
    Step(2);
    EXPECT_TRUE(Save().hasFinishedLoadSaveFile);
    EXPECT_EQ(Save().playerName, "Local");
    StepSeconds(1.5f);
    PressSignIn();
    EXPECT_FALSE(Save().isLoggedIn);
    EXPECT_EQ(CloudLoginSystem::Instance()->logInState, LoggingInState::NotLoggingIn);

    // Signed in by force, so that localSaveOnly alone holds the upload back. The save itself must
    // still succeed on the device.
    Save().isLoggedIn = true;
    ASSERT_TRUE(Save().SaveAllData({.toCloud = true}));
    StepSeconds(2);
    EXPECT_EQ(synchronisations, 0);
    EXPECT_EQ(CloudValue(), cloudValue);
    EXPECT_EQ(LocalSlotText(1), "") << "the cloud's other slots stay out";
}

TEST_F(CloudSave, TheLegacyRecordIsReadFromAnyCloudKeyOnlyWhenItIsARecord) {
    Services::Cloud().Set("Pundo2Mobile", R"({"name":"Old","money":12})");
    const auto legacy = Save().Cloud()->GetCloudData_Old("Pundo2Mobile");
    ASSERT_TRUE(legacy);
    EXPECT_EQ((*legacy)["name"].text, "Old");
    // The last two are valid JSON, a list and a text, but not records, so parsing alone is not
    // enough to accept a value.
    for (const char* text : {"", "  ", "{", "[1]", "\"12\""}) {
        Services::Cloud().Set("Pundo2Mobile", text);
        EXPECT_FALSE(Save().Cloud()->GetCloudData_Old("Pundo2Mobile")) << text;
    }
    EXPECT_FALSE(Save().Cloud()->GetCloudData_Old("absent"));
}

}  // namespace
}  // namespace pundo
