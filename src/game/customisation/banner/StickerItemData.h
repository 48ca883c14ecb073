#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/framework/MoneyType.h"

namespace pundo {

// A sticker of the banner's catalogue, which is bought once and then put on the banner as often as the player likes.
class StickerItemData : public Asset {
public:
    static void Describe(Type<StickerItemData>& type);

    int ItemID = 0;           // the sticker's id
    std::string stickerName;  // the text id of its name, and the name of its object on the banner
    Sprite sprite;
    MoneyType moneyType = MoneyType::Lp;
    int ItemPrice = 0;  // in the money of moneyType
    bool isUnlocked = false;
};

}  // namespace pundo
