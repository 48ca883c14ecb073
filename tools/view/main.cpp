/*
 * Reads the options, has Studio draw the sheet and saves it, then prints where it went. Failures
 * end up as one message and a failing exit status.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include "Studio.h"
#include "engine/data/ProgramFolder.h"
#include "engine/data/ProjectFolder.h"

int main(int argumentCount, char** arguments) {
    using namespace pundo;
    // The game's components run, and must not touch the player's saves.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("pundo-view-{}", getpid());
    int status = EXIT_SUCCESS;
    try {
        const ViewOptions options = ViewOptions::Parse(std::span(arguments, argumentCount).subspan(1));
        // Returns before the application is built, so asking for help starts no engine.
        if (options.subjects.empty()) {
            fmt::print("{}", ViewOptions::Usage());
            return status;
        }
        Application application(
            {.resourceFolder = ProjectFolder() / "Resources", .dataFolder = scratch, .builtFolder = ProgramFolder()});
        Studio(application, options).MakeSheet().SavePng(options.output);
        fmt::print("{}\n", std::filesystem::absolute(options.output).string());
    } catch (const std::exception& problem) {
        fmt::print(stderr, "pundo_view: {}\n", problem.what());
        status = EXIT_FAILURE;
    }
    // The application ended with the try block, so it no longer uses the folder. The error code
    // keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return status;
}
