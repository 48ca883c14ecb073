// Bakes the navigation of scenes as they are authored into the file that ships with the game, so that a first run
// finds their tiles baked: pundo_bake OUTPUT [SCENE...]. Without scenes, every scene of the game that has a place to
// bake (a NavRegion) is baked.
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/data/ProjectFolder.h"
#include "engine/navigation/NavRegion.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// Long enough for what falls into place at the start to stand still, and for the tiles under it to be baked again.
constexpr float kSettlingSeconds = 3;

}  // namespace

int main(int argumentCount, char** arguments) {
    using namespace pundo;
    const std::span<char*> given(arguments + 1, argumentCount - 1);
    if (given.empty()) {
        fmt::print(stderr, "usage: pundo_bake OUTPUT [SCENE...]\n");
        return EXIT_FAILURE;
    }
    // The game's components run, and must not touch the player's saves; nor may a tile come from an earlier bake.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("pundo-bake-{}", getpid());
    int status = EXIT_SUCCESS;
    try {
        Application application({.resourceFolder = ProjectFolder() / "Resources", .dataFolder = scratch});
        const bool named = given.size() > 1;
        const std::vector<std::string> scenes =
            named ? std::vector<std::string>(given.begin() + 1, given.end()) : Scenes::BuildOrder();
        const WalkableArea& area = World<NavigationSystem>().area;
        for (const std::string& scene : scenes) {
            const int before = area.TilesBaked();
            if (!Scenes::Load(scene)) throw std::invalid_argument(fmt::format("there is no scene {}", scene));
            application.Step(kFrameSeconds);
            if (!named && Scenes::FindAll<NavRegion>(Search::WithInactive).empty()) continue;
            for (float left = kSettlingSeconds; left > 0; left -= kFrameSeconds) application.Step(kFrameSeconds);
            Navigation::Bake();
            fmt::print("{}: {} tiles baked\n", scene, area.TilesBaked() - before);
        }
        if (!area.Baked().Ship(given[0])) throw std::runtime_error(fmt::format("cannot write {}", given[0]));
    } catch (const std::exception& problem) {
        fmt::print(stderr, "pundo_bake: {}\n", problem.what());
        status = EXIT_FAILURE;
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return status;
}
