/*
 * Gathers start-up steps from static initialisers and runs them in the sequence of Order, whatever
 * order they were added in. Run first reports misplaced and doubled steps, then works through the
 * places; these errors are logged and do not stop it.
 */
#include "game/framework/startup/Startup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace pundo {
namespace {

// Filled by static initialisers, before the application exists; never changed after.
std::vector<StartupStep>& Added() {
    // Built on first use, so an initialiser in another file can add a step at any point of static
    // initialisation.
    static std::vector<StartupStep> steps;
    return steps;
}

}  // namespace

bool Startup::Add(StartupStep step) {
    Added().push_back(step);
    return true;
}

const StartupStep* Startup::At(std::string_view place) {
    const auto found = std::ranges::find(Added(), place, &StartupStep::place);
    // Of two steps at one place the first added is found, so the second never runs.
    return found == Added().end() ? nullptr : &*found;
}

void Startup::Run(OfflineDataManager& save) {
    for (const StartupStep& step : Added()) {
        if (std::ranges::count(Order(), step.place) == 0) Log::Error("The start-up has no place {}", step.place);
        // Checked for each step, so a place taken twice is logged twice.
        if (std::ranges::count(Added(), step.place, &StartupStep::place) > 1)
            Log::Error("The start-up's place {} is taken twice", step.place);
    }
    for (const std::string_view place : Order()) {
        const StartupStep* step = At(place);
        if (!step) {
            Log::Error("Nothing takes the start-up's place {}", place);
            continue;
        }
        if (step->run) step->run(save);
    }
}

}  // namespace pundo
