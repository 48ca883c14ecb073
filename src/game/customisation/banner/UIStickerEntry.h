#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Button;
class Image;
class LanguageText;
class StickerItemData;
class Text;

// A sticker's row on the sticker screen, following the sticker's state at the manager.
class UIStickerEntry : public Component {
public:
    static void Describe(Type<UIStickerEntry>& type);

    void InitEntry(Ref<StickerItemData> item);
    void RefreshEntry();
    // With updateManager, putting it on also marks it so at the manager.
    void SetEquip(bool value, bool updateManager);
    void SetOwned(bool owned);
    void UnequipSticker();

    Ref<StickerItemData> ItemData() const { return item; }
    bool IsOwned() const { return isOwned; }
    bool IsEquipped() const { return _isEquipped; }

    Ref<Button> purchaseButton;
    Ref<Button> equipButton;

private:
    Ref<SceneObject> equippedLabel;
    Ref<Image> itemIcon;
    Ref<Text> itemPriceTag;
    Ref<LanguageText> stickerNameTag;
    Ref<StickerItemData> item;
    bool isOwned = false;
    bool _isEquipped = false;
};

}  // namespace pundo
