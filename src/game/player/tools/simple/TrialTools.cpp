/*
 * Provides trial pieces for held tools: one spawns a projectile and aims it at the centre of the
 * screen, one moves its object forward every frame, and one logs a line and heals the player when
 * its use is done.
 */
#include "game/player/tools/simple/TrialTools.h"

#include "engine/core/Log.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/health/PlayerHealthSystem.h"

namespace pundo {

namespace {

constexpr float kBulletSpeed = 10;  // metres a second

}  // namespace

void TestGunPickable::Describe(Type<TestGunPickable>& type) {
    type.Base<InteractableHeldPickableBaseClass>();
    type.Field("bulletSpawnPoint", &TestGunPickable::bulletSpawnPoint).Required();
    type.Field("bulletPrefab", &TestGunPickable::bulletPrefab).Required();
}

void TestGunPickable::Interact() {
    const auto bullet = Instantiate(bulletPrefab, bulletSpawnPoint->Position(), bulletSpawnPoint->Rotation());
    // The bullet first takes the spawn point's rotation, then is turned here. A bullet that flies
    // along its own forward direction gets its course from this turn.
    bullet->LookAt(PlayerScript::Existing()->pickupScript->GetCenterOfScreen());
}

void TestBulletGunPickable::Describe(Type<TestBulletGunPickable>& type) {
    type.Register();
}

void TestBulletGunPickable::OnFrame() {
    // Scaled by the frame time, so the speed does not hang on the frame rate: a frame of 0.02 s
    // moves it 0.2 m.
    Object()->SetPosition(Position() + Object()->Forward() * (kBulletSpeed * Time::Delta()));
}

void TestInteractableHeldPickable::Describe(Type<TestInteractableHeldPickable>& type) {
    type.Base<InteractablePickableWithAnimBaseClass>();
}

void TestInteractableHeldPickable::AnimEventDoneInteract() {
    Log::Info("TEST INTERACT HELD PICKABLE");
    PlayerScript::Existing()->playerHealth->AddHealth(1);
    // The heal is added to the base class's step and does not replace it.
    InteractablePickableWithAnimBaseClass::AnimEventDoneInteract();
}

void TestTargetInteractPickable::Describe(Type<TestTargetInteractPickable>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
}

}  // namespace pundo
