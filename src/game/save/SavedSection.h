#pragma once

#include <string_view>

namespace pundo {

class OfflineDataManager;

// A manager's part of the saved game: how it takes its fields in the scene's start-up, and gives them back before a
// save. Each is declared once, beside its manager, and added by a static initialiser:
//
//     const bool saved = SavedSections::Add({.place = "light-switch", .load = &Load, .gather = &Gather});
//
// The save gathers through the sections and names no manager. A manager that the scene lacks is skipped, and its
// fields keep what they last held.
struct SavedSection {
    std::string_view place;                              // in the start-up's order (framework/startup/StartupOrder.cpp)
    void (*load)(OfflineDataManager& save) = nullptr;    // in the scene's start-up, at its place
    void (*gather)(OfflineDataManager& save) = nullptr;  // before a save that gathers the game's state
    // Before every save of a running game, gathering or not: currencies, experience, the clock and health.
    void (*gatherEverySave)(OfflineDataManager& save) = nullptr;
};

namespace SavedSections {

// Also makes the load the start-up's step at the section's place.
bool Add(SavedSection section);

// Ask every section for its state, in the start-up's order.
void Gather(OfflineDataManager& save);
void GatherEverySave(OfflineDataManager& save);

}  // namespace SavedSections

}  // namespace pundo
