#pragma once

#include <string>

#include "engine/input/Control.h"

namespace pundo {

// How a control appears in a text: a key by its name, a gamepad button as a sprite tag.
std::string ControlLabel(Control control);

}  // namespace pundo
