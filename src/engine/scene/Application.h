#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Event.h"

namespace pundo {

struct ApplicationOptions {
    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;   // saves, preferences and logs
    std::filesystem::path builtFolder;  // what the build made from the resources, such as the shipped navigation
    std::uint64_t seed = 1;
    std::string version = "1.0.0";
    std::filesystem::path cloudFolder;     // empty: there is no cloud storage
    std::filesystem::path picturesFolder;  // empty: inside the data folder
    std::string linkOpener = "true";       // the program that is given web links; the default opens nothing
};

// One run of the game: it owns every object and all World<T>() state. Only one exists at a time. It starts with
// an empty scene and no window.
class Application {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    ~Application();

    // Runs one frame that took this much real time.
    void Step(float realSeconds);

    static bool Exists();
    static const ApplicationOptions& Options();
    // Calls back early in the next frame, whatever the time scale.
    static void Post(Callback<> call);

    // Asks the main loop to end.
    static void Quit();
    static bool IsQuitRequested();
    // True while the application's objects are being destroyed.
    static bool IsShuttingDown();
    // Raised before anything is destroyed.
    static Event<>& OnQuit();
    // Raised by the window.
    static Event<bool>& OnFocusChanged();

private:
    ApplicationOptions options;
};

}  // namespace pundo
