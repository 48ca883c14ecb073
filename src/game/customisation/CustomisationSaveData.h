#pragma once

#include "engine/data/Type.h"

namespace pundo {

// One sticker, and its place when it is on the banner.
struct StickerSaveData {
    static void Describe(Type<StickerSaveData>& type);

    int stickerID = 0;  // the sticker's id
    bool isUnlocked = false;
    bool isEquipped = false;
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

// The layout of the store's name on the banner.
struct CustomizeSystemData {
    static void Describe(Type<CustomizeSystemData>& type);

    float textScale = 1;         // 1..100
    Vec3 textPosition{0, 0, 2};  // z is not used
};

// The customisation's part of the slot record: the banner's stickers.
struct CustomisationSaved {
    static void Describe(Type<CustomisationSaved>& type);

    std::vector<StickerSaveData> stickerSaveDataList;
};

// The banner's layout, a part of the slot record of its own, since older saves lack it: such a save keeps the
// layout that the game held.
struct BannerLayoutSaved {
    static void Describe(Type<BannerLayoutSaved>& type);

    static constexpr bool keptWhenLacking = true;

    CustomizeSystemData customizeSystemData;
};

}  // namespace pundo
