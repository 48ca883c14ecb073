/*
 * Runs the engine's services against files in a data folder and checks what they store, answer and
 * refuse. Replies made by Note and NoteCall push names into heard, in order of arrival, so tests
 * step frames before reading it. Restart makes the services start again from what is on disk,
 * which separates values that were saved from those merely held in memory. Environment and the
 * small opener script stand between the tests and the real desktop.
 */
#include "engine/services/Services.h"

#include <arpa/inet.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "engine/services/UserFolders.h"
#include "engine/services/local/CardAdverts.h"
#include "engine/services/local/DesktopWebAccess.h"
#include "engine/services/storage/DataFolder.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

class PlatformServices : public AppTest {
protected:
    // Notes the answer under a name, with a "!" for a failure.
    ServiceReply Note(std::string name) {
        return Unowned([this, name](const ServiceResult& result) { heard.push_back(result ? name : name + "!"); });
    }
    Callback<> NoteCall(std::string name) {
        return Unowned([this, name] { heard.push_back(name); });
    }
    static Preferences& Secrets() { return Services::EncryptedPreferences(); }

    std::vector<std::string> heard;
};

TEST_F(PlatformServices, PreferencesSurviveARestartAndEncryptedOnesCannotBeRead) {
    // The length is given because the text holds a null byte, where a plain C string would end.
    // The rest imitates the file format's own length prefix and closing "end" line, and must come
    // back as data.
    const std::string awkward("3:a\nend\n\0z", 10);
    Services::PlainPreferences().Set("count", -7);
    Services::PlainPreferences().Set("awkward", awkward);
    ASSERT_TRUE(Services::PlainPreferences().Flush());
    ASSERT_TRUE(Secrets().Commit({{"name", "Sukarni"}}));
    ASSERT_TRUE(Secrets().Commit({{"money", "987654"}}));
    Restart();

    EXPECT_EQ(Services::PlainPreferences().Int("count"), -7);
    EXPECT_EQ(Services::PlainPreferences().Text("awkward"), awkward);
    EXPECT_EQ(Services::PlainPreferences().Int("absent", 4), 4);
    EXPECT_EQ(Secrets().Text("name"), "Sukarni");
    // Searches the whole folder, so that a kept previous version is covered as well as the current
    // one.
    for (const auto& file : fs::directory_iterator(DataFolder())) {
        EXPECT_THAT(ReadWholeFile(file).value(), Not(testing::AnyOf(HasSubstr("Sukarni"), HasSubstr("987654"))));
    }
    EXPECT_EQ(fs::status(DataFolder() / "install.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PlatformServices, AWriteThatFailsAtAnyStepLeavesTheOldValuesOrTheNewOnesWhole) {
    using enum DurableFile::Step;
    for (const auto step : {CreateTemporary, WriteContent, SyncContent, KeepPrevious, Rename, SyncFolder}) {
        ASSERT_TRUE(Secrets().Commit({{"global", "old"}, {"slot", "old"}}));
        Secrets().File().FailAt(step);
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(Secrets().Commit({{"global", "new"}, {"slot", "new"}}));
        }
        EXPECT_EQ(Secrets().Text("slot"), "old");

        Restart();
        // Renaming comes before the folder is synced, so a failure at SyncFolder leaves the new
        // file in place although Commit returned false; after a failure at an earlier step the old
        // one is read. Until the restart, the running copy shows the old values in either case.
        EXPECT_EQ(Secrets().Text("slot"), step == SyncFolder ? "new" : "old");
        EXPECT_EQ(Secrets().Text("global"), Secrets().Text("slot"));
    }
}

TEST_F(PlatformServices, ATamperedFileIsSetAsideAndThePreviousOneIsRead) {
    ASSERT_TRUE(Secrets().Commit({{"day", "1"}}));
    ASSERT_TRUE(Secrets().Commit({{"day", "2"}}));
    std::string tampered = ReadWholeFile(Secrets().File().Path()).value();
    tampered.back() ^= 1;
    WriteFile(Secrets().File().Path(), tampered);
    Restart();

    EXPECT_EQ(Secrets().Text("day"), "1");
    ASSERT_TRUE(Secrets().Commit({{"day", "3"}}));
    ASSERT_TRUE(Secrets().Commit({{"day", "4"}}));
    // Two more commits have replaced both the current and the previous file, so the tampered bytes
    // must lie in a further file, set aside rather than overwritten.
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(DataFolder()),
                                    [&](const auto& file) { return ReadWholeFile(file) == tampered; }));
}

TEST_F(PlatformServices, ACutOrForeignFileNeverDecodes) {
    for (const bool withChecksum : {false, true}) {
        // The value "end\n" looks like the closing line, so a cut just after it could pass for a
        // whole file.
        const std::string whole = EncodeKeyValues({{"a", "end\n"}, {"b", ""}}, withChecksum);
        ASSERT_TRUE(DecodeKeyValues(whole));
        for (size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(DecodeKeyValues(whole.substr(0, size))) << size;
    }
    // The length is 2^64 - 1; added to a position in 64 bits it would wrap round and could slip
    // past a bounds check.
    EXPECT_FALSE(DecodeKeyValues("key-values 1\n18446744073709551615:a\nend\n"));
}

TEST_F(PlatformServices, ASecondCopyReadsButWritesNothing) {
    ASSERT_TRUE(Secrets().Commit({{"day", "1"}}));
    EXPECT_FALSE(Services::IsSecondCopy());

    // Opened while the app under test still holds the folder, which makes this the second copy.
    // The name is qualified because DataFolder alone means the fixture's function here.
    const pundo::DataFolder second(DataFolder());
    Preferences secondSecrets(second, "saves", Preferences::Protection::Encrypted);
    EXPECT_TRUE(second.IsHeldByAnotherCopy());
    EXPECT_EQ(secondSecrets.Text("day"), "1");
    EXPECT_FALSE(secondSecrets.Commit({{"day", "2"}}));
    Restart();
    EXPECT_EQ(Secrets().Text("day"), "1");
}

TEST_F(PlatformServices, AnAdvertRewardsBeforeItClosesUnlessItIsSkippedOrFails) {
    Define("Managers/ServiceCards", "name: Cards");
    AdvertService& adverts = Services::Adverts();
    adverts.Initialize({});
    const auto show = [&] {
        heard.clear();
        adverts.Load(AdvertKind::Rewarded, "unit", {});
        // The load is answered in the next frame, so Show has to wait for the Step.
        EXPECT_FALSE(adverts.CanShow(AdvertKind::Rewarded));
        Step();
        adverts.Show(AdvertKind::Rewarded, {NoteCall("reward"), NoteCall("close"), Note("show")});
    };

    Time::SetScale(0);
    show();
    // Game time is stopped, so the advert must count real time: 0.1 s before its end it still
    // shows, 0.1 s after it has closed.
    StepSeconds(CardAdverts::kDuration - 0.1f);
    EXPECT_TRUE(adverts.IsShowing());
    StepSeconds(0.2f);
    EXPECT_THAT(heard, ElementsAre("reward", "close"));
    EXPECT_EQ(Time::Scale(), 0);

    show();
    adverts.Skip();
    StepSeconds(CardAdverts::kDuration);
    EXPECT_THAT(heard, ElementsAre("close"));

    adverts.SetMode(ServiceMode::Failing);
    show();
    Step();
    // The show reply is heard only on failure, and then neither reward nor close comes.
    EXPECT_THAT(heard, ElementsAre("show!"));
}

TEST_F(PlatformServices, AchievementsNeedASignInAndAStalledServiceAnswersLate) {
    AchievementService& achievements = Services::Achievements();
    achievements.SetMode(ServiceMode::Stalling);
    achievements.Report("soup", 100, Note("early"));
    achievements.SignIn(Note("sign-in"));
    achievements.Report("soup", 100, Note("report"));
    Step(5);
    EXPECT_TRUE(heard.empty());

    achievements.SetMode(ServiceMode::Working);
    Step();
    // Held answers arrive in the order of the calls. The first report fails, having come before
    // any sign-in; the last succeeds although the sign-in was still unanswered when it was made.
    EXPECT_THAT(heard, ElementsAre("early!", "sign-in", "report"));
    Restart();
    EXPECT_EQ(Services::Achievements().ReportedProgress("soup"), 100);
}

TEST_F(PlatformServices, AnalyticsAreRecordedOnlyWithConsent) {
    EXPECT_FALSE(Services::Analytics().Record({"early", {}}));
    Services::Analytics().SetConsent(true);
    EXPECT_TRUE(Services::Analytics().Record({"rank", {{"to", "two\nlines"}}}));
    // The line break is written as a backslash and an n, which keeps the event on one line. The
    // event refused before consent leaves no trace.
    EXPECT_EQ(ReadWholeFile(DataFolder() / "analytics.log"), "rank to=\"two\\nlines\"\n");
}

TEST_F(PlatformServices, TheStoreFindsOnlyNewerVersionsAndAsksForAReviewUntilOneIsGiven) {
    Define("Managers/ServiceCards", "name: Cards");
    AppStore& store = Services::Store();
    // These answers hold while the running version is at least 1.0 and below 1.0.10. A trailing
    // line break is accepted, and text that is no version counts as nothing new.
    for (const auto& [latest, newer] :
         {std::pair{"1.0\n", false}, {"0.9.9", false}, {"soon", false}, {"1.0.10", true}}) {
        WriteFile(DataFolder() / "latest-version", latest);
        std::optional<bool> available;
        store.CheckForUpdate(Unowned([&](bool answer) { available = answer; }));
        Step();
        EXPECT_EQ(available, newer) << latest;
    }

    // No stars leaves the store free to ask again, which the second turn relies on; five stars end
    // the asking.
    for (const int stars : {0, 5}) {
        store.RequestReview();
        Step();
        ASSERT_TRUE(store.IsAskingForReview());
        store.AnswerReview(stars);
    }
    EXPECT_FALSE(store.CanRequestReview());
}

TEST_F(PlatformServices, TheGalleryWritesAPngInsideItsFolderAndReportsRealErrors) {
    const GalleryPicture picture{"Pundo", "../shot", 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    Services::Pictures().SavePicture(picture, Note("first"));
    Services::Pictures().SavePicture(picture, Note("second"));
    Step();
    const fs::path album = DataFolder() / "Pictures/Pundo";
    // Saving under the same name twice gives two files instead of overwriting the first. The slash
    // in "../shot" becomes an underscore, so the name cannot lead out of the album.
    EXPECT_EQ(std::distance(fs::directory_iterator(album), {}), 2);
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info((album / "_.._shot.png").c_str(), &width, &height, &channels));
    EXPECT_EQ(std::pair(width, height), std::pair(2, 1));

    // A plain file where the folder should be makes the save fail on the real file system, without
    // the Failing mode.
    fs::remove_all(album);
    WriteFile(album, "in the way");
    Services::Pictures().SavePicture(picture, Note("third"));
    Step();
    EXPECT_THAT(heard, ElementsAre("first", "second", "third!"));
}

TEST_F(PlatformServices, OnlyWebAddressesAreOpenedAndNoShellSeesThem) {
    const fs::path opener = DataFolder() / "opener";
    const fs::path opened = DataFolder() / "opener.txt";
    // Writes its first argument to a side file and then renames it, so the loop below, which polls
    // for about 10 s, cannot read opener.txt half written.
    WriteFile(opener, "#!/bin/sh\nprintf %s \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.txt\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    DesktopWebAccess web(opener);

    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "http://", "http://a b"}) {
        EXPECT_FALSE(web.OpenLink(url)) << url;
    }
    // A shell would run the parts in $( ) and backquotes and split at the semicolon; the same text
    // coming back shows that it was passed as one plain argument.
    const std::string url = "https://example.com/?a=$(date);b=`id`";
    ASSERT_TRUE(web.OpenLink(url));
    for (int tries = 0; tries < 1000 && !fs::exists(opened); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadWholeFile(opened), url);
}

TEST_F(PlatformServices, TheConnectionTestReachesAServerOnlyWhileItListens) {
    const FileDescriptor server(socket(AF_INET, SOCK_STREAM, 0));
    // The port is left at 0, so bind picks a free one, and getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(server.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    const std::string url = fmt::format("http://127.0.0.1:{}/ping", ntohs(address.sin_port));

    EXPECT_FALSE(Services::Web().CanReach(url, 2));
    // A socket that is only bound refuses connections. Once it listens, the system completes them
    // from the backlog though nothing here accepts or replies, so reaching a server means
    // connecting, not getting an answer.
    ASSERT_EQ(listen(server.Get(), 1), 0);
    EXPECT_TRUE(Services::Web().CanReach(url, 2));
}

// Sets environment variables for one test, and puts the old values back.
class Environment {
public:
    ~Environment() {
        for (const auto& [name, value] : saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    void Set(const std::string& name, const char* value) {
        // Only the first change to a name saves it, or a second Set would save the test's own
        // value. The text is copied because setenv may invalidate the pointer from getenv.
        if (!saved.contains(name)) {
            const char* old = std::getenv(name.c_str());
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(PlatformServices, TheUsersFoldersComeFromTheEnvironmentOrTheDesktopsOwnList) {
    Environment environment;
    const fs::path home = DataFolder() / "home";
    fs::create_directories(home / ".config");
    environment.Set("HOME", home.c_str());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR", "PUNDO_CLOUD_DIR"}) {
        environment.Set(name, nullptr);
    }

    ApplicationOptions options;
    UseUserFolders(options);
    EXPECT_EQ(options.dataFolder, home / ".local/share/pundo");
    EXPECT_EQ(options.picturesFolder, home / "Pictures");
    EXPECT_TRUE(options.cloudFolder.empty()) << "no cloud unless one is named";
    EXPECT_EQ(options.linkOpener, "xdg-open");

    WriteFile(home / ".config/user-dirs.dirs", "# made by the desktop\nXDG_PICTURES_DIR=\"$HOME/Gambar\"\n");
    environment.Set("PUNDO_CLOUD_DIR", "");
    UseUserFolders(options);
    EXPECT_EQ(options.picturesFolder, home / "Gambar");
    EXPECT_TRUE(options.cloudFolder.empty()) << "an empty name is no cloud";

    environment.Set("XDG_DATA_HOME", (home / "data").c_str());
    // The variable outranks the desktop's list, which still names Gambar, just as the list
    // outranked the default under HOME.
    environment.Set("XDG_PICTURES_DIR", (home / "Foto").c_str());
    environment.Set("PUNDO_CLOUD_DIR", "synced");
    UseUserFolders(options);
    EXPECT_EQ(options.dataFolder, home / "data/pundo");
    EXPECT_EQ(options.picturesFolder, home / "Foto");
    EXPECT_EQ(options.cloudFolder, fs::absolute("synced"));
}

}  // namespace
}  // namespace pundo
