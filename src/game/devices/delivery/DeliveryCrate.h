#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

class BoxItemContentCanvasManager;
class BuildItem;
class GenericInteractEventScript;
class ParticleEmitter;
class RigidBody;

// How a crate of one size moves.
struct PhysicsConfiguration {
    static void Describe(Type<PhysicsConfiguration>& type);

    float mass = 1;             // kilograms
    float drag = 0;             // linear damping, per second
    float angularDrag = 0.05f;  // angular damping, per second
};

// The box in which goods arrive. Opening it leaves them where it stood, and takes their order off the list.
class DeliveryCrate : public Component {
public:
    static void Describe(Type<DeliveryCrate>& type);

    void InitCrate(std::string id, Ref<BuildItem> goods, std::string properties);
    void OnInteract();
    // The restocker carries it off with its goods inside.
    void OnStaffPickUp();

    Ref<BuildItem> Content() const { return content; }
    bool IsOpened() const { return isOpened; }

    Event<> onInteract;

private:
    void ChooseSize();
    void ApplyPhysics(const PhysicsConfiguration& physics);
    void Hide();
    void SpawnContent() const;
    void Despawn();

    std::string crateID;
    Ref<BuildItem> content;
    std::string itemProperties;
    bool isOpened = false;

    Ref<RigidBody> crateRigid;
    Ref<Collider> crateCollider;
    Ref<SceneObject> crateVisualRoot;
    Ref<BoxItemContentCanvasManager> itemSprites;
    bool isFixedSize = false;
    // Each size carries its own collider and trigger.
    Ref<SceneObject> smallSizeVisual;
    Ref<SceneObject> mediumSizeVisual;
    Ref<SceneObject> largeSizeVisual;
    PhysicsConfiguration smallSizePhysiscs;
    PhysicsConfiguration mediumSizePhysiscs;
    PhysicsConfiguration largeSizePhysiscs;
    Ref<GenericInteractEventScript> interactTrigger;
    PhysicsConfiguration cratePhysics;  // of a fixed size
    Ref<ParticleEmitter> interactParticle;
    float _spawnPosOffset = 0.125f;    // metres above the crate's origin
    float _ceilingSpawnPosOffset = 1;  // the same for what hangs from a ceiling
};

}  // namespace pundo
