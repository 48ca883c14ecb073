/*
 * Fades a wall's tint in and out as the player crosses its trigger, along with the walls linked to
 * it.
 */
#include "game/quests/map/MapBarrier.h"

#include "engine/physics/Collider.h"
#include "engine/render/Model.h"

namespace pundo {

void MapBarrier::Describe(Type<MapBarrier>& type) {
    type.Field("barrierFadeTime", &MapBarrier::barrierFadeTime);
    type.Field("solidAlpha", &MapBarrier::solidAlpha);
    type.Field("meshRenderer", &MapBarrier::meshRenderer);
    type.Field("otherBarrrier", &MapBarrier::otherBarrrier);
    type.Operation("FadeToTransparant", &MapBarrier::FadeToTransparant);
    type.Operation("FadeToSolid", &MapBarrier::FadeToSolid);
}

void MapBarrier::FadeAll(const Collider& visitor, void (MapBarrier::*fade)()) {
    if (!visitor.HasTag("Player")) return;
    (this->*fade)();
    for (const auto& linked : otherBarrrier) {
        // Linked walls fade directly, without passing it on, so two walls that list each other
        // cannot loop.
        if (linked) (*linked.*fade)();
    }
}

void MapBarrier::FadeTo(float alpha) {
    if (!meshRenderer) return;
    // A running fade is dropped first, and the new one starts from the current tint, so turning
    // back halfway causes no jump.
    Tween::CancelAll(Object());
    const Color from = meshRenderer->Tint();
    Tween::Value(Object(), from, from.WithAlpha(alpha), barrierFadeTime, Callback<Color>(meshRenderer, &Model::SetTint))
        .With(Ease::OutCubic);
}

}  // namespace pundo
