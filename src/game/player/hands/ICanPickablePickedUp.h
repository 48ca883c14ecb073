#pragma once

namespace pundo {

// A component that has a say in whether its placed item may be taken. It gives its own reason for a refusal.
class ICanPickablePickedUp {
public:
    virtual ~ICanPickablePickedUp() = default;

    virtual bool CanPickUp() = 0;
};

}  // namespace pundo
