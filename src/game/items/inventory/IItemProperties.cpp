/*
 * Helpers that read and write the state text of a world item and turn vectors into text and back.
 */
#include "game/items/inventory/IItemProperties.h"

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

namespace pundo {

std::string ItemPropertiesUtility::Read(Ref<SceneObject> object, std::string fallback) {
    const Ref<IItemProperties> state = object ? object->Get<IItemProperties>() : nullptr;
    return state ? state->GetItemProperties() : fallback;
}

// Unlike Read, this needs an object; only the missing state is tolerated.
void ItemPropertiesUtility::Write(Ref<SceneObject> object, const std::string& properties) {
    if (const auto state = object->Get<IItemProperties>()) state->SetItemProperties(properties);
}

// Keeps at most two decimals, so finer detail is lost on the way through text.
std::string ItemPropertiesUtility::VectorToString(Vec3 vector) {
    return Join({FormatTrimmed(vector.x, 2), FormatTrimmed(vector.y, 2), FormatTrimmed(vector.z, 2)}, ",");
}

Vec3 ItemPropertiesUtility::ParseVector(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ",");
    // A missing part throws from at(), and a part that is not a number throws from value().
    return {ParseFloat(parts.at(0)).value(), ParseFloat(parts.at(1)).value(), ParseFloat(parts.at(2)).value()};
}

}  // namespace pundo
