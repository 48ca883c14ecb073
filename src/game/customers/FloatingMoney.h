#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Money that bobs in the air until the player walks into it.
class FloatingMoney : public Component {
public:
    static void Describe(Type<FloatingMoney>& type);

    // A copy of the template, in the air near somebody who has been knocked over.
    static Ref<FloatingMoney> Drop(Ref<SceneObject> prefab, Vec3 position);
    // What a customer drops: now and then, a drawn amount.
    static void DropByChance(Ref<SceneObject> prefab, Vec3 position);

    void Initialize(float amount) { rewardAmount = amount; }
    void CollectItem();

    float rewardAmount = 1;  // Lp

private:
    void OnFirstFrame() override { initialY = Position().y; }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float floatSpeed = 2;          // radians a second
    float floatAmplitude = 0.05f;  // metres each way
    float rotationSpeed = 100;     // degrees a second
    float initialY = 0;            // metres, the height it bobs about
    bool isCollected = false;
};

}  // namespace pundo
