#pragma once

#include "game/framework/Singleton.h"
#include "game/items/ItemSaveData.h"

namespace pundo {

class BuildItem;
class GenericAreaBoundaryScript;
class PickablesScript;

// Marks a pickable that the scene itself puts under the store. From the first visit on it lives in the save. It stands
// still from the start, as the store's hand-over leaves it, so that the frames before that, however slow, cannot
// shake it from where it was made to stand, such as a painting from its wall.
class PickableObjInSceneScript : public Component {
public:
    static void Describe(Type<PickableObjInSceneScript>& type);

    std::string objId;  // unique across all scenes

private:
    void OnCreate() override;
};

// The parent of every item that lies or stands in a scene. It saves exactly its direct children, and restores them a
// few at a time. It must stand at the origin, unturned.
class PlacedObjectStorage : public SceneInstance<PlacedObjectStorage> {
public:
    using Records = std::vector<ItemGroundedWithPropertiesSaveData>;

    static constexpr int INSTANTIATE_BURST_COUNT = 5;          // objects made each frame
    static constexpr int DELAY_BETWEEN_INSTANTIATE_BURST = 3;  // frames

    static void Describe(Type<PlacedObjectStorage>& type);
    // Calls back once the scene's items are restored; at once if they already are.
    static void WaitUntilInitialize(Callback<> callback);
    // Where an item that enters the world belongs. Empty, for the scene's top, when there is no store.
    static Ref<SceneObject> ObjectParent();
    // A new, loose item in the world, saved with the scene.
    static Ref<SceneObject> Spawn(const BuildItem& item, Vec3 position, Quat rotation = kNoRotation);

    bool IsFinishLoading() const { return isFinishLoading; }
    bool ShowPopupErrorLoad() const { return showPopupErrorLoad; }
    // Leaving a scene loses nothing, so there is nothing to warn of.
    bool ShouldShowPopUpWarning() const { return false; }
    const std::string& SceneName() const;
    bool IsInSaveArea(Vec3 position) const;
    // The direct children that are items, switched-off ones included, but not those about to be destroyed.
    std::vector<Ref<PickablesScript>> GroundItems() const;
    // None while the restore is running, and in a scene that keeps no items: the stored list then stays as it is.
    std::optional<Records> SaveListGroundedItem() const;

    void EndShiftClearItems(const std::vector<Ref<BuildItem>>& items);
    void ResetAllUnplacedPickablesToDeliveryBox();
    void DestroyAllPickableInAreaKecil();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine CallWhenFinished(Callback<> callback);
    void LoadListGroundedItem(Records records);
    void HandOverSceneItems();
    void Restore(const ItemGroundedWithPropertiesSaveData& record);
    void ApplyState(SceneObject& object, const ItemGroundedWithPropertiesSaveData& record);
    void ForgetStoredRecord(const ItemGroundedWithPropertiesSaveData& record);
    void FinishLoading();
    void LetCarvingGo();

    bool saveGroundObjInThisScene = true;
    std::vector<Ref<GenericAreaBoundaryScript>> areasToSavePlacedObject;  // only active ones count
    Ref<GenericAreaBoundaryScript> tempatKecilArea;                       // the first, small stall

    bool isStartLoading = false;
    bool isFinishLoading = false;
    bool showPopupErrorLoad = false;
    bool holdsCarving = false;  // while restoring: the items are carved out of the walkable surface at the end
    Records listItemSaves;
    int idx = 0;               // of the next record to restore
    int spawnCounter = 0;      // frames until the next burst
    float tempTimer = 0;       // seconds spent restoring
    int tempFrameCounter = 0;  // frames spent restoring
};

}  // namespace pundo
