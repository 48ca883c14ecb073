#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "game/player/interaction/IHoverableObject.h"

namespace pundo {

// Whether the look rests on something, where a look that comes back within the delay was never away. A component
// that is hovered keeps one and passes its own events.
class HoverWithDelay {
public:
    void Hovered(const Event<>& onHovered);
    void Unhovered(Component& owner, float delay, const Event<>& onUnhovered);
    bool IsHovered() const { return hovered; }

private:
    void End(const Event<>& onUnhovered);

    bool hovered = false;
    Tween pending;
};

// Raises events when the player looks at its object and away again. With a delay, a short glance away goes unnoticed.
class GenericHoverableScript : public Component, public IHoverableObject {
public:
    static void Describe(Type<GenericHoverableScript>& type);

    void Hovered() override;
    void Unhovered() override;

    Event<> OnHovered;
    Event<> OnUnhovered;

private:
    float unhoveredExecuteDelay = 0;  // seconds
    HoverWithDelay hover;
};

}  // namespace pundo
