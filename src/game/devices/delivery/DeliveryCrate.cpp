/*
 * Runs a delivered crate from set-up to removal. InitCrate must come first: it stores the order's
 * id, the goods and their saved properties, and sets the look and physics. The crate then ends in
 * one of two ways: opened by OnInteract, which puts the goods into the world, or carried off by
 * OnStaffPickUp, which does not. Both share the isOpened flag, so whichever comes first shuts out
 * the other, and both take the order off the delivery list by its id.
 */
#include "game/devices/delivery/DeliveryCrate.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/devices/delivery/BoxItemContentCanvasManager.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/kinds/GenericInteractEventScript.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/staff/StaffWork.h"

namespace pundo {
namespace {

constexpr float kDespawnTime = 1;  // seconds

}  // namespace

void PhysicsConfiguration::Describe(Type<PhysicsConfiguration>& type) {
    type.Field("mass", &PhysicsConfiguration::mass);
    type.Field("drag", &PhysicsConfiguration::drag);
    type.Field("angularDrag", &PhysicsConfiguration::angularDrag);
}

void DeliveryCrate::Describe(Type<DeliveryCrate>& type) {
    using Self = DeliveryCrate;
    type.Field("crateRigid", &Self::crateRigid).Required();
    type.Field("crateCollider", &Self::crateCollider);
    type.Field("crateVisualRoot", &Self::crateVisualRoot).Required();
    type.Field("itemSprites", &Self::itemSprites);
    type.Field("isFixedSize", &Self::isFixedSize);
    type.Field("smallSizeVisual", &Self::smallSizeVisual);
    type.Field("mediumSizeVisual", &Self::mediumSizeVisual);
    type.Field("largeSizeVisual", &Self::largeSizeVisual);
    type.Field("smallSizePhysiscs", &Self::smallSizePhysiscs);
    type.Field("mediumSizePhysiscs", &Self::mediumSizePhysiscs);
    type.Field("largeSizePhysiscs", &Self::largeSizePhysiscs);
    type.Field("interactTrigger", &Self::interactTrigger);
    type.Field("cratePhysics", &Self::cratePhysics);
    type.Field("interactParticle", &Self::interactParticle).Required();
    type.Field("onInteract", &Self::onInteract);
    type.Field("spawnPosOffset", &Self::_spawnPosOffset);
    type.Field("ceilingSpawnPosOffset", &Self::_ceilingSpawnPosOffset);
    type.Operation("OnInteract", &Self::OnInteract);
}

void DeliveryCrate::InitCrate(std::string id, Ref<BuildItem> goods, std::string properties) {
    crateID = std::move(id);
    content = goods;
    itemProperties = std::move(properties);
    if (itemSprites) {
        itemSprites->SetActive(true);
        itemSprites->SetCanvas(content->ItemSprite(), content->deliveryCrateSize, 0, false);
    }
    // The size is settled before the trigger is renamed, since ChooseSize swaps in the trigger of
    // the chosen visual.
    isFixedSize ? ApplyPhysics(cratePhysics) : ChooseSize();
    if (interactTrigger) interactTrigger->ChangeInteractionNameStringID(content->itemNameID);
}

void DeliveryCrate::ChooseSize() {
    const std::array visuals{smallSizeVisual, mediumSizeVisual, largeSizeVisual};
    const std::array physics{smallSizePhysiscs, mediumSizePhysiscs, largeSizePhysiscs};
    for (const Ref<SceneObject>& visual : visuals) visual->SetActive(false);
    // Goods that come without a crate leave all three visuals hidden and the body's physics as it
    // was.
    if (content->deliveryCrateType == CrateType::NonCrate) return;

    const auto size = static_cast<std::size_t>(content->deliveryCrateSize);
    // The size serves as an index into both arrays, so their order must match the values of
    // CrateSizeCategory; at throws on an index beyond 2.
    const Ref<SceneObject> visual = visuals.at(size);
    visual->SetActive(true);
    crateCollider = visual->Get<Collider>();
    interactTrigger = visual->Get<GenericInteractEventScript>();
    ApplyPhysics(physics.at(size));
}

void DeliveryCrate::ApplyPhysics(const PhysicsConfiguration& physics) {
    crateRigid->SetMass(physics.mass);
    crateRigid->SetDrag(physics.drag, physics.angularDrag);
}

void DeliveryCrate::OnInteract() {
    // The exchange sets the flag and returns its old value, so a second call stops here and the
    // goods are not spawned twice.
    if (std::exchange(isOpened, true)) return;
    Hide();
    if (content) SpawnContent();
    onInteract.Raise();
    StaffWork::CrateOpened(this);
    Despawn();
}

// No goods are spawned and onInteract is not raised; Content still tells what was inside.
void DeliveryCrate::OnStaffPickUp() {
    if (std::exchange(isOpened, true)) return;
    Hide();
    Despawn();
}

void DeliveryCrate::Hide() {
    // Without its collider it would sink through the ground, taking the particles along.
    crateRigid->SetKinematic(true);
    if (crateCollider) crateCollider->SetEnabled(false);
    crateVisualRoot->SetActive(false);
    if (itemSprites) itemSprites->SetActive(false);
}

// By default, goods for a ceiling start 1 metre above the crate's origin, turned half round about
// the x axis, and other goods 0.125 metres above it, unturned.
void DeliveryCrate::SpawnContent() const {
    const bool hangs = content->isCeilingObject;
    const Vec3 position = Position() + kUp * (hangs ? _ceilingSpawnPosOffset : _spawnPosOffset);
    const auto goods = PlacedObjectStorage::Spawn(*content, position, hangs ? FromEuler({180, 0, 0}) : kNoRotation);
    if (!itemProperties.empty()) ItemPropertiesUtility::Write(goods, itemProperties);
    if (const auto pickable = goods->Get<PickablesScript>()) pickable->SetIsPlaced(false);
}

// The order leaves the list at once, but the object lives one more second so that its particles
// can play.
void DeliveryCrate::Despawn() {
    if (const auto deliveries = DeliverySystem::Existing()) deliveries->RemoveItemOnDelivery(crateID);
    interactParticle->Play();
    AudioManager::Instance()->PlaySFXAtPoint("Cardboard", Position());
    Destroy(Object(), kDespawnTime);
}

}  // namespace pundo
