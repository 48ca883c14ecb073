#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace pundo {

// The application without a window, on the real resources and a temporary data folder. It starts with an empty
// scene and a wall clock at noon on 2024-03-04. A logged error fails the test unless it was expected.
class TestApp {
public:
    explicit TestApp(std::uint64_t seed = 1);
    TestApp(const TestApp&) = delete;
    virtual ~TestApp();

    void Step(int frames = 1);
    // Run after every frame that the test steps, for what a test watches throughout.
    std::function<void()> afterEachFrame;
    // Real seconds, to the nearest frame.
    void StepSeconds(float seconds);
    // Steps until the condition holds. False when the real seconds have run out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    // Quits and starts again with an empty scene. The data folder and the defined resources stay.
    void Restart();
    // From now on each restart starts with a seed of its own, drawn from the run's seed and the restart's number, as
    // the real program draws a new one at each start; `restartsSoFar` carries the count on from an earlier process.
    void SeedEachRestart(std::uint64_t runSeed, int restartsSoFar = 0);
    int RestartsSoFar() const { return restarts; }
    // The seed of a run's restart, the same on every machine.
    static std::uint64_t RestartSeed(std::uint64_t runSeed, int restart);
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    // What the next Restart starts with.
    ApplicationOptions& NextOptions() { return options; }

    // Adds a resource file, or stands in for a real one. Call it before anything has read that file.
    void Define(std::string path, std::string yaml);
    // Puts one object or a list of them, written as in a scene, into the active scene. Gives the first.
    Ref<SceneObject> Build(std::string yaml);
    // Gives the first T among the built objects; throws when there is none.
    template <class T>
    Ref<T> Build(std::string yaml) {
        for (const Ref<SceneObject>& root : BuildAll(std::move(yaml))) {
            if (const Ref<T> found = root ? root->GetInChildren<T>(Search::WithInactive) : nullptr) return found;
        }
        throw std::runtime_error("the fixture has no " + ShortTypeName(typeid(T)));
    }

    // By name or path, active or not; throws when there is none.
    Ref<SceneObject> Find(std::string_view nameOrPath) const;
    template <class T>
    Ref<T> Find(std::string_view nameOrPath) const {
        return Find(nameOrPath)->Get<T>();
    }

    // From now on errors that contain this text are allowed, and the test fails unless one comes.
    void ExpectError(std::string part);
    // Every message of any level so far.
    const std::vector<std::string>& Logged() const { return logged; }

    float frameSeconds = 0.02f;

private:
    struct ExpectedError {
        std::string part;
        bool seen = false;
    };

    void Start();
    void OnLogged(LogLevel level, const std::string& message);
    std::vector<Ref<SceneObject>> BuildAll(std::string yaml);

    ApplicationOptions options;
    std::unique_ptr<Application> application;
    std::vector<std::pair<std::string, std::string>> definedFiles;
    std::vector<ExpectedError> expectedErrors;
    std::vector<std::string> logged;
    int fixtureCount = 0;
    int restarts = 0;
    std::optional<std::uint64_t> runSeed;  // when each restart has a seed of its own
};

// A fixture with a running application: `using Doors = AppTest;` and then TEST_F(Doors, ...).
class AppTest : public testing::Test, public TestApp {};

}  // namespace pundo
