#pragma once

#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

// Small tools and a target for trying the hands out. None of them is in the game.

// Fires a bullet towards the middle of the view.
class TestGunPickable : public InteractableHeldPickableBaseClass {
public:
    static void Describe(Type<TestGunPickable>& type);

    void Interact() override;
    bool CanInteract() override { return true; }

private:
    Ref<SceneObject> bulletSpawnPoint;
    Ref<SceneObject> bulletPrefab;
};

// Flies straight on.
class TestBulletGunPickable : public Component {
public:
    static void Describe(Type<TestBulletGunPickable>& type);

private:
    void OnFrame() override;
};

// Heals one point each time it is used.
class TestInteractableHeldPickable : public InteractablePickableWithAnimBaseClass {
public:
    static void Describe(Type<TestInteractableHeldPickable>& type);

    void AnimEventDoneInteract() override;
};

// Vanishes at the first stroke.
class TestTargetInteractPickable : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<TestTargetInteractPickable>& type);

    void Interacted(const ToolStroke&) override { Destroy(Object()); }
};

}  // namespace pundo
