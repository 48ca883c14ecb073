#pragma once

namespace pundo {

// The names are also those of the text table's columns.
enum class Language { English, Indonesia, Melayu };

}  // namespace pundo
