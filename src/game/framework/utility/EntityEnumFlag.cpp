/*
 * Lists the flag component's data field and answers whether an object carries a given flag, with a
 * missing component read as no flag.
 */
#include "game/framework/utility/EntityEnumFlag.h"

namespace pundo {

void EntityEnumFlag::Describe(Type<EntityEnumFlag>& type) {
    type.Field("entityEnum", &EntityEnumFlag::_entityEnum);
}

bool EntityEnumFlag::IsOn(const SceneObject& object, EntityEnum flag) {
    const Ref<EntityEnumFlag> flags = object.Get<EntityEnumFlag>();
    return flags && flags->Has(flag);
}

void LayersAndTags::Describe(Type<LayersAndTags>& type) {
    type.Register();
}

}  // namespace pundo
