#pragma once

namespace pundo {

// A component that reacts when the player's fist lands on its object.
class IPunchableObject {
public:
    virtual ~IPunchableObject() = default;

    // False when it ignores the punch.
    virtual bool Punched(bool is1HitPunch) = 0;
};

}  // namespace pundo
