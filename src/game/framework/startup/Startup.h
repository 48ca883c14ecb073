#pragma once

#include <span>
#include <string_view>

namespace pundo {

class OfflineDataManager;

// One step of a game scene's start-up, by which a manager takes over its part of the saved game. Each is added once,
// beside the manager that it belongs to, under its place in the one order of the start-up (StartupOrder.cpp). A step
// whose manager the scene lacks does nothing, so that the one order serves every game scene.
struct StartupStep {
    std::string_view place;
    void (*run)(OfflineDataManager& save) = nullptr;
};

namespace Startup {

// For a static initialiser beside the manager: `const bool added = Startup::Add({"light-switch", &Load});`.
bool Add(StartupStep step);

// The places in the order in which they run: later steps read what earlier ones restored.
std::span<const std::string_view> Order();

// The step added at that place, or null.
const StartupStep* At(std::string_view place);

// Runs every step in order. A place without a step, a step whose place is not in the order, and a place taken twice
// are logged as errors.
void Run(OfflineDataManager& save);

}  // namespace Startup

}  // namespace pundo
