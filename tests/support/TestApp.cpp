/*
 * Runs an application for a test and turns its error messages into test failures. Start builds the
 * application, listens to its log and puts the defined resources back, both at construction and at
 * each Restart. The options, the log and the expected errors belong to the fixture and so outlast
 * any one application.
 */
#include "support/TestApp.h"

#include <cstdlib>

#include "engine/core/DateTime.h"
#include "engine/core/LogFeed.h"
#include "engine/data/ProgramFolder.h"
#include "engine/data/ProjectFolder.h"
#include "engine/data/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace pundo {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the X's in place, so the string then holds the folder's real name.
    std::string name = std::filesystem::temp_directory_path() / "pundo-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    return name;
}

}  // namespace

TestApp::TestApp(std::uint64_t seed)
    : options{.resourceFolder = ProjectFolder() / "Resources",
              .dataFolder = MakeTemporaryFolder(),
              .builtFolder = ProgramFolder(),
              .seed = seed} {
    Start();
    WallClock::Set(DateTime::Of(2024, 3, 4, 12));
}

TestApp::~TestApp() {
    // Ended first, so that errors logged while it shuts down can still meet their expectation, and
    // before its data folder is removed.
    application.reset();
    for (const ExpectedError& expected : expectedErrors) {
        if (!expected.seen) ADD_FAILURE() << "Expected an error containing: " << expected.part;
    }
    // With an error code remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

void TestApp::Start() {
    application = std::make_unique<Application>(options);
    LogFeed& feed = World<LogFeed>();
    feed.printToConsole = false;
    feed.onMessage.Add(Unowned([this](LogLevel level, const std::string& message) { OnLogged(level, message); }));
    for (const auto& [path, yaml] : definedFiles) Resources::Define(path, yaml);
}

void TestApp::SeedEachRestart(std::uint64_t seed, int restartsSoFar) {
    runSeed = seed;
    restarts = restartsSoFar;
}

std::uint64_t TestApp::RestartSeed(std::uint64_t runSeed, int restart) {
    // Mixed well enough that neighbouring runs and restarts share no dice.
    std::uint64_t mixed = runSeed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(restart + 1);
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return mixed ^ (mixed >> 31);
}

void TestApp::Restart() {
    // Read before the old application goes and set again once the new one runs, so the clock
    // carries on.
    const DateTime now = WallClock::Now();
    ++restarts;
    if (runSeed) options.seed = RestartSeed(*runSeed, restarts);
    // Without this the new application would be built while the old one still existed.
    application.reset();
    Start();
    WallClock::Set(now);
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        application->Step(frameSeconds);
        if (afterEachFrame) afterEachFrame();
    }
}

void TestApp::StepSeconds(float seconds) {
    Step(RoundToInt(seconds / frameSeconds));
}

bool TestApp::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The defaults, 10 seconds at 0.02 a frame, give 500 steps and up to 501 checks: one before
    // any step, one after the last.
    for (int framesLeft = RoundToInt(limitSeconds / frameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void TestApp::Define(std::string path, std::string yaml) {
    Resources::Define(path, yaml);
    definedFiles.emplace_back(std::move(path), std::move(yaml));
}

std::vector<Ref<SceneObject>> TestApp::BuildAll(std::string yaml) {
    // A new number each time keeps fixtures apart; they are not noted in definedFiles, so a
    // restart does not define them again.
    const std::string path = fmt::format("Fixture{}", ++fixtureCount);
    Resources::Define(path, std::move(yaml));
    const std::vector<Ref<SceneObject>> roots = BuildObjects(path);
    Scenes::Place(roots);
    return roots;
}

Ref<SceneObject> TestApp::Build(std::string yaml) {
    const std::vector<Ref<SceneObject>> roots = BuildAll(std::move(yaml));
    return roots.empty() ? nullptr : roots[0];
}

Ref<SceneObject> TestApp::Find(std::string_view nameOrPath) const {
    const Ref<SceneObject> found = Scenes::FindObject(nameOrPath, Search::WithInactive);
    if (!found) throw std::runtime_error(fmt::format("there is no object '{}'", nameOrPath));
    return found;
}

void TestApp::ExpectError(std::string part) {
    expectedErrors.push_back({std::move(part)});
}

void TestApp::OnLogged(LogLevel level, const std::string& message) {
    logged.push_back(message);
    if (level != LogLevel::Error) return;
    bool allowed = false;
    for (ExpectedError& expected : expectedErrors) {
        // No break here: one message may meet several expectations, and each must be marked as
        // seen.
        if (message.find(expected.part) != std::string::npos) allowed = expected.seen = true;
    }
    if (!allowed) ADD_FAILURE() << "Logged error: " << message;
}

}  // namespace pundo
