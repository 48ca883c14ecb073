/*
 * Returns the path that the PUNDO_PROJECT_FOLDER macro fixed at compile time.
 */
#include "engine/data/ProjectFolder.h"

namespace pundo {

std::filesystem::path ProjectFolder() {
    return PUNDO_PROJECT_FOLDER;
}

}  // namespace pundo
