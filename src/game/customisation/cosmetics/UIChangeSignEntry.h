/*
 * Declares a card that keeps its item and its own copies of the owned and equipped flags. Whoever
 * owns the card must update those copies, since the card never asks for them itself.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

class Button;
class Image;
class LanguageText;
class SignItemData;

// A card of the building cosmetics app: the item, its price or its marks, and its three buttons.
class UIChangeSignEntry : public Component {
public:
    static void Describe(Type<UIChangeSignEntry>& type);

    void InitEntry(Ref<SignItemData> item, bool isOwned, bool isEquipped);
    void RefreshEntry();
    void SetOwned(bool owned);
    void SetEquip(bool equipped);
    void SetLocked(bool isLocked, const std::string& lockedInfoID);
    void SetSelected(bool selected);

    Ref<SignItemData> ItemData() const { return item; }
    bool IsOwned() const { return owned; }
    bool IsEquipped() const { return equipped; }

    // Public so that the app can attach its own click handlers; the card itself handles no clicks.
    Ref<Button> entryButton;
    Ref<Button> purchaseButton;
    Ref<Button> equipButton;

private:
    Ref<LanguageText> itemName;
    Ref<LanguageText> itemPricetag;
    Ref<SceneObject> _lockedGroup;
    Ref<LanguageText> lockIndicatorDesc;
    Ref<SceneObject> equippedLabel;
    Ref<SceneObject> highlihter;
    Ref<Image> itemIcon;
    // Empty until InitEntry, so ItemData() must not be dereferenced before then.
    Ref<SignItemData> item;
    bool owned = false;
    bool equipped = false;
};

}  // namespace pundo
