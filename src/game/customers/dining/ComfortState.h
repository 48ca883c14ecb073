#pragma once

namespace pundo {

// How pleasant its decorations make a table.
enum class ComfortState { Undefined = -1, Miserable, Content, Fullfiled, Delighted };

}  // namespace pundo
