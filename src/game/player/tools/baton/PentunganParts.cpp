/*
 * Lets a thrown object strike one target of a chosen type, and turns calls from animation clips
 * into events. Setup arms the trigger with its damage, type, layers and effect; the first
 * collision that finds a match spends it, and later ones are ignored until Setup runs again. The
 * bat's component keeps no state of its own: its named operations raise an event or play a sound.
 */
#include "game/player/tools/baton/PentunganParts.h"

#include "engine/physics/Physics.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/pools/ObjectPoolManager.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

namespace {

constexpr float kTouchRadius = 0.1f;  // metres

}  // namespace

void PentunganHudScript::Describe(Type<PentunganHudScript>& type) {
    type.Field("crosshair", &PentunganHudScript::crosshair).Required();
}

void ThrowPentunganTrigger::Describe(Type<ThrowPentunganTrigger>& type) {
    type.Register();
}

void ThrowPentunganTrigger::Setup(int newDamage, InteractablePickableTypeEnum newType, LayerMask layers,
                                  Ref<SceneObject> effect) {
    damage = newDamage;
    targetType = newType;
    hitLayer = layers;
    hitFX = effect;
    // Makes the trigger live again, so one component can serve throw after throw.
    hasHit = false;
}

void ThrowPentunganTrigger::OnCollisionEnter(const Collision& collision) {
    if (hasHit) return;
    // Searches around the contact point, so a target within 0.1 m counts even when the collision
    // itself was with something beside it.
    for (const Ref<Collider>& touched : Physics::OverlapSphere(collision.point, kTouchRadius, hitLayer)) {
        const auto target = touched->GetInParents<TargetInteractablePickableBaseClass>();
        if (!target || target->typeEnum != targetType) continue;
        // Set only on a match, so a bounce off a wall leaves the throw live for a later collision.
        hasHit = true;
        target->Interacted({.amount = damage, .source = Object()});
        if (hitFX) {
            ObjectPoolManager::Instance()->SpawnFromPool(hitFX->Name(), true, nullptr, Position());
            PlaySFX("Hit");
        }
        // Stops at the first match, so a target with several colliders in reach is struck once.
        return;
    }
}

void BaseballBatAnimEvent::Describe(Type<BaseballBatAnimEvent>& type) {
    using Self = BaseballBatAnimEvent;
    type.Field("onInteract", &Self::onInteract);
    type.Field("onSecondaryInteract", &Self::onSecondaryInteract);
    type.Field("onParry", &Self::onParry);
    type.Operation("onInteractCallback", [](Self& bat) { bat.onInteract.Raise(); });
    type.Operation("onSecondaryInteractCallback", [](Self& bat) { bat.onSecondaryInteract.Raise(); });
    type.Operation("OnParryCallback", [](Self& bat) { bat.onParry.Raise(); });
    type.Operation("PlayBatSwingAudio", [](Self&) { PlaySFX("Baseball Bat Swing"); });
}

}  // namespace pundo
