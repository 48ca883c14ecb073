#pragma once

#include "engine/core/Ref.h"

namespace pundo {

class Outline;

// Fades the outline of something looked at in or out. It shows only together with the HUD: hiding the HUD puts it out
// until the next hover. An empty outline is ignored.
void SetHoverOutline(Ref<Outline> outline, bool active);

}  // namespace pundo
