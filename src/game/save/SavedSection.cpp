/*
 * Collects the sections that managers add and runs their gather functions in the start-up's order.
 */
#include "game/save/SavedSection.h"

#include <algorithm>
#include <vector>

#include "game/framework/startup/Startup.h"

namespace pundo {
namespace {

// Filled by static initialisers, before the application exists; never changed after.
std::vector<SavedSection>& Added() {
    // Built on first use, so it exists whichever static initialiser adds a section first.
    static std::vector<SavedSection> sections;
    return sections;
}

template <class Part>
void GatherInOrder(OfflineDataManager& save, Part part) {
    // The order leads, so a section whose place is not in it is never gathered. Sections sharing a
    // place run as added.
    for (const std::string_view place : Startup::Order()) {
        for (const SavedSection& section : Added()) {
            if (section.place == place && section.*part) (section.*part)(save);
        }
    }
}

}  // namespace

bool SavedSections::Add(SavedSection section) {
    Added().push_back(section);
    return Startup::Add({section.place, section.load});
}

void SavedSections::Gather(OfflineDataManager& save) {
    GatherInOrder(save, &SavedSection::gather);
}

void SavedSections::GatherEverySave(OfflineDataManager& save) {
    GatherInOrder(save, &SavedSection::gatherEverySave);
}

}  // namespace pundo
