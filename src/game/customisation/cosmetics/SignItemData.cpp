/*
 * Registers the path of the sign's model template as a data field and loads that template when it
 * is asked for.
 */
#include "game/customisation/cosmetics/SignItemData.h"

#include "engine/data/Resources.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

void SignItemData::Describe(Type<SignItemData>& type) {
    type.Base<ItemData>();
    type.Field("_prefabResourcePath", &SignItemData::_prefabResourcePath);
}

Ref<SceneObject> SignItemData::prefab() const {
    // An item with no path gives an empty reference without asking Resources.
    if (_prefabResourcePath.empty()) return {};
    return Resources::Load<SceneObject>(_prefabResourcePath);
}

}  // namespace pundo
