#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Model;

// A wall at the edge of a play area that shows only while the player is inside its trigger.
class MapBarrier : public Component {
public:
    static void Describe(Type<MapBarrier>& type);

    void FadeToTransparant() { FadeTo(0); }
    void FadeToSolid() { FadeTo(solidAlpha); }

private:
    void OnCreate() override { FadeToTransparant(); }
    void OnTriggerEnter(Collider& other) override { FadeAll(other, &MapBarrier::FadeToSolid); }
    void OnTriggerExit(Collider& other) override { FadeAll(other, &MapBarrier::FadeToTransparant); }
    void FadeAll(const Collider& visitor, void (MapBarrier::*fade)());
    void FadeTo(float alpha);

    float barrierFadeTime = 0.5f;  // seconds
    float solidAlpha = 0;          // alpha, from 0 to 1
    Ref<Model> meshRenderer;
    std::vector<Ref<MapBarrier>> otherBarrrier;  // fade together with this one
};

}  // namespace pundo
