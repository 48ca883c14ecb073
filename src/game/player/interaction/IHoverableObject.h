#pragma once

namespace pundo {

// A component that wants to know when the player's look moves onto its object and off again.
class IHoverableObject {
public:
    virtual ~IHoverableObject() = default;

    virtual void Hovered() = 0;
    virtual void Unhovered() = 0;
};

}  // namespace pundo
