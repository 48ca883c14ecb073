#pragma once

#include "engine/scene/Component.h"
#include "game/player/interaction/IHoverableObject.h"

namespace pundo {

// Raises events when the player looks at its object and away again. With a delay, a short glance away goes unnoticed.
class GenericHoverableScript : public Component, public IHoverableObject {
public:
    static void Describe(Type<GenericHoverableScript>& type);

    void Hovered() override;
    void Unhovered() override;

    Event<> OnHovered;
    Event<> OnUnhovered;

protected:
    bool isHovered = false;

private:
    void EndHover();

    float unhoveredExecuteDelay = 0;  // seconds
    Tween activeTweenId;
};

}  // namespace pundo
