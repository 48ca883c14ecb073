/*
 * Gives the name of something looked at a colour chosen by its type of interaction.
 */
#include "game/items/interaction/InteractableRaycastBaseClass.h"

#include "engine/data/Type.h"

namespace pundo {

void InteractableRaycastBaseClass::Describe(Type<InteractableRaycastBaseClass>& type) {
    type.Field("interactionNameEn", &InteractableRaycastBaseClass::interactionNameEn);
    type.Field("interactionNameId", &InteractableRaycastBaseClass::interactionNameId);
    type.Field("typeInteraction", &InteractableRaycastBaseClass::typeInteraction);
}

Color InteractableRaycastBaseClass::itemNameTextColor() const {
    // The order must match TypeOfInteraction: Purchase has the value 1 and takes "#94FF86". A new
    // type needs an entry here, or at() throws.
    constexpr std::array kColorByType{"#AAFFF3", "#94FF86", "#FFA5C7"};
    return Color::FromHex(kColorByType.at(static_cast<int>(typeInteraction))).value();
}

}  // namespace pundo
