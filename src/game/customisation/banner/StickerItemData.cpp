/*
 * Names the fields of a catalogue sticker for its asset data, and marks stickerName as the name of
 * a "text" entry rather than plain words.
 */
#include "game/customisation/banner/StickerItemData.h"

#include "engine/data/Type.h"

namespace pundo {

void StickerItemData::Describe(Type<StickerItemData>& type) {
    type.Field("ItemID", &StickerItemData::ItemID);
    type.Field("stickerName", &StickerItemData::stickerName).Names("text");
    type.Field("sprite", &StickerItemData::sprite);
    type.Field("moneyType", &StickerItemData::moneyType);
    type.Field("ItemPrice", &StickerItemData::ItemPrice);
    type.Field("isUnlocked", &StickerItemData::isUnlocked);
}

}  // namespace pundo
