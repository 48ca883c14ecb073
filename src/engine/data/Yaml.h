#pragma once

#include <string>
#include <string_view>

#include "engine/data/Node.h"

namespace pundo {

// Throws a DataError when the text is not YAML or a map repeats a key. The file's name goes into the nodes' places.
Node ParseYaml(std::string_view text, std::string fileName);

}  // namespace pundo
