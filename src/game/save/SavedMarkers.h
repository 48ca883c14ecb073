#pragma once

#include <string_view>

namespace pundo {

// The permanent markers of the game in play, each of which says that something has happened once: a lesson shown, a
// gift given, the radio switched off. They are stored in the slot's `genericSavedStringList`, and kept in the order
// in which they came.
namespace SavedMarkers {

bool Has(std::string_view marker);
// Adds it even when it is there already.
void Add(std::string_view marker);
// Adds it unless it is there. True when it was added.
bool AddOnce(std::string_view marker);
// Takes out every copy.
void Remove(std::string_view marker);

}  // namespace SavedMarkers

}  // namespace pundo
