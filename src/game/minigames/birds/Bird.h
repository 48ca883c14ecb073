#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/ItemPrice.h"

namespace pundo {

class Animator;

// A songbird on a pole. Fed, it flies off, and brings building material home at the next day.
class Bird : public Component {
public:
    static void Describe(Type<Bird>& type);

    // Rolls what this flight brings, and flies to the point.
    void Fly(float multiplier, Vec3 destination);
    // Home on the perch again.
    void ResetBird();

    float GetMateralAmount = 0;  // of the last feeding, in Lp

    std::string birdID;
    std::string birdType;            // its kind's name, a text id
    std::string birdDesc;            // a text id
    Vec2 materialValue{1000, 2000};  // the least and most a flight brings, in Lp
    ItemPrice itemPrice;
    Sprite birdSprite;
    Ref<Animator> birdAnimator;

private:
    static constexpr float kFlightSeconds = 5;  // seconds
};

}  // namespace pundo
