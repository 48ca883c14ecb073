#pragma once

#include "engine/core/Event.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

// Something that a strong enough tool knocks down in two stages. Its hits are saved under its id, if it has one.
class ObjectDemolish : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<ObjectDemolish>& type);

    void Interacted(const ToolStroke& stroke) override;
    int CurrentHit() const { return currentHit; }
    void SetCurrentHit(int hit);

    Event<> OnDestroyed;  // also on every later load

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void LoadHits();
    void ShowOnly(Ref<SceneObject> look);

    std::string ObjectID;
    int requiredHit = 1;           // hits
    int damageThresholdToHit = 0;  // the least strength that counts
    Ref<Collider> hitCollider;
    Ref<SceneObject> normalObjectState, halfDestructState, destroyedState;
    int currentHit = 0;  // hits
};

}  // namespace pundo
