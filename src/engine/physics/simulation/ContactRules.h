#pragma once

#include <span>

class btPersistentManifold;

namespace pundo {

// Adjusts a step's contacts before they are solved: it applies each collider's own layer and material, lets moving
// ground carry what lies on it, and removes the bumps at seams.
void ApplyContactRules(std::span<btPersistentManifold*> manifolds);

}  // namespace pundo
