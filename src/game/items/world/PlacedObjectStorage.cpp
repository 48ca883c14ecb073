/*
 * Restores a scene's saved items a few at a time, and turns the items in the scene back into
 * records when the game is saved. OnFirstFrame waits for the GameManager and passes the stored
 * list to LoadListGroundedItem, which first deals with the items the scene itself holds. OnFrame
 * then feeds the records to Restore in bursts, and FinishLoading completes all items together. The
 * flag isFinishLoading holds back saving, the WaitUntilInitialize callbacks and the loading screen
 * until then.
 */
#include "game/items/world/PlacedObjectStorage.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/framework/GameManager.h"
#include "game/framework/diagnostics/Velmo.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/framework/utility/GenericAreaBoundaryScript.h"
#include "game/items/DataManager.h"
#include "game/items/ItemSaveData.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/world/PickablesScript.h"
#include "game/progression/level/RatingManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {
namespace {

// What has fallen this far is gone.
constexpr float kLostBelow = -1000000;

// RecordOf reads itemToPlace without a check, so this must be asked first.
bool IsWorthSaving(const PickablesScript& pickable) {
    return pickable.itemToPlace && !pickable.itemToPlace->dontSaveObject && pickable.Position().y >= kLostBelow;
}

// The pose is relative to the store, and Restore turns it back into a world pose. Scale is not
// recorded, so a restored item has that of its prefab.
ItemGroundedWithPropertiesSaveData RecordOf(const PickablesScript& pickable) {
    const Ref<SceneObject> object = pickable.Object();
    return {pickable.itemToPlace->itemID, object->LocalPosition(), object->LocalEuler(),
            ItemPropertiesUtility::Read(object), pickable.IsPlaced()};
}

void StillBody(SceneObject& object) {
    if (const auto body = object.Get<RigidBody>()) body->SetKinematic(true);
}

// Sends an item back to the player by a delivery that is due at once.
void OrderDeliveryCrate(Ref<BuildItem> item, const std::string& properties) {
    // With a delivery system in the scene the crate appears now; otherwise an order goes into the
    // saved deliveries.
    if (const auto deliveries = DeliverySystem::Existing()) return deliveries->SpawnDeliveryCrate(item, properties);
    DeliveryOrderData& order =
        OfflineDataManager::Instance()->Part<DeliveriesSaved>().deliveryOrderDataList.emplace_back();
    // Only the item and its properties are filled in; the rest of the order keeps its defaults.
    order.itemID = item->itemID;
    order.itemProperties = properties;
}

}  // namespace

// Two objects with the same objId would clash: the first is registered, and the second, found on
// the list, is destroyed in the same pass of HandOverSceneItems.
void PickableObjInSceneScript::Describe(Type<PickableObjInSceneScript>& type) {
    type.Field("objId", &PickableObjInSceneScript::objId).Required();
}

void PickableObjInSceneScript::OnCreate() {
    if (Object()->Get<PickablesScript>()) StillBody(*Object());
}

void PlacedObjectStorage::Describe(Type<PlacedObjectStorage>& type) {
    using Self = PlacedObjectStorage;
    type.Field("saveGroundObjInThisScene", &Self::saveGroundObjInThisScene);
    type.Field("areasToSavePlacedObject", &Self::areasToSavePlacedObject);
    type.Field("tempatKecilArea", &Self::tempatKecilArea);
    type.Operation("ResetAllUnplacedPickablesToDeliveryBox", &Self::ResetAllUnplacedPickablesToDeliveryBox);
    type.Operation("DestroyAllPickableInAreaKecil", &Self::DestroyAllPickableInAreaKecil);
}

void PlacedObjectStorage::WaitUntilInitialize(Callback<> callback) {
    const auto store = Instance();
    store->StartRoutine(store->CallWhenFinished(std::move(callback)));
}

// The callback is taken by value, so the routine owns it while it waits; a reference could outlive
// what it refers to.
Routine PlacedObjectStorage::CallWhenFinished(Callback<> callback) {
    co_await Until([&] { return isFinishLoading; });
    callback();
}

Ref<SceneObject> PlacedObjectStorage::ObjectParent() {
    const auto store = Existing();
    return store ? store->Object() : nullptr;
}

// The parent matters: GroundItems looks at direct children only, so an item made elsewhere is not
// saved.
Ref<SceneObject> PlacedObjectStorage::Spawn(const BuildItem& item, Vec3 position, Quat rotation) {
    return Instantiate(item.Prefab(), position, rotation, ObjectParent());
}

// Also the key of the stored list, so a scene that is renamed no longer finds its records.
const std::string& PlacedObjectStorage::SceneName() const {
    return Object()->GetScene().name;
}

// The list is a copy, so callers may destroy items while they walk through it.
std::vector<Ref<PickablesScript>> PlacedObjectStorage::GroundItems() const {
    std::vector<Ref<PickablesScript>> items;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const auto pickable = child->Get<PickablesScript>();
        if (pickable && !child->IsDoomed()) items.push_back(pickable);
    }
    return items;
}

void PlacedObjectStorage::OnFirstFrame() {
    if (!saveGroundObjInThisScene) {
        // Nothing will be restored, so those who wait must not be held up. Saving is still
        // refused, by saveGroundObjInThisScene.
        isFinishLoading = true;
        return;
    }
    GameManager::WaitUntilInitialize({this, [this] {
                                          const auto save = OfflineDataManager::Instance();
                                          LoadListGroundedItem(
                                              save->Part<ItemsSaved>().GetListItemGroundThisScene(SceneName()));
                                      }});
}

void PlacedObjectStorage::LoadListGroundedItem(Records records) {
    listItemSaves = std::move(records);
    // The items come a few to a frame; the walkable surface under them is baked once, when the last has come.
    if (!listItemSaves.empty() && !std::exchange(holdsCarving, true)) Navigation::HoldCarving();
    HandOverSceneItems();
    idx = 0;
    // OnFrame lets three frames pass and acts on the fourth. Twelve records come as 5, 5 and 2 on
    // frames 4, 8 and 12, and frame 13 finishes. An empty list finishes on the first frame.
    spawnCounter = DELAY_BETWEEN_INSTANTIATE_BURST;
    isStartLoading = true;
}

// Each goes into the stored list at once, since a save made before the restore ends would otherwise note it as handed
// over without keeping it.
void PlacedObjectStorage::HandOverSceneItems() {
    const auto save = OfflineDataManager::Instance();
    // A copy: the scene's items are added to what is stored but not to listItemSaves, or Restore
    // would make each of them a second time.
    Records stored = listItemSaves;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const auto mark = child->Get<PickableObjInSceneScript>();
        const auto pickable = child->Get<PickablesScript>();
        if (!mark) continue;
        // A registered item was handed over on an earlier visit and now lives in the records, or
        // was used up since. The scene's own copy would be a duplicate.
        if (Contains(save->itemsInSceneRegisteredList, mark->objId)) {
            child->SetActive(false);
            Destroy(child);
        } else if (pickable) {
            pickable->SetIsPlaced(true);
            pickable->OnLoadedAsPlacedItem.Raise();
            StillBody(*child);
            save->itemsInSceneRegisteredList.push_back(mark->objId);
            if (IsWorthSaving(*pickable)) stored.push_back(RecordOf(*pickable));
        }
    }
    save->Part<ItemsSaved>().SaveListItemGround(SceneName(), std::move(stored));
}

void PlacedObjectStorage::OnFrame() {
    if (!isStartLoading || isFinishLoading) return;
    if (idx >= Count(listItemSaves)) return FinishLoading();
    ++tempFrameCounter;
    tempTimer += Time::Delta();
    if (spawnCounter-- > 0) return;
    spawnCounter = DELAY_BETWEEN_INSTANTIATE_BURST;
    const int burstEnd = std::min(idx + INSTANTIATE_BURST_COUNT, Count(listItemSaves));
    while (idx < burstEnd) Restore(listItemSaves.at(idx++));
}

void PlacedObjectStorage::OnDisable() {
    // If the scene is left in the middle of a restore, FinishLoading never runs, and the hold on
    // carving would remain.
    LetCarvingGo();
}

void PlacedObjectStorage::LetCarvingGo() {
    if (std::exchange(holdsCarving, false)) Navigation::ReleaseCarving();
}

void PlacedObjectStorage::Restore(const ItemGroundedWithPropertiesSaveData& record) {
    const Ref<BuildItem> item = DataManager::Instance()->GetBuildItemData(record.ItemID);
    // A skipped record makes no object, so the first save after the restore no longer holds it.
    if (!item || !item->Prefab() || record.LocalPosition.y < kLostBelow) return;
    // No areas at all means no limit. The test for that must come first, since IsInSaveArea is
    // false for an empty list. It is given a local position here and world positions elsewhere,
    // which agree only while the store stands unturned at the origin.
    if (!areasToSavePlacedObject.empty() && !IsInSaveArea(record.LocalPosition)) {
        ForgetStoredRecord(record);
        return OrderDeliveryCrate(item, record.ItemPropeties);
    }
    const Ref<SceneObject> object = Spawn(*item, Object()->PointToWorld(record.LocalPosition),
                                          Object()->Rotation() * FromEuler(record.LocalEulerAngle));
    ApplyState(*object, record);
    if (const auto popularity = RatingManager::Existing(); popularity && item->ratingIncrease > 0) {
        // Booked under the new object's handle, which PickablesScript::OnItemPickedUp uses to take
        // the increase back.
        popularity->AddXPIncrease(item->itemID, object.GetHandle(), item->ratingIncrease);
    }
    // Loose items keep their physics and may still fall or roll.
    if (record.isPlaced) StillBody(*object);
}

// An item that cannot take its state is kept out of sight rather than thrown away.
void PlacedObjectStorage::ApplyState(SceneObject& object, const ItemGroundedWithPropertiesSaveData& record) {
    // CompleteRestore later relies on this flag, so it is set even if the properties then fail.
    if (const auto pickable = object.Get<PickablesScript>()) pickable->SetIsPlaced(record.isPlaced);
    try {
        // Caught for each item, so that one bad record does not stop the rest. The hidden object
        // stays a child of the store and is therefore still counted by GroundItems.
        ItemPropertiesUtility::Write(object, record.ItemPropeties);
    } catch (const std::exception& error) {
        Log::Error("ERROR SET PROP LOAD PICKABLE {} {}", record.ItemID, error.what());
        object.SetActive(false);
        showPopupErrorLoad = true;
    }
}

// Otherwise a save made before the restore ends would hold both the record and its delivery.
void PlacedObjectStorage::ForgetStoredRecord(const ItemGroundedWithPropertiesSaveData& record) {
    const auto save = OfflineDataManager::Instance();
    Records stored = save->Part<ItemsSaved>().GetListItemGroundThisScene(SceneName());
    // Removes one match only. Of two equal records, each is removed by its own call of Restore.
    // The running list, listItemSaves, is left alone because idx counts through it.
    RemoveFirst(stored, record);
    save->Part<ItemsSaved>().SaveListItemGround(SceneName(), std::move(stored));
}

void PlacedObjectStorage::FinishLoading() {
    isFinishLoading = true;
    listItemSaves.clear();
    // SetIsPlaced has already switched on the obstacles of the placed items, so one release covers
    // them all.
    LetCarvingGo();
    // A separate pass, because an item may be restored before the thing it stands on: a cup at
    // record 0 and its table at record 7 come in different bursts. Only now can the rays in
    // CompleteRestore find every support.
    for (const auto& pickable : Object()->GetAllInChildren<PickablesScript>(Search::WithInactive)) {
        pickable->CompleteRestore();
    }
    // Shown once, however many items failed.
    if (showPopupErrorLoad) {
        UIUtilityManager::Instance()->ShowPopUpWindow(PopUpWindowTypeEnum::Notice,
                                                      {{.contentStringID = "popup-error-load-item"}}, {}, true);
    }
    Velmo::Log(fmt::format("DONE LOAD GROUND ITEMS : {} FRAMES {} S", tempFrameCounter, FormatNumber(tempTimer)), true);
}

bool PlacedObjectStorage::IsInSaveArea(Vec3 position) const {
    return std::ranges::any_of(areasToSavePlacedObject, [&](const Ref<GenericAreaBoundaryScript>& area) {
        return area && area->Object()->IsActive() && area->IsWithinBoundary(position);
    });
}

// None and an empty list differ: an empty list overwrites what is stored, none leaves it alone.
// Halfway through a restore only some items exist, and saving those would lose the rest.
std::optional<PlacedObjectStorage::Records> PlacedObjectStorage::SaveListGroundedItem() const {
    if (!saveGroundObjInThisScene || !isFinishLoading) return std::nullopt;
    Records records;
    for (const Ref<PickablesScript>& pickable : GroundItems()) {
        if (IsWorthSaving(*pickable)) records.push_back(RecordOf(*pickable));
    }
    return records;
}

// Clears placed items as well as loose ones, and sends nothing back by delivery.
void PlacedObjectStorage::EndShiftClearItems(const std::vector<Ref<BuildItem>>& items) {
    for (const Ref<PickablesScript>& pickable : GroundItems()) {
        if (Contains(items, pickable->itemToPlace)) Destroy(pickable->Object());
    }
}

void PlacedObjectStorage::ResetAllUnplacedPickablesToDeliveryBox() {
    for (const Ref<PickablesScript>& pickable : GroundItems()) {
        if (pickable->IsPlaced() || IsInSaveArea(pickable->Position())) continue;
        // The properties are read from the living object, so this must come before Destroy.
        OrderDeliveryCrate(pickable->itemToPlace, ItemPropertiesUtility::Read(pickable->Object()));
        Destroy(pickable->Object());
    }
}

// Placed items go too, without a delivery. Needs tempatKecilArea to be set.
void PlacedObjectStorage::DestroyAllPickableInAreaKecil() {
    for (const Ref<PickablesScript>& pickable : GroundItems()) {
        if (tempatKecilArea->IsWithinBoundary(pickable->Position())) Destroy(pickable->Object());
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "ground-items",
    .gather =
        [](OfflineDataManager& save) {
            // Without a store, or while it gives no list, the records already in the save stay
            // untouched.
            if (auto store = PlacedObjectStorage::Existing()) {
                if (auto items = store->SaveListGroundedItem())
                    save.Part<ItemsSaved>().SaveListItemGround(store->SceneName(), std::move(*items));
            }
        },
});

// The loading screen stays until the placed things are back (framework/scenes/SceneLoadManager.h).
[[maybe_unused]] const bool answers = SceneLoadManager::Answer({
    .placedObjectsLoaded =
        [] { return !PlacedObjectStorage::HasInstance() || PlacedObjectStorage::Existing()->IsFinishLoading(); },
});

}  // namespace

}  // namespace pundo
