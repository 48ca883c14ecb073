/*
 * Describes the shop assets to the type system, so that their fields can be filled from data. Both
 * kinds of shop build on the StoreData description, while a LootboxCategory is a plain part held
 * inside its shop.
 */
#include "game/rewards/shops/StoreData.h"

#include "engine/data/Type.h"
#include "game/rewards/lootbox/CaseConfig.h"

namespace pundo {

void StoreData::Describe(Type<StoreData>& type) {
    type.Base<Asset>();
    // Names marks the string as the id of a text, not as words to show; itemData marks item ids
    // likewise.
    type.Field("storeNameID", &StoreData::storeNameID).Names("text");
    type.Field("storeSprite", &StoreData::storeSprite);
}

void GeneralStoreData::Describe(Type<GeneralStoreData>& type) {
    type.Base<StoreData>();
    type.Field("itemData", &GeneralStoreData::itemData).Names("item");
}

void LootboxCategory::Describe(Type<LootboxCategory>& type) {
    using Self = LootboxCategory;
    type.Field("categoryName", &Self::categoryName).Names("text");
    type.Field("categorySprite", &Self::categorySprite);
    type.Field("_isOverrideBackgroundCaseSprite", &Self::_isOverrideBackgroundCaseSprite);
    type.Field("_overrideBackgroundCaseSprite", &Self::_overrideBackgroundCaseSprite);
    type.Field("caseConfig", &Self::caseConfig);
}

void LootboxStoreData::Describe(Type<LootboxStoreData>& type) {
    type.Base<StoreData>();
    type.Field("category", &LootboxStoreData::category);
}

}  // namespace pundo
