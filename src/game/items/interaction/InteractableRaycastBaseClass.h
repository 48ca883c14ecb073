#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace pundo {

enum class TypeOfInteraction { InteractNPC, Purchase, InteractItem };

// A name in two languages for something looked at, coloured by what it offers.
class InteractableRaycastBaseClass : public Component {
public:
    static void Describe(Type<InteractableRaycastBaseClass>& type);

    Color itemNameTextColor() const;

    std::string interactionNameEn;
    std::string interactionNameId;
    TypeOfInteraction typeInteraction = TypeOfInteraction::Purchase;
};

}  // namespace pundo
