/*
 * Sorts the skins and skin colours into a player table and a staff table, and answers lookups by
 * id from them. RegisterSkins has to run first, as it does when the manager wakes; until then the
 * lookups find nothing. Unlocking goes one step further: it finds the skin by its id and hands the
 * request to the skin manager in charge of it.
 */
#include "engine/data/Resources.h"
#include "game/customers/presentation/NPCSkinManager.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/items/DataManager.h"

namespace pundo {
namespace {

// Searches from the front, so the first of several entries with the same id wins, in the order
// they were registered.
template <class Item>
Ref<Item> WithId(const std::vector<Ref<Item>>& items, const std::string& id) {
    const Ref<Item>* found = FindIf(items, [&](const Ref<Item>& item) { return item->itemId == id; });
    return found ? *found : nullptr;
}

Ref<SkinManagerBase> ManagerOf(const PlayerSkinItem& skin) {
    if (skin.IsNPCSkin()) return NPCSkinManager::Instance();
    return PlayerSkinManager::Instance();
}

}  // namespace

// Appends to the tables without clearing them, so a second run would list every skin twice.
void DataManager::RegisterSkins() {
    for (const auto& entry : Resources::LoadAll<PlayerSkinItemData>(skinFolder)) {
        SkinTable& table = entry->SkinModelType == SkinModelTypeEnum::Player ? playerSkins : npcSkins;
        // An entry is tried as a skin and as a colour, and one that is neither ends up in no list.
        if (const auto item = entry.As<PlayerSkinItem>()) table.items.push_back(item);
        if (const auto color = entry.As<PlayerSkinColorItem>()) table.colors.push_back(color);
    }
}

Ref<PlayerSkinItem> DataManager::PlayerGetSkinData(const std::string& id) const {
    return WithId(playerSkins.items, id);
}

Ref<PlayerSkinItem> DataManager::NPCGetSkinData(const std::string& id) const {
    return WithId(npcSkins.items, id);
}

Ref<PlayerSkinItem> DataManager::GetSkinData(SkinModelTypeEnum modelType, const std::string& id) const {
    // Every type but Player shares the staff table, and the skin found is not checked against
    // modelType.
    return modelType == SkinModelTypeEnum::Player ? PlayerGetSkinData(id) : NPCGetSkinData(id);
}

Ref<PlayerSkinItem> DataManager::GetSkinData(const std::string& id) const {
    const Ref<PlayerSkinItem> skin = PlayerGetSkinData(id);
    // When both tables hold the id, the player's skin hides the staff's, also for the wardrobe
    // methods below, which search through here.
    return skin ? skin : NPCGetSkinData(id);
}

Ref<PlayerSkinColorItem> DataManager::PlayerGetSkinColorData(const std::string& id) const {
    return WithId(playerSkins.colors, id);
}

Ref<PlayerSkinColorItem> DataManager::NPCGetSkinColorData(const std::string& id) const {
    return WithId(npcSkins.colors, id);
}

Ref<PlayerSkinColorItem> DataManager::GetSkinColorData(SkinModelTypeEnum modelType, const std::string& id) const {
    return modelType == SkinModelTypeEnum::Player ? PlayerGetSkinColorData(id) : NPCGetSkinColorData(id);
}

SkinItems DataManager::NPCGetAllSkinData(bool isSpecificNPC, SkinModelTypeEnum specificNPCType) const {
    // A copy, so the filter below leaves the registered skins as they are. Asking for the type
    // Player gives an empty list, since those skins never enter this table.
    SkinItems skins = npcSkins.items;
    if (isSpecificNPC) std::erase_if(skins, [&](const auto& skin) { return skin->SkinModelType != specificNPCType; });
    return skins;
}

const SkinModelTypeUIData* DataManager::GetSkinModelTypeUIData(SkinModelTypeEnum modelType) const {
    return FindBy(_listSkinModelTypeUI, &SkinModelTypeUIData::_skinModelType, modelType);
}

const SkinModelTypeUIData* DataManager::GetSkinModelTypeUIData(const std::string& skinId) const {
    const Ref<PlayerSkinItem> skin = GetSkinData(skinId);
    // The id is first turned into its skin, so null means either an unknown id or a model type
    // without an entry.
    return skin ? GetSkinModelTypeUIData(skin->SkinModelType) : nullptr;
}

void DataManager::UnlockWardrobeSkin(const std::string& skinId) {
    // An unknown id is ignored without a message.
    if (const Ref<PlayerSkinItem> skin = GetSkinData(skinId)) ManagerOf(*skin)->UnlockSkin(skinId, true);
}

bool DataManager::IsWardrobeSkinUnlocked(const std::string& skinId) const {
    const Ref<PlayerSkinItem> skin = GetSkinData(skinId);
    // An unknown id counts as locked, and the test of skin also keeps ManagerOf from reading an
    // empty reference.
    return skin && ManagerOf(*skin)->IsSkinUnlocked(skinId);
}

}  // namespace pundo
