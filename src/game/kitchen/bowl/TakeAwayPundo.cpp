/*
 * Holds the dish of a take-away package, set from data or by SetPundoOrder.
 */
#include "game/kitchen/bowl/TakeAwayPundo.h"

#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void TakeAwayPundo::Describe(Type<TakeAwayPundo>& type) {
    type.Field("PundoType", &TakeAwayPundo::PundoType);
}

}  // namespace pundo
