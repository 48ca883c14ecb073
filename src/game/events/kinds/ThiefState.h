#pragma once

namespace pundo {

// What the bowl and stock thieves are doing: on the way to the cart, running off with what they took, or down.
enum class ThiefState { toGerobak, RunToPosition, Despawn };

}  // namespace pundo
