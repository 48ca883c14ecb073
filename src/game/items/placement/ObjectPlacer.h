#pragma once

#include "engine/core/Event.h"
#include "engine/input/Control.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

class BuildItem;
class Camera;
struct RayHit;

// Build mode: a ghost of the held item follows the aim over floors, tables, walls or ceilings, and placing moves the
// real item to where the ghost is. It lives on the player, beside the hands that drive it.
class ObjectPlacer : public Component {
public:
    enum class PlaceMode { mousePos, screenCenter };
    enum class RotationMode { snap, facePlacer, continuous };

    static void Describe(Type<ObjectPlacer>& type);
    // The layers that the player's placer puts items on.
    static LayerMask SupportLayers();

    // An invalid item is logged, and the earlier one kept.
    void SetObjectToPlace(Ref<BuildItem> item, Ref<SceneObject> obj);
    // Without a held object, placing makes a new one.
    void SetObjectToPlaceAndCreateGhost(Ref<BuildItem> item);
    void Toggle(bool val);
    void Toggle() { Toggle(!canPlace); }
    void Enable(bool val);
    // Refused silently while the ghost overlaps something or has no surface.
    void PlaceGhostObject();
    // To the next quarter turn.
    void SnapRotate();
    // One frame's worth of turning.
    void TryAddRotation(bool isPositive);
    void SetPlaceMode(PlaceMode mode) { placeInScreenCenter = mode == PlaceMode::screenCenter; }
    void SetRotaionMode(RotationMode mode);
    Ref<SceneObject> Ghost() const { return ghostObjInstance; }

    LayerMask placeableLayer = LayerMask::Of({"Default", "Pickable"});
    Material placeableMat;
    Material unplaceableMat;
    Key toggleKey = Key::E;  // for the building kit's menu
    bool snapGridMode = false;
    bool isActive = true;
    bool canPlace = false;  // placing is on
    bool isGhostColliding = false;
    bool isOnSurface = false;
    float objectSnapCurrentRotaion = 0;  // degrees about the surface's normal
    Event<> OnGhostObjectCreation, OnGhostObjectDestroy, OnGhostObjectPlace;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void CreateGhostObject();
    void DestroyGhostObject();
    void FacePlacerAtFirst();
    void FollowAim();
    void MoveGhostObject();
    bool CanCarry(const RayHit& hit) const;
    Vec3 SnapToSurface(const RayHit& hit);
    void AlignGhostToSurface(Vec3 normal);
    float FacingAngle() const;
    Ref<SceneObject> MoveItemToGhost();

    Ref<Camera> cam;  // the main camera unless set
    LayerMask raycastLayers = LayerMask::Of({"Default", "Pickable", "Door", "Interactable"});
    float maxPlaceDistance = 10;  // metres
    bool placeInScreenCenter = true;
    float pickableSnapGridSize = 0.5f;  // metres
    bool faceMeOnPickupUntilManualRotate = false;
    bool faceMeOnlyOnPickup = false;
    bool faceMe = false;  // every frame
    bool resetRotationAfterPlace = false;
    bool useContinuousRotation = false;
    float continuousRotationSpeed = 7;  // degrees a second

    Ref<BuildItem> objectToPlace;
    Ref<SceneObject> heldObj;
    Ref<SceneObject> ghostObjInstance;  // the ghost, or its pivot parent
};

// The ray along a camera's axis, or through the pointer.
Ray AimRay(const Camera& camera, bool screenCenter);

}  // namespace pundo
