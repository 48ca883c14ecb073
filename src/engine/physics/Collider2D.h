#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// A flat shape in the world's x-y plane: a rectangle along the axes, with a radius around it. Flat colliders report
// meeting one another, as a trigger when either is one and otherwise as a collision; they move nothing.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    // New each time the collider is switched on, and 0 while it is off.
    std::uint32_t ContactId() const { return contactId; }

    Vec2 size{0};  // zero for a circle
    float radius = 0;
    Vec2 center{0};
    bool trigger = false;

private:
    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;

    std::uint32_t contactId = 0;
};

// A contact between two flat colliders, as one of them sees it.
struct Collision2D {
    Ref<Collider2D> collider;  // the other one
    Vec2 point{0};
};

}  // namespace pundo
