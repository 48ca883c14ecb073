#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace pundo {

// Plays a sound when the widget on its object is operated.
class PressSound : public Component, public PressHandler {
public:
    static void Describe(Type<PressSound>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string sound;
    // Noted at the press, because the click's other listeners may well disable the widget.
    bool wasInteractable = false;
};

}  // namespace pundo
