/*
 * Tests the diagnostics that write to a file or show something on screen: the session log, the
 * analytics event, the frame rate log, the cheats panel and the memory overlay. The fixture reads
 * files back from the data folder, so a log is checked as it lies on disk at that moment. A
 * session of the log begins with LogExportManager::InitialSetup, and Restart begins a new run of
 * the app.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/scene/Application.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/framework/diagnostics/AnalyticsServiceManager.h"
#include "game/framework/diagnostics/FPSCounter.h"
#include "game/framework/diagnostics/LogExportManager.h"
#include "game/framework/diagnostics/MemoryStatsScript.h"
#include "game/framework/diagnostics/Velmo.h"
#include "game/save/OfflineDataManager.h"
#include "support/TestApp.h"

namespace pundo {

using testing::HasSubstr;
using testing::Not;

class Diagnostics : public AppTest {
protected:
    std::string Read(const char* name) const {
        std::ostringstream text;
        text << std::ifstream(DataFolder() / name).rdbuf();
        return text.str();
    }

    std::string SessionLog() const { return Read("Velmo_LogExport.json"); }
};

TEST_F(Diagnostics, TheSessionLogKeepsTheLastFiveSessions) {
    for (int session = 1; session <= 7; ++session) {
        LogExportManager::InitialSetup();
        Log::Info("session {}", session);
        Restart();
    }
    // Splitting at the header also gives the piece before the first one, so 6 pieces are 5
    // sessions: 3 to 7 of the 7 written.
    EXPECT_EQ(Split(SessionLog(), LogExportManager::START_LINE_LOG).size(), 6);
    EXPECT_THAT(SessionLog(), Not(HasSubstr("session 2")));
    EXPECT_THAT(SessionLog(), HasSubstr("(Log) session 3"));
    EXPECT_THAT(SessionLog(), HasSubstr("(Log) session 7"));
}

TEST_F(Diagnostics, WarningsAreWrittenWithinThreeSecondsAndErrorsAtOnce) {
    LogExportManager::InitialSetup();
    Step();
    // The three seconds must pass on unscaled time, or a warning raised in a paused game would
    // stay out of the file. It is absent after 2 seconds and present after 3.1.
    Time::SetScale(0);
    Velmo::LogWarning("lukewarm", true);
    Velmo::LogWarning("untracked", false);
    StepSeconds(2);
    EXPECT_THAT(SessionLog(), Not(HasSubstr("lukewarm")));
    StepSeconds(1.1f);
    EXPECT_THAT(SessionLog(), HasSubstr("(Warning) lukewarm"));
    EXPECT_THAT(SessionLog(), Not(HasSubstr("untracked")));

    ExpectError("burnt");
    Log::Error("burnt");
    // No step lies between the error and this read, so the write happens within the call.
    EXPECT_THAT(SessionLog(), HasSubstr("(Error) burnt\n"));
    Log::Info("leaving");
    Application::OnFocusChanged().Raise(false);
    EXPECT_THAT(SessionLog(), HasSubstr("leaving"));
}

// What the saves say as they are read comes before the session log starts, and still reaches it after the header.
TEST_F(Diagnostics, WarningsOfTheStartReachTheSessionLog) {
    // Two commits leave an older state to fall back on. The file is then overwritten, and a folder
    // takes the place of the preferences, so the restart has something to report before the log is
    // set up.
    ASSERT_TRUE(Services::EncryptedPreferences().Commit({{"Pundo2Mobile_0", "{}"}}));
    ASSERT_TRUE(Services::EncryptedPreferences().Commit({{"Pundo2Mobile_0", "{\"money\":1}"}}));
    std::ofstream(DataFolder() / "saves", std::ios::trunc) << "cut";
    std::filesystem::create_directories(DataFolder() / "preferences");
    ExpectError("Preferences are read-only");
    Restart();
    LogExportManager::InitialSetup();
    const std::string log = SessionLog();
    EXPECT_THAT(log, HasSubstr("is damaged, and is kept as"));
    EXPECT_THAT(log, HasSubstr("is read in its place"));
    EXPECT_THAT(log, HasSubstr("(Error) Preferences are read-only"));
    EXPECT_LT(log.find("Game Name:"), log.find("is damaged"));
}

TEST_F(Diagnostics, ALogThatCannotBeWrittenDoesNoHarm) {
    // A folder of that name keeps the file from being opened. The 4 seconds below take in the
    // three-second write, after which only the test's own line may have been logged.
    std::filesystem::create_directories(DataFolder() / "Velmo_LogExport.json");
    LogExportManager::InitialSetup();
    Log::Info("into the void");
    StepSeconds(4);
    EXPECT_THAT(Logged(), testing::ElementsAre("into the void"));
}

TEST_F(Diagnostics, AnalyticsEventsNeedThePlayersConsent) {
    const auto analytics = AnalyticsServiceManager::Instance();
    analytics->SendPCCustomAnalyticsEvent();
    EXPECT_THAT(Logged(), testing::IsEmpty());
    OfflineDataManager::Instance()->isSendAnalytics = 1;
    analytics->SendPCCustomAnalyticsEvent();
    EXPECT_THAT(Logged(), testing::ElementsAre("PC-only custom analytics event sent!"));
}

TEST_F(Diagnostics, TheFrameRateLogKeepsItsFiftyNewestEntries) {
    const auto counter = Build<FPSCounter>("{Canvas: {}, Text: {}, FPSCounter: {text: ., outputFilePath: fps.txt}}");
    Step();
    EXPECT_FALSE(counter->Object()->IsActive());
    // 99 frames of 0.01 s and one of 0.26 s make 100 frames in 1.25 s, which is 80 per second. The
    // slowest one in a hundred is the 0.26 s frame: 1 / 0.26 = 3.8, shown as 4.
    for (int frame = 0; frame < 99; ++frame) counter->AddFrame(0.01f);
    counter->AddFrame(0.26f);
    // One entry more than the file keeps, so one must go.
    for (int entry = 0; entry < 51; ++entry) counter->CalculateAndDisplayFPS(true);
    EXPECT_EQ(counter->Get<Text>()->GetText(), "Current: 80FPS \n1% Low: 4FPS \nHighest: 80FPS");
    EXPECT_EQ(Split(Read("fps.txt"), "\n---\n").size(), 50);
}

TEST_F(Diagnostics, TheCheatsPanelLeavesNoTraceAndTheMemoryOverlayShows) {
    const auto cheats = Build("{CheatsUiScript: {cheatsPanel: ./Panel}, children: [{name: Panel}]}");
    const auto figures = MemoryStatsScript::Instance()->GetInChildren<Text>();
    Step(2);
    EXPECT_FALSE(cheats);
    EXPECT_THAT(figures->GetText(), testing::ContainsRegex("^Total Used Memory: [1-9][0-9]* MB\n"));
}

}  // namespace pundo
