#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Wateringcan;

// On the watering can's model: passes on its clips' events, and shows how much water is left.
class WateringCanAnimationEvent : public Component {
public:
    static void Describe(Type<WateringCanAnimationEvent>& type);

    Event<> onInteract;
    Event<> onPouringDone;
    Event<> onPullUp;
    Event<> onInteractDone;

private:
    void OnFirstFrame() override;
    void UpdateWaterVisual();
    float FullShare() const;
    void ShowLevel(float share);

    Ref<SceneObject> waterVisual;
    Ref<Wateringcan> waterCan;
    Tween levelChange;
};

}  // namespace pundo
