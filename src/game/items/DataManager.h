#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/customisation/skins/SkinModelTypeUIData.h"
#include "game/framework/Singleton.h"

namespace pundo {

class BuildItem;
class PlayerSkinColorItem;
class PlayerSkinItem;

// Where the asset of an id lies.
struct DataIDPath {
    static void Describe(Type<DataIDPath>& type);

    std::string ID;
    std::string Path;
};

// Turns the ids that saves, shops and inventories hold into their assets. An item needs no entry here: every one
// under the item folder is known by its own id, as is every skin under the skin folder.
class DataManager : public Singleton<DataManager> {
public:
    static void Describe(Type<DataManager>& type);

    // "I" to "V" for the tiers 1 to 5, and "-" for any other.
    static std::string MonsterTierRomanNumerals(int tier);

    // Empty for an unknown id.
    Ref<BuildItem> GetBuildItemData(std::string_view id) const;

    Ref<PlayerSkinItem> PlayerGetSkinData(const std::string& id) const;
    Ref<PlayerSkinItem> NPCGetSkinData(const std::string& id) const;
    Ref<PlayerSkinItem> GetSkinData(SkinModelTypeEnum modelType, const std::string& id) const;
    // The player's skin of that id, else the staff's.
    Ref<PlayerSkinItem> GetSkinData(const std::string& id) const;
    Ref<PlayerSkinColorItem> PlayerGetSkinColorData(const std::string& id) const;
    Ref<PlayerSkinColorItem> NPCGetSkinColorData(const std::string& id) const;
    Ref<PlayerSkinColorItem> GetSkinColorData(SkinModelTypeEnum modelType, const std::string& id) const;

    const std::vector<Ref<PlayerSkinItem>>& PlayerGetAllSkinData() const { return playerSkins.items; }
    std::vector<Ref<PlayerSkinItem>> NPCGetAllSkinData(bool isSpecificNPC = false,
                                                       SkinModelTypeEnum specificNPCType = {}) const;
    const std::vector<Ref<PlayerSkinColorItem>>& PlayerGetAllSkinColorData() const { return playerSkins.colors; }
    const std::vector<Ref<PlayerSkinColorItem>>& NPCGetAllSkinColorData() const { return npcSkins.colors; }

    // Null when there is none.
    const SkinModelTypeUIData* GetSkinModelTypeUIData(SkinModelTypeEnum modelType) const;
    const SkinModelTypeUIData* GetSkinModelTypeUIData(const std::string& skinId) const;

    // Unlocks it with the player's or the staff's skin manager, and asks for a save.
    void UnlockWardrobeSkin(const std::string& skinId);
    bool IsWardrobeSkinUnlocked(const std::string& skinId) const;

private:
    using PathTable = std::map<std::string, std::string, std::less<>>;

    struct SkinTable {
        std::vector<Ref<PlayerSkinItem>> items;
        std::vector<Ref<PlayerSkinColorItem>> colors;
    };

    void InitializeAwake() override;
    void RegisterSkins();

    std::vector<DataIDPath> listBuildItemDataPath;  // further ids; the first entry of an id wins
    std::string buildItemFolder = "Items";
    PathTable _dictBuildItemData;
    std::string skinFolder = "Skins";
    std::vector<SkinModelTypeUIData> _listSkinModelTypeUI;
    SkinTable playerSkins;
    SkinTable npcSkins;
};

}  // namespace pundo
