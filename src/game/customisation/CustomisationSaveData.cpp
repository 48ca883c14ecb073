/*
 * Names the fields under which the banner's stickers and its layout are stored, and registers the
 * two top-level records with SlotParts. StickerSaveData and CustomizeSystemData are not
 * registered, since they are stored inside those two.
 */
#include "game/customisation/CustomisationSaveData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

void StickerSaveData::Describe(Type<StickerSaveData>& type) {
    type.Field("stickerID", &StickerSaveData::stickerID);
    type.Field("isUnlocked", &StickerSaveData::isUnlocked);
    type.Field("isEquipped", &StickerSaveData::isEquipped);
    type.Field("position", &StickerSaveData::position);
    type.Field("rotation", &StickerSaveData::rotation);
}

void CustomizeSystemData::Describe(Type<CustomizeSystemData>& type) {
    type.Field("textScale", &CustomizeSystemData::textScale);
    type.Field("textPosition", &CustomizeSystemData::textPosition);
}

void CustomisationSaved::Describe(Type<CustomisationSaved>& type) {
    type.Field("stickerSaveDataList", &CustomisationSaved::stickerSaveDataList);
}

namespace {

// The constant exists for its initialiser, which does the registration during static
// initialisation; its value is not read, hence maybe_unused.
[[maybe_unused]] const bool addedCustomisationSaved = SlotParts::Add<CustomisationSaved>();

}  // namespace

void BannerLayoutSaved::Describe(Type<BannerLayoutSaved>& type) {
    type.Field("customizeSystemData", &BannerLayoutSaved::customizeSystemData);
}

namespace {

[[maybe_unused]] const bool addedBannerLayoutSaved = SlotParts::Add<BannerLayoutSaved>();

}  // namespace

}  // namespace pundo
