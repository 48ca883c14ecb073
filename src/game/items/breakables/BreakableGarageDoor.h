#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class EnemyTargetInteractable;

// A door that is battered down in stages. The save remembers only whether it is broken.
class BreakableGarageDoor : public Component {
public:
    static void Describe(Type<BreakableGarageDoor>& type);

private:
    void OnCreate() override;
    void CheckSave();
    void OnTakeDamage();
    void BreakDoor();
    void UpdateVisualState();
    void DisableInteraction();
    int HitsToBreak() const;

    std::string garageDoorSaveID;
    Ref<EnemyTargetInteractable> targetInteractable;
    int hitsPerVisualState = 3;                  // hits
    std::vector<Ref<SceneObject>> visualStates;  // from whole to broken
    int currentHitCount = 0;                     // hits
    bool isBroken = false;
};

}  // namespace pundo
