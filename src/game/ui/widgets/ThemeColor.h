#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace pundo {

// A colour of the palette, such as "uiOrange". An unknown name is logged and gives white.
Color ThemeColor(std::string_view name);

}  // namespace pundo
