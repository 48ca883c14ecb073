#pragma once

#include "game/player/tools/base/InteractablePickableWithRaycastBaseClass.h"

namespace pundo {

class HUDTrashBag;
class ParticleEmitter;
class TrashBagTargetInteract;

// Collects trash, which flies into the bag. A bag that would overflow is left on the ground, and a new one begun.
class TrashBagTool : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<TrashBagTool>& type);
    // The player's own; empty when there is none.
    static Ref<TrashBagTool> OfPlayer();

    void CheckRaycastAndInteract() override;

    int CurrentThreshold() const { return currentThreshold; }
    void SetCurrentThreshold(int level);
    void ResetCurrentThreshold() { SetCurrentThreshold(0); }

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine FlyIntoBag(Ref<TrashBagTargetInteract> piece);
    void Land(Ref<TrashBagTargetInteract> piece);
    void HandleTrashBagFull();
    void UpdateTresholdBar();
    void UpdateVisualTrashbag();

    Ref<ParticleEmitter> interactParticle;
    float pickupDuration = 0.3f;  // seconds
    float arcHeight = 1;          // metres
    Ref<SceneObject> targetTrashBag;
    Ref<SceneObject> trashBagPrefab;
    float spawnDistance = 1;  // metres
    Ref<SceneObject> halfVisualTreshold;
    Ref<SceneObject> fullVisualTreshold;
    int maxThreshold = 10;  // pieces of trash

    int currentThreshold = 0;  // pieces of trash
    Ref<HUDTrashBag> _hud;
    std::vector<Ref<TrashBagTargetInteract>> flying;
};

}  // namespace pundo
