#pragma once

#include <string>

#include "engine/input/Control.h"

namespace pundo {

// One step of typing: text to insert, or a key that went down or repeated.
struct Keystroke {
    std::string text;
    Key key = Key::None;
};

}  // namespace pundo
