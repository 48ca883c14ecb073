/*
 * Keeps the slot lists of the scene's chests by chest id, tracks the open chest and connects the
 * chests to the saved game. The chest list is filled on creation or on loading, whichever comes
 * first, and chests without an id are named then. Saving and loading match records to chests by
 * that id.
 */
#include "game/items/storage/ChestSceneInstance.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/scene/Scenes.h"
#include "game/items/ItemSaveData.h"
#include "game/items/screen/InventoryUIScript.h"
#include "game/items/storage/Chest.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void ChestSceneInstance::Describe(Type<ChestSceneInstance>& type) {
    type.Field("listChest", &ChestSceneInstance::_listChest);
}

void ChestSceneInstance::OnCreate() {
    SceneInstance::OnCreate();
    if (_listChest.empty()) PopulateListChest();
}

// Chests in rooms that are still shut count too, or what is put in them later would not be saved.
void ChestSceneInstance::PopulateListChest() {
    _listChest = Scenes::FindAll<Chest>(Search::WithInactive);
    for (int i = 0; i < Count(_listChest); ++i) {
        std::string& id = _listChest[i]->ChestID;
        // The third chest found in a scene named "Cafe" becomes "Cafe_2". The number is the place
        // among all chests found, named ones included, so a change in that order gives a chest
        // another id and parts it from its saved record.
        if (id.empty()) id = fmt::format("{0}_{1}", Object()->GetScene().name, i);
    }
}

ItemSlotList& ChestSceneInstance::GetListChestItem(const Chest& chest) {
    // The list is made with the chest's slot amount on first use; later calls return it unchanged.
    // References to it stay valid as others are added, because a map does not move its elements.
    return _listChestItemRuntime.try_emplace(chest.ChestID, chest.MaxSlotAmount()).first->second;
}

void ChestSceneInstance::OpenChest(Ref<Chest> chest) {
    // Set before the screen opens, because the chest's slot view reads the selection when it is
    // enabled. A chest outside the list leaves nothing selected.
    _currChessSelected = Contains(_listChest, chest) ? chest : nullptr;
    InventoryUIScript::OpenChest();
}

std::vector<ChestSaveData> ChestSceneInstance::SaveListChest() const {
    std::vector<ChestSaveData> records;
    for (const Ref<Chest>& chest : _listChest) {
        if (chest) records.push_back(chest->SaveChestItems());
    }
    return records;
}

void ChestSceneInstance::LoadListChest(const std::vector<ChestSaveData>& listChestSave) {
    // Ids must exist before records are matched, even if loading runs ahead of OnCreate.
    if (_listChest.empty()) PopulateListChest();
    for (const Ref<Chest>& chest : _listChest) {
        const ChestSaveData* record = FindBy(listChestSave, &ChestSaveData::ChestID, chest->ChestID);
        // A chest without a record keeps what it has.
        if (record) chest->LoadChestItems(*record);
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "chests",
    .load =
        [](OfflineDataManager& save) {
            if (const auto chests = ChestSceneInstance::Existing())
                chests->LoadListChest(save.Part<ItemsSaved>().chestDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without an instance in the scene, the chest records already in the save are left
            // untouched.
            if (auto chests = ChestSceneInstance::Existing())
                save.Part<ItemsSaved>().SaveChest(chests->SaveListChest());
        },
});

}  // namespace

}  // namespace pundo
