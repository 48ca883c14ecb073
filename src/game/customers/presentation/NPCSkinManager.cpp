/*
 * Keeps an outfit for each kind of NPC, restores it from saved ids and reports changes to
 * StaffManager. Loading and both wardrobe changes work alike: items are put on first, then
 * CheckNull fills empty slots from the kind's defaults. A wardrobe change goes on to inform the
 * staff and, if asked, to save. The section at the end hands the worn ids to the saved game.
 */
#include "game/customers/presentation/NPCSkinManager.h"

#include "game/framework/menu/MainMenuManager.h"
#include "game/items/DataManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/staff/StaffManager.h"

namespace pundo {
namespace {

struct StaffModel {
    SkinModelTypeEnum model;
    StaffTypeEnum staff;
};

// Read in both directions, so a model or staff type should appear only once. Security has no row
// because both lookups fall back to it when nothing matches.
constexpr StaffModel kStaffModels[] = {
    {SkinModelTypeEnum::Mivo, StaffTypeEnum::Pengamen},       {SkinModelTypeEnum::Cleaner, StaffTypeEnum::StaffCleaner},
    {SkinModelTypeEnum::Cashier, StaffTypeEnum::Cashier},     {SkinModelTypeEnum::Cook, StaffTypeEnum::StaffCook},
    {SkinModelTypeEnum::Restocker, StaffTypeEnum::Restocker}, {SkinModelTypeEnum::Server, StaffTypeEnum::StaffServer},
    {SkinModelTypeEnum::Teruk, StaffTypeEnum::StaffDrink},
};

void WarnOfMissingStaffManager() {
    Log::Warning("[NPCSkinManager] Can't change NPC Skin because can't find StaffManager!");
}

}  // namespace

void NPCSkinManager::NPCSkinData::Describe(Type<NPCSkinData>& type) {
    type.Field("_npcSkinModelType", &NPCSkinData::_npcSkinModelType);
    type.Field("_defaultSkinItems", &NPCSkinData::_defaultSkinItems);
}

void NPCSkinManager::Describe(Type<NPCSkinManager>& type) {
    type.Field("_listNPCSkinData", &NPCSkinManager::_listNPCSkinData);
}

void NPCSkinManager::WaitUntilInitialize(Callback<> callback) {
    Instance()->CallWhenInitialized(std::move(callback));
}

StaffTypeEnum NPCSkinManager::GetConvertedStaffType(SkinModelTypeEnum skinModelType) {
    const StaffModel* pair = FindBy(kStaffModels, &StaffModel::model, skinModelType);
    return pair ? pair->staff : StaffTypeEnum::StaffSecurity;
}

SkinModelTypeEnum NPCSkinManager::GetConvertedSkinModelType(StaffTypeEnum staffType) {
    const StaffModel* pair = FindBy(kStaffModels, &StaffModel::staff, staffType);
    return pair ? pair->model : SkinModelTypeEnum::Security;
}

std::vector<std::string>& NPCSkinManager::UnlockedList() const {
    // This is the save manager's own list and not a copy, so changing it changes the data to be
    // saved.
    return OfflineDataManager::Instance()->npcUnlockedCosmetics;
}

void NPCSkinManager::LoadData() {
    const Ref<DataManager> registry = DataManager::Instance();
    UnlockDefaults(registry->NPCGetAllSkinData());

    const std::vector<std::string>& saved = OfflineDataManager::Instance()->npcEquippedCosmetics;
    // Wear passes over a null item and one whose kind has no record here.
    for (const std::string& id : saved) Wear(registry->NPCGetSkinData(id));
    for (NPCSkinData& kind : _listNPCSkinData) {
        // Defaults are put on directly only when nothing at all was saved. If even one id was
        // saved, CheckNull below supplies the defaults for the slots left empty.
        if (saved.empty()) {
            for (const Ref<PlayerSkinItem>& item : kind._defaultSkinItems) kind._equippedSkinsData.Wear(item);
        }
        // A record that the lookup by type does not lead back to shares its type with another one,
        // and methods that go by type cannot reach it.
        if (GetNPCSkinData(kind._npcSkinModelType) != &kind) {
            Log::Warning("[NPCSkinManager] There's a double NPCSkinModelType '{}'", EnumName(kind._npcSkinModelType));
        }
    }
    CheckNull();
}

void NPCSkinManager::Wear(Ref<PlayerSkinItemData> item) {
    if (EquippedSkinsData* worn = item ? GetEquippedSkinData(item->SkinModelType) : nullptr) worn->Wear(item);
}

void NPCSkinManager::RemoveSkin(const std::string& id, bool changeWardrobe, bool isSave) {
    const bool removed = RemoveFirst(UnlockedList(), id);
    const bool takenOff = changeWardrobe && TakeOff(DataManager::Instance()->GetSkinData(id));
    // TakeOff leaves saving to this line, so unlocking and outfit changes share one save, and a
    // call that changed nothing causes none.
    if (isSave && (removed || takenOff)) SaveData();
}

bool NPCSkinManager::TakeOff(Ref<PlayerSkinItem> item) {
    // Only an item that is worn right now can be taken off; if another has replaced it in the
    // slot, that one stays.
    if (!item || GetEquippedSkinItem(item->SkinModelType, item->skinItemType) != item) return false;
    // The pointer cannot be null here: without a record for this kind, GetEquippedSkinItem gives
    // null, which differs from item, and the check above has returned.
    EquippedSkinsData& worn = *GetEquippedSkinData(item->SkinModelType);
    worn.SetEquippedSkin(item->skinItemType, GetDefaultSkin(item->SkinModelType, item->skinItemType));
    // Going through the ordinary wardrobe change fills gaps and informs the staff. False keeps it
    // from saving, which RemoveSkin decides.
    WardrobeSkinChanged(item->SkinModelType, worn.GetListEquippedSkinItemData(), false);
    return true;
}

NPCSkinManager::NPCSkinData* NPCSkinManager::GetNPCSkinData(SkinModelTypeEnum skinModelType) {
    return FindBy(_listNPCSkinData, &NPCSkinData::_npcSkinModelType, skinModelType);
}

EquippedSkinsData* NPCSkinManager::GetEquippedSkinData(SkinModelTypeEnum skinModelType) {
    NPCSkinData* kind = GetNPCSkinData(skinModelType);
    return kind ? &kind->_equippedSkinsData : nullptr;
}

Ref<PlayerSkinItem> NPCSkinManager::GetDefaultSkin(SkinModelTypeEnum skinModelType, PlayerSkinItemType slot) {
    const NPCSkinData* kind = GetNPCSkinData(skinModelType);
    // Null means either that the kind has no record or that its defaults offer nothing for the
    // slot.
    return kind ? FirstForSlot(kind->_defaultSkinItems, slot) : nullptr;
}

Ref<PlayerSkinItem> NPCSkinManager::GetEquippedSkinItem(SkinModelTypeEnum skinModelType, PlayerSkinItemType slot) {
    const EquippedSkinsData* worn = GetEquippedSkinData(skinModelType);
    return worn ? worn->GetEquippedSkinItem(slot) : nullptr;
}

std::vector<std::string> NPCSkinManager::GetEquippedSkinIds(SkinModelTypeEnum skinModelType) {
    const EquippedSkinsData* worn = GetEquippedSkinData(skinModelType);
    return worn ? worn->GetListEquippedSkinID() : std::vector<std::string>();
}

// One flat list is enough for all kinds, because LoadData finds the kind again through each item's
// SkinModelType.
std::vector<std::string> NPCSkinManager::GetAllEquippedSkinIds() const {
    std::vector<std::string> ids;
    for (const NPCSkinData& kind : _listNPCSkinData) {
        std::ranges::move(kind._equippedSkinsData.GetListEquippedSkinID(), std::back_inserter(ids));
    }
    return ids;
}

void NPCSkinManager::WardrobeSkinChanged(SkinModelTypeEnum skinModelType, const Outfit& skinList, bool writeSave) {
    EquippedSkinsData* worn = GetEquippedSkinData(skinModelType);
    if (!worn) return;
    *worn = {};
    for (const Ref<PlayerSkinItemData>& item : skinList) {
        // The null test must come first, since SkinModelType is read from the item. An item of
        // another kind is left out with a warning, and the rest of the list is still put on.
        if (!item || item->SkinModelType == skinModelType) {
            worn->Wear(item);
        } else {
            Log::Warning(
                "[NPCSkinManager] Trying to set EquippedSkin '{}' with a SkinModelType '{}' while the NPC type is "
                "'{}'. This is not allowed!",
                item->itemId, EnumName(item->SkinModelType), EnumName(skinModelType));
        }
    }
    // Gaps are filled before the staff are told and before anything is saved, so both come after
    // the outfit is complete.
    CheckNull();
    if (const auto staff = StaffManager::Existing()) {
        staff->WardrobeSkinChanged(static_cast<int>(skinModelType), GetConvertedStaffType(skinModelType));
    } else {
        WarnOfMissingStaffManager();
    }
    if (writeSave) SaveData();
}

void NPCSkinManager::AllNPCWardrobeSkinChanged(const Outfit& skinList, bool writeSave) {
    // Kinds that skinList does not mention are cleared as well, so they end up in their defaults
    // and do not keep what they wore.
    for (NPCSkinData& kind : _listNPCSkinData) kind._equippedSkinsData = {};
    // Here the item's own SkinModelType chooses the outfit, so one list can dress several kinds.
    for (const Ref<PlayerSkinItemData>& item : skinList) Wear(item);
    CheckNull();
    if (const auto staff = StaffManager::Existing()) {
        staff->AllWardrobeSkinChanged();
    } else {
        WarnOfMissingStaffManager();
    }
    if (writeSave) SaveData();
}

void NPCSkinManager::CheckNull() {
    for (NPCSkinData& kind : _listNPCSkinData) kind._equippedSkinsData.FillGaps(kind._defaultSkinItems);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "npc-skins",
    .gather =
        [](OfflineDataManager& save) {
            // The list of unlocked skins is the save manager's own already.
            if (MainMenuManager::HasInstance()) return;
            // Before initialization the outfits may not hold the saved items yet, and collecting
            // them then would overwrite the saved ids with an incomplete list.
            if (const auto skins = NPCSkinManager::Existing(); skins && skins->HasInitialized()) {
                save.npcEquippedCosmetics = skins->GetAllEquippedSkinIds();
            }
        },
});

}  // namespace

}  // namespace pundo
