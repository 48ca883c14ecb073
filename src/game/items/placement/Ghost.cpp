/*
 * Builds the preview of an item being placed and shows by its material whether it overlaps
 * something. CreateGhost copies the item's cached ghost or assembles one from its models, adds a
 * body and a detector, and puts it under a pivot parent where its origin does not suit. From then
 * on the detector collects touches in OnTriggerStay and settles them in OnPhysicsStep, and
 * SetColliding hands the result to the ObjectPlacer.
 */
#include "game/items/placement/Ghost.h"

#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/items/world/ItemLayers.h"

namespace pundo {
namespace {

constexpr float kGhostAlpha = 0.85f;
// The ghost's box is this much smaller on every side, so that resting on a surface is no overlap.
constexpr float kClearance = 0.02f;  // metres
constexpr float kPivotTolerance = 0.9f;

Ref<SceneObject> GhostFromModels(const SceneObject& item) {
    const Ref<SceneObject> ghost = SceneObject::Create(item.Name() + " Ghost");
    for (const Model* model : Model::InTree(item)) {
        const Ref<SceneObject> source = model->Object();
        const Ref<SceneObject> part = SceneObject::Create(source->Name() + " Shape", ghost);
        // The parts all hang directly under the ghost, however deep their sources lie, so each
        // pose is taken relative to the item's root.
        part->SetLocalPose(item.PointToLocal(source->Position()), Inverse(item.Rotation()) * source->Rotation());
        part->SetLocalScale(source->WorldScale() / item.WorldScale());
        part->Add<Model>([&](Model& copy) { copy.SetShapes({model->GetMesh()}); });
    }
    if (const std::optional<Bounds> bounds = Model::BoundsOfTree(*ghost)) {
        ghost->Add<BoxCollider>([&](BoxCollider& box) {
            box.SetTrigger(true);
            box.SetCenter(bounds->Center());
            // A side of 1 m becomes 0.96 m. One of 0.03 m would come out at -0.01, so the size is
            // held at 0.001 or more.
            box.SetSize(glm::max(bounds->Size() - 2 * kClearance, Vec3(0.001f)));
        });
    }
    // Has to follow the measuring above: the box is sized while the ghost is unscaled, and would
    // otherwise be scaled twice.
    ghost->SetLocalScale(item.LocalScale());
    return ghost;
}

// Where the ghost must sit under a pivot parent; none when its own origin will do.
std::optional<Vec3> PivotOffset(const SceneObject& ghost, int axis) {
    if (const Ref<SceneObject> marker = ghost.FindChild("GHOST PIVOT POS")) return -marker->LocalPosition();
    const std::optional<Bounds> bounds = Model::BoundsOfTree(ghost);
    if (!bounds) {
        Log::Warning("No mesh renderer found!");
        return std::nullopt;
    }
    // Runs from the centre of the bounds to the origin. For an item 1 m high with its origin at
    // the base it is -0.5, which passes the test below, and no pivot is needed. With the origin at
    // the centre it is 0, and adding the half size lifts the ghost by 0.5, so that its base meets
    // the pivot.
    Vec3 offset = ghost.Position() - bounds->Center();
    const float halfSize = bounds->Extents()[axis];
    if (Length(offset) >= kPivotTolerance * halfSize && offset[axis] < 0) return std::nullopt;
    offset[axis] += halfSize;
    return offset;
}

}  // namespace

Ref<SceneObject> CreateGhost(const BuildItem& item, ObjectPlacer& placer) {
    const Ref<SceneObject> ghost =
        item.ghostCache() ? Instantiate(item.ghostCache(), Vec3(), kNoRotation) : GhostFromModels(*item.Prefab());
    ghost->SetTag("Untagged");
    ghost->SetLayerWithChildren(ItemLayers::kGhost);
    ghost->GetOrAdd<RigidBody>()->SetKinematic(true);
    ghost->Add<PlaceObjCollisionDetector>([&](PlaceObjCollisionDetector& detector) { detector.objPlacer = placer; });

    constexpr int kHeightAxis = 1, kDepthAxis = 2;
    // Wall items meet their surface along the depth axis, others along the height.
    const std::optional<Vec3> offset = PivotOffset(*ghost, item.isWallObject ? kDepthAxis : kHeightAxis);
    if (!offset) return ghost;
    const Ref<SceneObject> pivot = SceneObject::Create("Temp_Ghost_Pivot_Parent");
    pivot->Add<PivotHelper>();
    ghost->SetParent(pivot);
    ghost->SetLocalPosition(*offset);
    // Callers get the outermost object, so the detector may sit on its child.
    return pivot;
}

void PivotHelper::Describe(Type<PivotHelper>& type) {
    type.Register();
}

void PlaceObjCollisionDetector::Describe(Type<PlaceObjCollisionDetector>& type) {
    type.Register();
}

void PlaceObjCollisionDetector::OnTriggerStay(Collider& other) {
    // Triggers, such as the box of an assembled ghost, do not block placing.
    if (other.IsTrigger()) return;
    touchedInLastStep = true;
    SetColliding(true);
}

// A step without a touch ends the overlap. Exits cannot be relied on: what is destroyed or picked up sends none.
void PlaceObjCollisionDetector::OnPhysicsStep() {
    // Reads the mark and clears it for the next step, so a touch has to be repeated to keep the
    // overlap going.
    SetColliding(std::exchange(touchedInLastStep, false));
}

void PlaceObjCollisionDetector::SetColliding(bool colliding) {
    objPlacer->isGhostColliding = colliding;
    // The placer is told at every call, but repainting waits for a change. The new value is stored
    // before Paint, which reads it.
    if (std::exchange(isColliding, colliding) != colliding) Paint();
}

void PlaceObjCollisionDetector::Paint() {
    const Material& look = isColliding ? objPlacer->unplaceableMat : objPlacer->placeableMat;
    for (const Ref<Model>& model : Object()->GetAllInChildren<Model>()) {
        for (int slot = 0; slot < model->SlotCount(); ++slot) model->SetMaterial(slot, look);
        model->SetTint(kWhite.WithAlpha(kGhostAlpha));
    }
}

}  // namespace pundo
