/*
 * Loads, previews, equips and saves the cosmetics of the building's parts. LoadData merges the
 * saved and default unlocks into each part's container and puts up the saved model. From then on
 * the worn item and the model on show are tracked apart: a preview swaps only the model, a revert
 * rebuilds it from the worn item, and equipping changes both, then raises events and saves. All
 * model swaps go through InstantiateCosmeticItemModel. The section registered at the end copies
 * the containers' state back into the save, but only after loading has finished.
 */
#include "game/customisation/cosmetics/BuildingCosmeticSystem.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/customisation/cosmetics/SignItemData.h"
#include "game/framework/GameManager.h"
#include "game/framework/diagnostics/Velmo.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
namespace {

// LoadData dereferences the result of SavedEquipped for each part listed here, so a part added to
// this array also needs a case there.
constexpr BuildingCosmeticTypeEnum kParts[] = {BuildingCosmeticTypeEnum::GerobakPundo,
                                               BuildingCosmeticTypeEnum::AtapRumah,
                                               BuildingCosmeticTypeEnum::PlangRestorant};

// The saved ids of a part: the unlocked list and the equipped one. Null for a part that the save does not know.
std::vector<std::string>* SavedUnlocked(OfflineDataManager& save, BuildingCosmeticTypeEnum part) {
    switch (part) {
        case BuildingCosmeticTypeEnum::GerobakPundo: return &save.unlockedGerobakBuildingCosmeticList;
        case BuildingCosmeticTypeEnum::AtapRumah: return &save.unlockedAtapBuildingCosmeticList;
        case BuildingCosmeticTypeEnum::PlangRestorant: return &save.unlockedPlangBuildingCosmeticList;
    }
    return nullptr;
}

const std::string* SavedEquipped(const OfflineDataManager& save, BuildingCosmeticTypeEnum part) {
    switch (part) {
        case BuildingCosmeticTypeEnum::GerobakPundo: return &save.equippedGerobakBuildingCosmetic;
        case BuildingCosmeticTypeEnum::AtapRumah: return &save.equippedAtapBuildingCosmetic;
        case BuildingCosmeticTypeEnum::PlangRestorant: return &save.equippedPlangBuildingCosmetic;
    }
    return nullptr;
}

}  // namespace

void BuildingCosmeticItemModelHolder::Describe(Type<BuildingCosmeticItemModelHolder>& type) {
    type.Field("buildingCosmeticItemData", &BuildingCosmeticItemModelHolder::buildingCosmeticItemData);
}

void BuildingCosmeticContainer::Describe(Type<BuildingCosmeticContainer>& type) {
    using Self = BuildingCosmeticContainer;
    type.Field("buildingCosmeticType", &Self::buildingCosmeticType);
    type.Field("defaultCosmeticGOInScene", &Self::defaultCosmeticGOInScene);
    type.Field("modelParent", &Self::modelParent).Required();
    type.Field("previewRTCamera", &Self::previewRTCamera);
    type.Field("listCosmeticItem", &Self::listCosmeticItem);
    type.Field("defaultEquippedCosmeticItem", &Self::defaultEquippedCosmeticItem);
    type.Field("listDefaultUnlockedCosmeticItem", &Self::listDefaultUnlockedCosmeticItem);
}

// With clearEvent the handlers are called one last time and then all of them are dropped, whoever
// added them. The calls in this system pass false, so subscriptions last until their owner is
// removed.
void BuildingCosmeticContainer::InvokeOnCosmeticItemUnlockedEvent(Ref<SignItemData> item, bool clearEvent) {
    onCosmeticItemUnlocked.Raise(item);
    if (clearEvent) onCosmeticItemUnlocked.RemoveAll();
}

void BuildingCosmeticContainer::InvokeOnCosmeticItemEquipped(Ref<SignItemData> item,
                                                             Ref<BuildingCosmeticItemModelHolder> model,
                                                             bool clearEvent) {
    onCosmeticItemEquipped.Raise(item, model);
    if (clearEvent) onCosmeticItemEquipped.RemoveAll();
}

void BuildingCosmeticSystem::Describe(Type<BuildingCosmeticSystem>& type) {
    type.Field("listBuildingCosmeticContainer", &BuildingCosmeticSystem::listBuildingCosmeticContainer);
}

void BuildingCosmeticSystem::OnFirstFrame() {
    // A scene without a game manager has nothing to wait on, so the routine polls the save itself.
    if (GameManager::Existing()) {
        GameManager::WaitUntilInitialize({this, &BuildingCosmeticSystem::LoadData});
    } else {
        StartRoutine(WaitForSave());
    }
}

Routine BuildingCosmeticSystem::WaitForSave() {
    // The save manager may exist before its file has been read, so both conditions are checked
    // again each frame.
    while (!OfflineDataManager::Existing() || !OfflineDataManager::Existing()->hasFinishedLoadSaveFile) {
        co_await NextFrame();
    }
    LoadData();
}

// Unlocked ids are the union of the saved ones and the part's defaults, without duplicates. For
// example, saved {a, b} with defaults {b, c} gives {a, b, c}.
void BuildingCosmeticSystem::LoadData() {
    OfflineDataManager& save = *OfflineDataManager::Instance();
    for (BuildingCosmeticContainer& container : listBuildingCosmeticContainer) {
        if (const std::vector<std::string>* saved = SavedUnlocked(save, container.buildingCosmeticType)) {
            for (const std::string& id : *saved) {
                // Ids are taken over without a look in the catalogue, so an id that has no item
                // there stays in the list and goes back into the next save.
                if (!Contains(container.listUnlockedCosmeticID, id)) container.listUnlockedCosmeticID.push_back(id);
            }
        } else {
            Log::Warning("[BuildingCosmeticSystem] Load equipped cosmetic of type '{}' haven't been implemented!",
                         EnumName(container.buildingCosmeticType));
        }
        for (const Ref<SignItemData>& item : container.listDefaultUnlockedCosmeticItem) {
            if (item && !Contains(container.listUnlockedCosmeticID, item->itemID)) {
                container.listUnlockedCosmeticID.push_back(item->itemID);
            }
        }
    }
    // A scene may dress only some of the parts, as the main menu's backdrop does.
    for (const Part part : kParts) {
        // FindBy is used directly because GetContainer would log a warning for each part that the
        // scene leaves out.
        BuildingCosmeticContainer* container =
            FindBy(listBuildingCosmeticContainer, &BuildingCosmeticContainer::buildingCosmeticType, part);
        if (!container) continue;
        const Ref<SignItemData> item = GetCosmeticItem(part, *SavedEquipped(save, part));
        // No saved id, or one that the catalogue lacks, falls back to the default item. Only the
        // record is set and no model is built, so the scene's own object stays on show.
        if (!item) {
            container->currEquippedCosmetic = container->defaultEquippedCosmeticItem;
            continue;
        }
        // The item is set directly and not through EquipCosmeticItem, so that loading checks no
        // unlock, raises no equip event and triggers no save.
        container->currEquippedCosmetic = item;
        InstantiateCosmeticItemModel(part, item);
    }
    // Set last, because the save section at the end writes nothing until this is true. A save made
    // earlier would otherwise replace the stored unlocks with lists that are still being filled.
    hasLoadData = true;
}

// The pointer leads into listBuildingCosmeticContainer, so it must not be kept across a change to
// that vector's size. Null, with a warning, for a part that has no container.
BuildingCosmeticContainer* BuildingCosmeticSystem::GetContainer(Part part) {
    BuildingCosmeticContainer* container =
        FindBy(listBuildingCosmeticContainer, &BuildingCosmeticContainer::buildingCosmeticType, part);
    if (!container) {
        Log::Warning("[BuildingCosmeticSystem] Can't find BuildingCosmeticContainer with BuildingCosmeticType: '{}'",
                     EnumName(part));
    }
    return container;
}

bool BuildingCosmeticSystem::IsCosmeticUnlocked(Part part, const std::string& id) {
    const BuildingCosmeticContainer* container = GetContainer(part);
    return container && Contains(container->listUnlockedCosmeticID, id);
}

bool BuildingCosmeticSystem::IsCosmeticUnlocked(Part part, const Ref<SignItemData>& item) {
    return item && IsCosmeticUnlocked(part, item->itemID);
}

// The id is resolved through the part's catalogue, and an unknown one unlocks nothing. The
// overload that takes an item does not check the catalogue.
void BuildingCosmeticSystem::UnlockCosmetic(Part part, const std::string& id, bool writeSave) {
    if (const Ref<SignItemData> item = GetCosmeticItem(part, id)) UnlockCosmetic(part, item, writeSave);
}

void BuildingCosmeticSystem::UnlockCosmetic(Part part, const Ref<SignItemData>& item, bool writeSave) {
    BuildingCosmeticContainer* container = GetContainer(part);
    // An item that is already unlocked ends here, so it causes neither a second save nor a second
    // event.
    if (!container || !item || Contains(container->listUnlockedCosmeticID, item->itemID)) return;
    container->listUnlockedCosmeticID.push_back(item->itemID);
    if (writeSave) SaveCosmetics();
    // The list is already updated when handlers run, so they can query the unlock. The part's own
    // subscribers are called first, then those of the whole system.
    container->InvokeOnCosmeticItemUnlockedEvent(item, false);
    onCosmeticItemUnlocked.Raise(part, item);
}

// The first catalogue entry with the id wins. Empty slots in the list are skipped.
Ref<SignItemData> BuildingCosmeticSystem::GetCosmeticItem(Part part, const std::string& id) {
    BuildingCosmeticContainer* container = GetContainer(part);
    if (!container || id.empty()) return {};
    for (const Ref<SignItemData>& item : container->listCosmeticItem) {
        if (item && item->itemID == id) return item;
    }
    return {};
}

// The output is overwritten even on failure, and is then null.
bool BuildingCosmeticSystem::TryGetCosmeticItem(Part part, const std::string& id, Ref<SignItemData>& item) {
    item = GetCosmeticItem(part, id);
    return static_cast<bool>(item);
}

std::vector<Ref<SignItemData>> BuildingCosmeticSystem::GetAllCosmeticItem(Part part, bool) {
    const BuildingCosmeticContainer* container = GetContainer(part);
    return container ? container->listCosmeticItem : std::vector<Ref<SignItemData>>();
}

bool BuildingCosmeticSystem::IsCosmeticItemEquipped(Part part, const std::string& id) {
    return IsCosmeticItemEquipped(part, GetCosmeticItem(part, id));
}

// Compares with the worn item, not with the model on show, so an item that is merely previewed
// does not count as equipped.
bool BuildingCosmeticSystem::IsCosmeticItemEquipped(Part part, const Ref<SignItemData>& item) {
    const BuildingCosmeticContainer* container = GetContainer(part);
    return container && item && container->currEquippedCosmetic == item;
}

// A default item set by LoadData counts as worn too. Its id therefore enters the next save, and
// the following load finds it in the catalogue, if it is there, and builds its model.
std::string BuildingCosmeticSystem::GetEquippedCosmeticID(Part part) {
    const BuildingCosmeticContainer* container = GetContainer(part);
    return container && container->currEquippedCosmetic ? container->currEquippedCosmetic->itemID : "";
}

std::vector<std::string> BuildingCosmeticSystem::GetSaveListUnlockedCosmetics(Part part) {
    const BuildingCosmeticContainer* container = GetContainer(part);
    return container ? container->listUnlockedCosmeticID : std::vector<std::string>();
}

// Swaps the model on show and leaves currEquippedCosmetic alone, which lets previews use it as
// well. onDone runs before this returns, on every path, even when there is no model; RevertAll
// needs that for its count to complete.
void BuildingCosmeticSystem::InstantiateCosmeticItemModel(Part part, const Ref<SignItemData>& item, Done onDone) {
    BuildingCosmeticContainer* container = GetContainer(part);
    if (container && item) {
        // The prefab is fetched before anything is destroyed, so an item without a model leaves
        // the current look standing.
        if (const Ref<SceneObject> model = item->prefab()) {
            if (container->defaultCosmeticGOInScene) Destroy(container->defaultCosmeticGOInScene);
            // Cleared so that later swaps do not destroy the scene's object a second time.
            container->defaultCosmeticGOInScene = {};
            // The reference is to the holder component, so the object that carries it has to be
            // destroyed to remove the whole model.
            if (container->currBuildingCosmetic) Destroy(container->currBuildingCosmetic->Object());
            const SceneObject& anchor = *container->modelParent;
            const Ref<SceneObject> shown =
                Instantiate(model, anchor.Position(), anchor.Rotation(), container->modelParent);
            shown->SetActive(true);
            // A prefab may already carry a holder, which is then reused. The item stored in it is
            // what PreviewCosmeticItem and RevertPreviewCosmeticItem compare to tell what is on
            // show.
            const auto holder = shown->GetOrAdd<BuildingCosmeticItemModelHolder>();
            holder->buildingCosmeticItemData = item;
            container->currBuildingCosmetic = holder;
        } else {
            Velmo::LogError(fmt::format("[BuildingCosmeticSystem] No model for the cosmetic '{}'", item->itemNameID),
                            true, this);
        }
    }
    if (onDone) onDone();
}

void BuildingCosmeticSystem::EquipCosmeticItem(Part part, const Ref<SignItemData>& item, bool bypassUnlockCheck,
                                               Done onEquipDone, bool writeSave) {
    BuildingCosmeticContainer* container = GetContainer(part);
    if (!container || !item) return;
    // Refusing a locked item returns without calling onEquipDone, as does a missing part or item.
    // bypassUnlockCheck equips the item without adding it to the unlocked list.
    if (!bypassUnlockCheck && !IsCosmeticUnlocked(part, item)) {
        Log::Warning("[BuildingCosmeticSystem] Tried to equip cosmetic item '{}' that haven't been unlocked.",
                     item->Name());
        return;
    }
    // Equipping the worn item again still reports completion, but raises no event and saves
    // nothing.
    if (container->currEquippedCosmetic == item) {
        if (onEquipDone) onEquipDone();
        return;
    }
    // The worn item is recorded first, because the callback, the handlers and the save that follow
    // may all read it; the save takes its id from GetEquippedCosmeticID. The captured container
    // pointer stays good because the callback runs within this call.
    InstantiateCosmeticItemModel(part, item, [=, this] {
        container->currEquippedCosmetic = item;
        if (onEquipDone) onEquipDone();
        container->InvokeOnCosmeticItemEquipped(item, container->currBuildingCosmetic, false);
        onCosmeticItemEquipped.Raise(part, item, container->currBuildingCosmetic);
        if (writeSave) SaveCosmetics();
    });
}

void BuildingCosmeticSystem::PreviewCosmeticItem(Part part, const Ref<SignItemData>& item, Done onPreviewDone) {
    const BuildingCosmeticContainer* container = GetContainer(part);
    if (!container || !item) return;
    const Ref<BuildingCosmeticItemModelHolder> shown = container->currBuildingCosmetic;
    // Rebuilds unless the holder on show already names this item. While the scene's own object
    // shows there is no holder, so the first preview always builds a model.
    if (!shown || shown->buildingCosmeticItemData != item)
        return InstantiateCosmeticItemModel(part, item, onPreviewDone);
    if (onPreviewDone) onPreviewDone();
}

void BuildingCosmeticSystem::RevertPreviewCosmeticItem(Part part, Done onRevertDone) {
    const BuildingCosmeticContainer* container = GetContainer(part);
    if (!container) return;
    const Ref<BuildingCosmeticItemModelHolder> shown = container->currBuildingCosmetic;
    // Rebuilds only when a model is on show that differs from the worn item. With A worn and B
    // previewed, the holder names B, so A is built again; with A on show nothing changes. Without
    // a holder the scene's own object is still there and needs no revert.
    if (shown && shown->buildingCosmeticItemData != container->currEquippedCosmetic &&
        container->currEquippedCosmetic) {
        return InstantiateCosmeticItemModel(part, container->currEquippedCosmetic, onRevertDone);
    }
    if (onRevertDone) onRevertDone();
}

void BuildingCosmeticSystem::RevertAllPreviewCosmeticItem(Done onRevertDone) {
    // Only one such run is kept. A run that is stopped while still waiting never calls its own
    // onRevertDone.
    revertAllRoutine.Stop();
    revertAllRoutine = StartRoutine(RevertAll(std::move(onRevertDone)));
}

Routine BuildingCosmeticSystem::RevertAll(Done onRevertDone) {
    // The counter is shared with the callbacks, so it outlives the routine should that be stopped.
    // Each container adds one, whether or not its model had to be rebuilt, so with three
    // containers the wait ends at 3. Since the parts come from the list itself, GetContainer finds
    // each of them and no callback is lost.
    auto reverted = std::make_shared<int>(0);
    for (const BuildingCosmeticContainer& container : listBuildingCosmeticContainer) {
        RevertPreviewCosmeticItem(container.buildingCosmeticType, [reverted] { ++*reverted; });
    }
    while (*reverted < static_cast<int>(listBuildingCosmeticContainer.size())) co_await NextFrame();
    if (onRevertDone) onRevertDone();
    revertAllRoutine = {};
}

void BuildingCosmeticSystem::SetActivePreviewRTCam(Part part, bool active) {
    const BuildingCosmeticContainer* container = GetContainer(part);
    // The preview camera is optional for a part; without one the call does nothing.
    if (container && container->previewRTCamera) container->previewRTCamera->SetActive(active);
}

void BuildingCosmeticSystem::SetActiveAllPreviewRTCam(bool active) {
    for (const BuildingCosmeticContainer& container : listBuildingCosmeticContainer) {
        if (container.previewRTCamera) container.previewRTCamera->SetActive(active);
    }
}

// Requests a save of the whole game, cloud included. The cosmetics get into it through the section
// registered at the end of the file.
void BuildingCosmeticSystem::SaveCosmetics() {
    OfflineDataManager::Instance()->SaveAllData({.toCloud = true});
}

// The handler hears only this part's unlocks; the public onCosmeticItemUnlocked event covers all
// parts. If the part has no container, nothing is subscribed and GetContainer logs a warning.
void BuildingCosmeticSystem::SubscribeOnCosmeticItemUnlocked(Part part, const Callback<Ref<SignItemData>>& handler) {
    if (BuildingCosmeticContainer* container = GetContainer(part)) container->onCosmeticItemUnlocked.Add(handler);
}

void BuildingCosmeticSystem::UnsubscribeOnCosmeticItemUnlocked(Part part, Ref<Entity> owner) {
    // Removal goes by owner, so it drops every handler that the owner has on this part's event.
    if (BuildingCosmeticContainer* container = GetContainer(part)) container->onCosmeticItemUnlocked.RemoveOwner(owner);
}

void BuildingCosmeticSystem::SubscribeOnCosmeticItemEquipped(
    Part part, const Callback<Ref<SignItemData>, Ref<BuildingCosmeticItemModelHolder>>& handler) {
    if (BuildingCosmeticContainer* container = GetContainer(part)) container->onCosmeticItemEquipped.Add(handler);
}

void BuildingCosmeticSystem::UnsubscribeOnCosmeticItemEquipped(Part part, Ref<Entity> owner) {
    if (BuildingCosmeticContainer* container = GetContainer(part)) container->onCosmeticItemEquipped.RemoveOwner(owner);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "building-cosmetics",
    .gather =
        [](OfflineDataManager& save) {
            // When a condition fails, the save's fields keep what they held. The main menu is left
            // out because its backdrop may lack some parts, and a missing container yields an
            // empty list that would wipe that part's unlocks.
            if (const auto cosmetics = BuildingCosmeticSystem::Existing();
                cosmetics && cosmetics->HasLoadData() && !MainMenuManager::HasInstance()) {
                using Part = BuildingCosmeticTypeEnum;
                // Each list replaces the stored one outright. Earlier purchases survive because
                // LoadData has already merged the saved ids into the container's list.
                save.unlockedGerobakBuildingCosmeticList = cosmetics->GetSaveListUnlockedCosmetics(Part::GerobakPundo);
                save.equippedGerobakBuildingCosmetic = cosmetics->GetEquippedCosmeticID(Part::GerobakPundo);
                save.unlockedAtapBuildingCosmeticList = cosmetics->GetSaveListUnlockedCosmetics(Part::AtapRumah);
                save.equippedAtapBuildingCosmetic = cosmetics->GetEquippedCosmeticID(Part::AtapRumah);
                save.unlockedPlangBuildingCosmeticList = cosmetics->GetSaveListUnlockedCosmetics(Part::PlangRestorant);
                save.equippedPlangBuildingCosmetic = cosmetics->GetEquippedCosmeticID(Part::PlangRestorant);
            }
        },
});

}  // namespace

}  // namespace pundo
