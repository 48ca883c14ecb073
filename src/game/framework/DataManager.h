#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

class BuildItem;

// Where the asset of an id lies.
struct DataIDPath {
    static void Describe(Type<DataIDPath>& type);

    std::string ID;
    std::string Path;
};

// Turns the ids that saves, shops and inventories hold into their assets. An item needs no entry here: every one
// under the item folder is known by its own id.
class DataManager : public Singleton<DataManager> {
public:
    static void Describe(Type<DataManager>& type);

    // "I" to "V" for the tiers 1 to 5, and "-" for any other.
    static std::string MonsterTierRomanNumerals(int tier);

    // Empty for an unknown id.
    Ref<BuildItem> GetBuildItemData(std::string_view id) const;

    // TODO(customisation): the player's and the NPCs' skin and skin colour tables, the model types' display data, and
    // their operations

private:
    using PathTable = std::map<std::string, std::string, std::less<>>;

    void InitializeAwake() override;

    std::vector<DataIDPath> listBuildItemDataPath;  // further ids; the first entry of an id wins
    std::string buildItemFolder = "Items";
    PathTable _dictBuildItemData;
};

}  // namespace pundo
