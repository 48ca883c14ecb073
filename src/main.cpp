/*
 * Sets up the folders and the seed, builds the application and its window, opens the audio device,
 * launches the game and runs the main loop until it returns.
 */
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/data/ProgramFolder.h"
#include "engine/data/ProjectFolder.h"
#include "engine/scene/Application.h"
#include "engine/services/UserFolders.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"
#include "game/app/Launch.h"

int main() {
    using namespace pundo;
    try {
        ApplicationOptions options;
        options.resourceFolder = ProjectFolder() / "Resources";
        options.builtFolder = ProgramFolder();
        // A fresh seed for each run.
        options.seed = std::random_device()();
        // The options must be complete here, before the application is built from them.
        UseUserFolders(options);

        Application application(options);
        Window window("Pundo");
        World<Audio>().OpenDevice();
        LaunchGame();
        RunMainLoop(application, window);
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        // By now the window and then the application have been destroyed, in reverse order of
        // construction.
        std::fprintf(stderr, "pundo: %s\n", problem.what());
        return EXIT_FAILURE;
    }
}
