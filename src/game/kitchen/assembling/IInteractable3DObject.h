#pragma once

namespace pundo {

// Something in the world that is clicked through a station's camera.
class IInteractable3DObject {
public:
    virtual ~IInteractable3DObject() = default;

    virtual void OnInteract() = 0;
    virtual void OnHoverEnter() {}
    virtual void OnHoverExit() {}
};

}  // namespace pundo
