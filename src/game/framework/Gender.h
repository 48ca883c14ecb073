#pragma once

namespace pundo {

enum class Gender { Male, Female };

}  // namespace pundo
