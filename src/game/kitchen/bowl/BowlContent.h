#pragma once

#include "engine/core/Lists.h"
#include "engine/core/Ref.h"

namespace pundo {

class BuildItem;

// The units of each ingredient in a bowl.
using BowlContent = OrderedMap<Ref<BuildItem>, int>;

}  // namespace pundo
