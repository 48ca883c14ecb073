#include "engine/animation/CameraDirector.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace pundo {
namespace {

Ref<VirtualCamera> Winner() {
    Ref<VirtualCamera> winner;
    for (const Ref<VirtualCamera>& camera : World<AnimationSystem>().virtualCameras.Members()) {
        if (!winner || camera->priority >= winner->priority) winner = camera;
    }
    return winner;
}

}  // namespace

void CameraDirector::Describe(Type<CameraDirector>& type) {
    type.Field("defaultBlend", &CameraDirector::defaultBlend);
    type.Field("blends", &CameraDirector::blends);
    type.Field("unscaledTime", &CameraDirector::unscaledTime);
}

void CameraDirector::OnEnable() {
    World<AnimationSystem>().directors.Add(*this);
    // At once, so that a camera switched on later in this frame is blended to from this one.
    Advance(0);
}

void CameraDirector::OnDisable() {
    World<AnimationSystem>().directors.Remove(*this);
    current = previous = nullptr;
    shown.reset();
    blendLength = 0;
}

void CameraDirector::SwitchTo(Ref<VirtualCamera> next) {
    // A blend that is broken off goes on from the view that it had reached.
    previous = IsBlending() ? nullptr : current;
    current = next;
    const float* named = blends.Find(next->Object()->Name());
    blendLength = !shown ? 0 : named ? *named : defaultBlend;
    blendTime = 0;
    if (shown) blendStart = *shown;
}

void CameraDirector::Advance(float seconds) {
    const Ref<VirtualCamera> winner = Winner();
    if (!winner) return;
    if (winner != current) SwitchTo(winner);

    blendTime += seconds;
    shown = winner->View();
    if (IsBlending()) {
        if (previous) blendStart = previous->View();
        shown = CameraView::Blend(blendStart, *shown, blendTime / blendLength);
    }
    if (const auto camera = Get<Camera>()) shown->ApplyTo(*camera);
}

}  // namespace pundo
