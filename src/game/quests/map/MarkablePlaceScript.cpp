/*
 * Names places in a scene and finds them by that name, for code that knows only the enum value.
 */
#include "game/quests/map/MarkablePlaceScript.h"

#include "engine/core/Lists.h"

namespace pundo {

void MarkablePlaceScript::Describe(Type<MarkablePlaceScript>& type) {
    type.Field("place", &MarkablePlaceScript::place);
}

void MarkablePlaceListScript::Describe(Type<MarkablePlaceListScript>& type) {
    type.Field("places", &MarkablePlaceListScript::places);
}

Ref<SceneObject> MarkablePlaceListScript::GetMarkablePos(MarkablePlaceEnum id) const {
    // Empty entries are skipped; `found` points at the list's own element, hence the double step
    // to its object.
    const auto* found = FindIf(places, [&](const auto& named) { return named && named->place == id; });
    return found ? (*found)->Object() : nullptr;
}

}  // namespace pundo
