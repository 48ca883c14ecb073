#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class CaseConfig;

// What a shop is called, and its picture.
class StoreData : public Asset {
public:
    static void Describe(Type<StoreData>& type);

    std::string storeNameID;
    Sprite storeSprite;
};

// A shop of plain goods.
class GeneralStoreData : public StoreData {
public:
    static void Describe(Type<GeneralStoreData>& type);

    std::vector<std::string> itemData;  // item ids
};

// One tab of a loot-box shop, with its cases.
struct LootboxCategory {
    static void Describe(Type<LootboxCategory>& type);

    std::string categoryName;  // a text id
    Sprite categorySprite;
    bool _isOverrideBackgroundCaseSprite = false;
    Sprite _overrideBackgroundCaseSprite;
    std::vector<Ref<CaseConfig>> caseConfig;
};

// A shop of loot boxes, tab by tab.
class LootboxStoreData : public StoreData {
public:
    static void Describe(Type<LootboxStoreData>& type);

    std::vector<LootboxCategory> category;
};

}  // namespace pundo
