#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace pundo {

// The template of the player's face as the player looks in that head piece or costume, in that skin colour:
// Skins/Portraits/Player-<item>-<colour>.
std::string PlayerPortraitPath(const std::string& headOrCostumeID, const std::string& colorID);

// The player's face in the talks, as the player now looks: the costume or the head piece worn, in the skin's colour.
// Empty while nothing is worn on the head, when the talks show the usual portrait.
Sprite PlayerPortrait();

}  // namespace pundo
