/*
 * Registers the marker type, which has no fields to describe.
 */
#include "game/player/hands/HandObjectStorage.h"

namespace pundo {

void HandObjectStorage::Describe(Type<HandObjectStorage>& type) {
    type.Register();
}

}  // namespace pundo
