/*
 * While placing is on, every frame casts a ray from the camera, decides whether the surface it
 * meets can carry the item, and moves the ghost there or parks it far below. An item has to be set
 * before Toggle can build a ghost. Placing copies the ghost's pose to the held object, or to a
 * newly spawned one, and then builds the next ghost. Quarter turns, continuous turning, facing the
 * placer and fixed grid spots all write the same angle, objectSnapCurrentRotaion, so the last
 * writer before the ghost is aligned wins.
 */
#include "game/items/placement/ObjectPlacer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/items/building_kit/ObjectRemover.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/placement/Ghost.h"
#include "game/items/placement/ObjectPlacerSurfaceGrid.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {
namespace {

constexpr std::string_view kGroundTag = "PlaceableGround";
constexpr std::string_view kWallTag = "PlaceableWall";
constexpr std::string_view kCeilingTag = "PlaceableCeiling";
constexpr std::string_view kTableTag = "PlaceableTableGround";

// For a unit normal, 0.9 allows a floor to tilt about 26 degrees from level, and 0.25 lets a wall
// lean about 14 degrees from upright.
constexpr float kLevelNormal = 0.9f;     // the least upward part of a floor's normal
constexpr float kUprightNormal = 0.25f;  // the most of a wall's
const Vec3 kOutOfSight{0, -100, 0};

float CellCentre(float coordinate, float cellSize) {
    return std::floor(coordinate / cellSize) * cellSize + cellSize / 2;
}

}  // namespace

Ray AimRay(const Camera& camera, bool screenCenter) {
    if (screenCenter) return {camera.Position(), camera.Object()->Forward()};
    return camera.ScreenRay(World<Input>().PointerPosition());
}

void ObjectPlacer::Describe(Type<ObjectPlacer>& type) {
    using Self = ObjectPlacer;
    type.Field("cam", &Self::cam);
    type.Field("placeableLayer", &Self::placeableLayer);
    type.Field("raycastLayers", &Self::raycastLayers);
    type.Field("maxPlaceDistance", &Self::maxPlaceDistance);
    type.Field("placeInScreenCenter", &Self::placeInScreenCenter);
    type.Field("pickableSnapGridSize", &Self::pickableSnapGridSize);
    type.Field("snapGridMode", &Self::snapGridMode);
    type.Field("faceMeOnPickupUntilManualRotate", &Self::faceMeOnPickupUntilManualRotate);
    type.Field("faceMeOnlyOnPickup", &Self::faceMeOnlyOnPickup);
    type.Field("faceMe", &Self::faceMe);
    type.Field("resetRotationAfterPlace", &Self::resetRotationAfterPlace);
    type.Field("useContinuousRotation", &Self::useContinuousRotation);
    type.Field("continuousRotationSpeed", &Self::continuousRotationSpeed);
    type.Field("toggleKey", &Self::toggleKey);
    type.Field("placeableMat", &Self::placeableMat);
    type.Field("unplaceableMat", &Self::unplaceableMat);
}

// Without a player this gives the same two layers that placeableLayer starts with, so change both
// lists together.
LayerMask ObjectPlacer::SupportLayers() {
    if (const auto player = PlayerScript::Existing()) return player->pickupScript->objPlacerScript->placeableLayer;
    return LayerMask::Of({"Default", "Pickable"});
}

void ObjectPlacer::OnFirstFrame() {
    if (!cam) cam = Camera::Main();
    if (!cam) Log::Error("Missing cam, please assign it!");
    // FollowAim would overwrite the angle each frame and undo continuous turning, so faceMe gives
    // way.
    if (faceMe && useContinuousRotation) {
        Log::Error("Settings conflict, faceMe mode can't be enabled in continuous rotation");
        faceMe = false;
    }
}

void ObjectPlacer::OnFrame() {
    if (canPlace && ghostObjInstance) FollowAim();
}

void ObjectPlacer::OnDestroy() {
    if (ghostObjInstance) Destroy(ghostObjInstance);
}

void ObjectPlacer::SetObjectToPlace(Ref<BuildItem> item, Ref<SceneObject> obj) {
    if (!item || !item->isValid()) return Log::Error("Invalid item!");
    objectToPlace = item;
    heldObj = obj;
}

void ObjectPlacer::SetObjectToPlaceAndCreateGhost(Ref<BuildItem> item) {
    // Checked here as well because SetObjectToPlace doesn't report a refusal, and a ghost of the
    // earlier item would be built.
    if (!item || !item->isValid()) return Log::Error("invalid Item!");
    SetObjectToPlace(item, {});
    CreateGhostObject();
}

void ObjectPlacer::Toggle(bool val) {
    canPlace = val;
    if (!val) return DestroyGhostObject();
    CreateGhostObject();
    if (const auto remover = Get<ObjectRemover>()) remover->Activate(false);
}

// Both values leave placing off and the ghost gone; after enabling, Toggle must still be called to
// start.
void ObjectPlacer::Enable(bool val) {
    isActive = val;
    Toggle(false);
}

void ObjectPlacer::SetRotaionMode(RotationMode mode) {
    useContinuousRotation = mode == RotationMode::continuous;
    faceMe = mode == RotationMode::facePlacer;
}

void ObjectPlacer::CreateGhostObject() {
    DestroyGhostObject();
    if (!objectToPlace) return Log::Error("No item to instantiate! Aborting ghost creation.");
    ghostObjInstance = CreateGhost(*objectToPlace, *this);
    // The last ghost may have left this set, which would block placing the new one.
    isGhostColliding = false;
    if (resetRotationAfterPlace) objectSnapCurrentRotaion = 0;
    OnGhostObjectCreation.Raise();
    FacePlacerAtFirst();
    // Gives the new ghost its place at once, even when canPlace is off and OnFrame would not move
    // it.
    FollowAim();
}

void ObjectPlacer::DestroyGhostObject() {
    isOnSurface = false;
    if (!ghostObjInstance) return;
    ghostObjInstance->SetActive(false);
    // The reference is emptied before the event is raised, so listeners find no ghost.
    Destroy(std::exchange(ghostObjInstance, {}));
    OnGhostObjectDestroy.Raise();
}

float ObjectPlacer::FacingAngle() const {
    return Object()->Euler().y - 90;
}

void ObjectPlacer::FacePlacerAtFirst() {
    const bool onWall = objectToPlace->isWallObject;
    // This runs for each new ghost, including the one built after a placement, so a manual turn
    // ends the facing for one ghost only.
    if (faceMeOnPickupUntilManualRotate) faceMe = !onWall;
    if (!faceMeOnlyOnPickup && !faceMeOnPickupUntilManualRotate) return;
    // On a wall the angle is a roll, so the yaw left by the last item would hang this one crooked.
    objectSnapCurrentRotaion = onWall ? 0 : FacingAngle();
}

void ObjectPlacer::FollowAim() {
    MoveGhostObject();
    // The next alignment uses this angle, unless a grid spot forces its own first. A ceiling item
    // hangs upside down, which reverses turns about its own up axis, hence the minus sign.
    if (faceMe) objectSnapCurrentRotaion = objectToPlace->isCeilingObject ? -FacingAngle() : FacingAngle();
}

void ObjectPlacer::MoveGhostObject() {
    if (!cam) cam = Camera::Main();
    // By default the ray meets more layers than can carry an item, so a door stops the aim instead
    // of letting it reach the floor behind.
    const RayHit hit =
        Physics::Raycast(AimRay(*cam, placeInScreenCenter), maxPlaceDistance, raycastLayers, Triggers::Ignore);
    isOnSurface = hit && CanCarry(hit);
    // SnapToSurface may change the angle, so it has to run before the ghost is aligned.
    ghostObjInstance->SetPosition(isOnSurface ? SnapToSurface(hit) : kOutOfSight);
    if (isOnSurface) AlignGhostToSurface(hit.normal);
}

// Layer, tilt and tag must all fit. Wall is tested before ceiling, and an item that is neither
// needs a floor. A table can serve all three kinds, but the tilt still counts: a wall item fits
// its side, not its top.
bool ObjectPlacer::CanCarry(const RayHit& hit) const {
    if (!placeableLayer.Has(hit.object->Layer())) return false;
    const BuildItem& item = *objectToPlace;
    const std::string& tag = hit.object->Tag();
    const bool onTable = tag == kTableTag && !item.notPlaceableOnTable;
    if (item.isWallObject) return std::abs(hit.normal.y) <= kUprightNormal && (tag == kWallTag || onTable);
    if (item.isCeilingObject) return hit.normal.y <= -kLevelNormal && (tag == kCeilingTag || onTable);
    return hit.normal.y >= kLevelNormal && (tag == kGroundTag || onTable);
}

Vec3 ObjectPlacer::SnapToSurface(const RayHit& hit) {
    const auto surfaceGrid = hit.object->Get<ObjectPlacerSurfaceGrid>();
    // Fixed spots take precedence over the snap grid; a surface grid without spots falls through
    // to the rules below.
    if (const Ref<SceneObject> spot = surfaceGrid ? surfaceGrid->NearestSpot(hit.point) : nullptr) {
        if (surfaceGrid->forceRotationSameAsGridPos) objectSnapCurrentRotaion = spot->Euler().y;
        return spot->Position();
    }
    if (!snapGridMode || objectToPlace->isWallObject || hit.object->Tag() == kTableTag) return hit.point;
    return {CellCentre(hit.point.x, pickableSnapGridSize), hit.point.y, CellCentre(hit.point.z, pickableSnapGridSize)};
}

void ObjectPlacer::AlignGhostToSurface(Vec3 normal) {
    // The right-hand turn acts in the item's own axes, so the angle never disturbs the fit to the
    // surface: it is a roll about the wall's normal, or a spin about the floor's or ceiling's.
    ghostObjInstance->SetRotation(objectToPlace->isWallObject
                                      ? LookRotation(normal) * AngleAxis(objectSnapCurrentRotaion, kForward)
                                      : FromToRotation(kUp, normal) * AngleAxis(objectSnapCurrentRotaion, kUp));
}

void ObjectPlacer::SnapRotate() {
    if (faceMeOnPickupUntilManualRotate) faceMe = false;
    // Goes to the next multiple of 90 instead of adding 90: 100 becomes 180, 180 becomes 270, and
    // -60 wraps to 300 and then becomes 0.
    const float quarter = std::floor(Repeat(objectSnapCurrentRotaion, 360) / 90);
    objectSnapCurrentRotaion = Repeat((quarter + 1) * 90, 360);
}

void ObjectPlacer::TryAddRotation(bool isPositive) {
    const bool upsideDown = objectToPlace && objectToPlace->isCeilingObject;
    // At 7 degrees a second, a frame of 0.02 seconds adds 0.14 degrees. The sign flips for ceiling
    // items so that the same input turns them the same way in the world.
    objectSnapCurrentRotaion += continuousRotationSpeed * Time::Delta() * (isPositive != upsideDown ? 1.0f : -1.0f);
    if (faceMeOnPickupUntilManualRotate) faceMe = false;
}

void ObjectPlacer::PlaceGhostObject() {
    if (isGhostColliding || !isOnSurface || !ghostObjInstance) return;
    // The pose is read from the ghost, so this must come before the ghost is destroyed.
    const Ref<SceneObject> placed = MoveItemToGhost();
    DestroyGhostObject();
    OnGhostObjectPlace.Raise();
    CreateGhostObject();

    const auto hands = Get<PickupPlaceScript>();
    // The hands finish the placing of an object they held; for a spawned item the same kinematic
    // setting and the completion are applied below.
    if (hands && placed == heldObj) return hands->PlaceObject(placed, objectToPlace->IsKinematicOnPlace());
    if (const auto body = placed->Get<RigidBody>()) body->SetKinematic(objectToPlace->IsKinematicOnPlace());
    if (const auto pickable = placed->Get<PickablesScript>()) pickable->CompletePlacement();
}

Ref<SceneObject> ObjectPlacer::MoveItemToGhost() {
    const auto pivot = ghostObjInstance->Get<PivotHelper>();
    // A pivot parent's origin is shifted from the item's, so the pose has to come from the real
    // ghost under it.
    const Ref<SceneObject> ghost = pivot ? pivot->RealGhost() : ghostObjInstance;
    if (!heldObj) return PlacedObjectStorage::Spawn(*objectToPlace, ghost->Position(), ghost->Rotation());
    heldObj->SetParent(PlacedObjectStorage::ObjectParent());
    heldObj->SetPose(ghost->Position(), ghost->Rotation());
    // A local scale depends on the parent, so it is set after the object has its new one.
    heldObj->SetLocalScale(ghost->LocalScale());
    return heldObj;
}

}  // namespace pundo
