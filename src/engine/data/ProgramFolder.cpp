/*
 * Follows the Linux link /proc/self/exe and returns its target's folder, or an empty path when the
 * link cannot be read.
 */
#include "engine/data/ProgramFolder.h"

namespace pundo {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace pundo
