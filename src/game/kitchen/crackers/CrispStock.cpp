/*
 * Makes a pack's cracker kind and piece count available as data fields.
 */
#include "game/kitchen/crackers/CrispStock.h"

#include "engine/data/Type.h"

namespace pundo {

void CrispStock::Describe(Type<CrispStock>& type) {
    type.Field("type", &CrispStock::_type);
    type.Field("stockCount", &CrispStock::_stockCount);
}

}  // namespace pundo
