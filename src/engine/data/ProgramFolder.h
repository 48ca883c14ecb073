#pragma once

#include <filesystem>

namespace pundo {

// The folder of the running program, where the build leaves what it made from the resources.
std::filesystem::path ProgramFolder();

}  // namespace pundo
