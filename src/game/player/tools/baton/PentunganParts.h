#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/player/tools/base/InteractablePickableTypeEnum.h"

namespace pundo {

// The baton's part of the HUD.
class PentunganHudScript : public Component {
public:
    static void Describe(Type<PentunganHudScript>& type);

    Ref<SceneObject> crosshair;  // shown while aiming
};

// Rides on a thrown baton, and hits the first matching target that it touches.
class ThrowPentunganTrigger : public Component {
public:
    static void Describe(Type<ThrowPentunganTrigger>& type);

    void Setup(int newDamage, InteractablePickableTypeEnum newType, LayerMask layers, Ref<SceneObject> effect);

private:
    void OnCollisionEnter(const Collision& collision) override;

    int damage = 0;  // health points
    InteractablePickableTypeEnum targetType = InteractablePickableTypeEnum::None;
    LayerMask hitLayer;
    Ref<SceneObject> hitFX;
    bool hasHit = false;
};

// Passes on the events of a bat that plays its own clips.
class BaseballBatAnimEvent : public Component {
public:
    static void Describe(Type<BaseballBatAnimEvent>& type);

    Event<> onInteract;
    Event<> onSecondaryInteract;
    Event<> onParry;
};

}  // namespace pundo
