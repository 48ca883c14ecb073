/*
 * Plays an effect detached at a point, then returns it to its parent after a quarter of a second.
 */
#include "game/player/tools/base/ToolEffects.h"

#include "engine/render/effects/ParticleEmitter.h"

namespace pundo {

namespace {

constexpr float kSecondsAway = 0.25f;

}  // namespace

void PlayEffectAt(Ref<ParticleEmitter> effect, Vec3 position) {
    if (!effect) return;
    const Ref<SceneObject> object = effect->Object();
    const Ref<SceneObject> home = object->Parent();
    object->SetParent(nullptr);
    object->SetPosition(position);
    effect->Play();
    if (!home) return;  // still away from the last time
    // If the parent is gone when the delay ends, the effect has no home and is destroyed rather
    // than left in the world.
    Tween::Delay(object, kSecondsAway, {object, [object, home] { home ? object->SetParent(home) : Destroy(object); }});
}

}  // namespace pundo
