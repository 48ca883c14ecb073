#pragma once

#include <string>
#include "engine/core/Ref.h"

namespace pundo {

class BuildItem;
class PickupPlaceScript;

// The hands of the player, who must be in the scene.
PickupPlaceScript& PlayerHands();
// Makes a new item in the selected hand slot, which the caller has found empty.
void CreateInHand(Ref<BuildItem> item, std::string properties);

}  // namespace pundo
