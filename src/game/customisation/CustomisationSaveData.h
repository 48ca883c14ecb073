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

}  // namespace pundo
