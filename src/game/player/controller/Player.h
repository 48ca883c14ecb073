#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

class Animator;
class AudioSource;
class Camera;
class CameraBobAnims;
class CameraControl;
class CameraRootAnimations;
class CapsuleCollider;
class PlayerFootsteps;
class PlayerMovement;
class RigidBody;
class SmoothLook;

// The hub of the first-person controller, on the body. It leads to the movement, the look and the camera's motion,
// moves them all together, and works the switches that the player aims at.
class Player : public Component {
public:
    static void Describe(Type<Player>& type);

    // Empty until the hub's first frame.
    static Ref<Player> Instance();
    static bool Inited();
    static Event<>& OnPlayerInited();
    static bool CanControl();
    // Counts the reasons that block control; `force` sets the count aside. The game uses PlayerScript's sources
    // instead.
    static void SetControl(bool value, bool force);

    // The position is the middle of the capsule.
    void Teleport(Vec3 position, std::optional<Quat> rotation = {});
    // Faces along the rotation's yaw, with a level view.
    void Rotate(Quat rotation);
    void ReturnToLastGroundPosition();
    void Kill();
    // From -1 at a full lean to the left to 1 at one to the right.
    float Leaning() const;
    // Seconds since the body came into the scene.
    float Age() const { return Time::Now() - createdAt; }

    Ref<PlayerMovement> controller;
    Ref<SmoothLook> smoothLook;
    Ref<CameraControl> cameraControl;
    Ref<CameraBobAnims> cameraBobAnims;
    Ref<CameraRootAnimations> cameraRootAnimations;
    Ref<PlayerFootsteps> footsteps;
    Ref<Camera> playerCamera;
    Ref<Animator> cameraAnimator;
    Ref<AudioSource> effectsAudioSource;
    Ref<SceneObject> weaponRoot;
    Ref<SceneObject> cameraRoot;  // leaves the body on its first frame, and follows it from then on
    Ref<RigidBody> rigidbody;
    Ref<CapsuleCollider> capsule;
    bool dead = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetSmoothing(bool on);
    void Interactable();
    Ref<SceneObject> FindInteractTarget() const;

    Ref<SceneObject> audioSources;
    LayerMask interactLayerMask = LayerMask::Only(0);
    float interactDistance = 2.1f;        // metres, as are the next three
    float interactCastRadius = 0.05f;     // metres
    float deadlyHeight = -100;            // metres
    float returnToGroundAltitude = -100;  // metres

    float createdAt = 0;  // by Time::Now(), in seconds
    bool isCountingAfterTeleport = false;
    float timerAfterTeleport = 0;  // seconds
};

}  // namespace pundo
