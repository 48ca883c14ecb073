#include "game/customisation/CustomisationSaveData.h"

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

}  // namespace pundo
