#pragma once

#include <string>

#include "engine/ui/widgets/Button.h"

namespace pundo {

// A button that plays a sound before it does its work.
class ButtonWithSound : public Button {
public:
    static void Describe(Type<ButtonWithSound>& type);

    // Also switches the object's click animation.
    void SetInteractableAndAnimated(bool on);
    bool IsInteractableAndAnimated() const { return interactable; }

    std::string AudioName;

private:
    void OnClicked() override;
};

}  // namespace pundo
