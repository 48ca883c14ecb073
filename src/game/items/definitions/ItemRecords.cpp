/*
 * Names the data fields of three small records: a list of items, an item drawn by weight and an
 * amount under an id.
 */
#include "game/items/definitions/ItemRecords.h"

#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void BuildItemContainer::Describe(Type<BuildItemContainer>& type) {
    type.Field("items", &BuildItemContainer::items);
}

void BuildItemProbabilityData::Describe(Type<BuildItemProbabilityData>& type) {
    // The base brings its own fields, so an entry in the data holds them beside buildItem.
    type.Base<ProbabilityCalculatorBaseData>();
    type.Field("buildItem", &BuildItemProbabilityData::_buildItem);
}

void StringFloatContainer::Describe(Type<StringFloatContainer>& type) {
    type.Field("ID", &StringFloatContainer::ID);
    type.Field("ValueAmount", &StringFloatContainer::ValueAmount);
}

}  // namespace pundo
