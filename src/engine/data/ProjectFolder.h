#pragma once

#include <filesystem>

namespace pundo {

// The checkout that this program was built from: the folder that holds Resources/.
std::filesystem::path ProjectFolder();

}  // namespace pundo
