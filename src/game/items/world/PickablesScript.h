#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class BuildItem;
class NavObstacle;
class ObjectShake;
class Outline;
class PickupListener;
struct RayHit;

// A world object that the player can pick up, carry, place and throw. It ties the object to its item definition, and
// tells the object's other components what happens to it.
class PickablesScript : public Component {
public:
    static constexpr float kNever = -1;  // a delay that never runs out

    static void Describe(Type<PickablesScript>& type);
    // Empty for no object, and for one that is not pickable.
    static Ref<BuildItem> ItemOf(Ref<SceneObject> object);
    // The object's pickable if it lies or stands in the world: not held, not on display, not already used up.
    static Ref<PickablesScript> FreeOn(const SceneObject& object);

    bool IsPlaced() const { return isPlaced; }
    void SetIsPlaced(bool placed);
    bool IsHeld() const;

    // Into the hand: first this, and then PrepareForHand.
    virtual void OnItemPickedUp();
    // Records the layers, moves the object to the held layer and stills its body.
    void PrepareForHand(bool setLayerToDefault = false);
    // Out of the hand: puts the recorded layers back after the next physics step.
    void RestoreLayersSoon();
    // All that follows being put down, once the object has its pose.
    void CompletePlacement();
    void Thrown();
    // All that follows being restored from a save, placed or loose as its flag says.
    void CompleteRestore();

    void Hovered();
    void Unhovered();
    void SetOutline(bool active);
    void SetShake(bool active);
    void SetNavObstacle(bool isActive);
    // Changes the layer of the object alone, not of its children.
    void SetPickable(bool state);
    // The effect of being thrown away. Destroying the object is left to the caller.
    void SpawnDestroyParticle(bool onGround, bool callOnDestroyedEvent);

    void GetInitialYHeight();
    void DetectIsPlacedOnOtherPickable();
    void SetDayNightActivator();
    // What it stood on is gone: a few frames later it moves down onto whatever is there.
    void ObjBelowPickedUp();

    Ref<BuildItem> itemToPlace;
    Vec3 positionOnCam;
    Vec3 rotationOnCam;        // degrees
    Vec3 globalScaleOnCam{1};  // only on the hand model
    bool isHeldOnHandModel = false;
    int handIdleAnimType = 0;  // index of the hands' idle animation
    bool canBeInspected = false;
    bool showPriceOnInspect = false;
    bool cantBeStolen = false;
    float destroyOnThrowDelay = kNever;  // seconds
    float initialYHeight = 0;            // metres of its origin above what it stands on

    Event<> onItemPickedUp, OnPlaced, OnThrown;
    Event<> OnLoadedAsPlacedItem, OnLoadedAsThrownItem, OnLoadedAsHandItem;
    Event<> OnLayerRestored;
    Event<> OnDestroyed;  // as trash
    Event<> OnHovered, OnUnhovered;
    Event<> onThrowDestroy;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    struct RecordedLayer {
        Ref<SceneObject> object;
        int layer;  // a scene layer
    };

    void SetListLayers();
    Routine RestoreLayers();
    void SettleInPlace();
    void DestroyAfterThrow();
    Routine DropOntoSupport();
    RayHit FindSupport(float fromHeight) const;

    Ref<SceneObject> trashedEffect;  // a template
    std::vector<Ref<SceneObject>> deactivateWhenPlacedOnPickable;
    // These three are the object's own unless set.
    Ref<NavObstacle> navObstacle;
    Ref<Outline> outline;
    Ref<ObjectShake> shakeScript;

    Ref<PickupListener> pickupListener;
    bool isPlaced = false;
    std::vector<RecordedLayer> objLayersDict;
    RoutineHandle layerRestore;
    Tween throwTimer;
};

}  // namespace pundo
