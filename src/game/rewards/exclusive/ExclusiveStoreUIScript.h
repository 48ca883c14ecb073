#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/framework/ItemPrice.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Button;
class ExclusiveStoreProductList;
class GenericShopLootboxScript;
class Image;
class ItemData;
class LanguageText;
class Text;
class UITabButton;

// A tile that describes a good of the exclusive store on its detail panel.
class ExclusiveStoreDetailScript : public Component {
public:
    static void Describe(Type<ExclusiveStoreDetailScript>& type);

    void SetSelected(bool selected);

    Ref<Button> btn;
    Ref<SceneObject> _selectedBorder;
    Ref<LanguageText> _name;
    Ref<Image> _image;
    std::string nameID, infoID, infoID_PCOnly;
    Sprite spriteItem;
};

// A good of the exclusive store that is bought once for good. Its key is kept with the world's bought unlocks.
class ExclusiveUnlockUIScript : public Component {
public:
    static void Describe(Type<ExclusiveUnlockUIScript>& type);

    void BuyUnlockabkle();
    void SetLocked(bool bought);
    // Shows the saved state: sold out, or its price. A good bought in an earlier game registers its popularity here,
    // which the store's tabs do at load, so that the bonus counts before the store is ever opened.
    void ShowSavedState();
    // The good's saved key: its number as text.
    std::string Key() const { return std::to_string(nameProduct); }

private:
    void OnFirstFrame() override;

    Ref<Image> priceImage;
    Ref<Text> priceText;
    Ref<Button> buyButton;  // the one beside it unless set
    Ref<SceneObject> soldOutBG;
    bool isEnum = true;
    int nameProduct = 0;  // an unlock's number, its key as text
    Ref<ItemData> data;
    int type = 0;  // not read
    Ref<Image> img;
    Ref<LanguageText> textName;
    ItemPrice _itemPrices;
    bool _isIncreaseRating = false;
    float _increaseValue = 0;  // popularity per customer
};

// The exclusive store: tabs, each with its own page of goods and tiles, and a way into the loot-box shop.
class ExclusiveStoreUIScript : public AnimatedScreen {
public:
    static void Describe(Type<ExclusiveStoreUIScript>& type);
    // Opens the scene's store at that tab.
    static void Open(int page = 0);

    void OpenMenu() override;
    void CloseMenu() override;
    void CloseUI() override;
    void SwitchTab(int index);
    void SelectGrid(Ref<ExclusiveStoreDetailScript> tile);
    void RefreshDetailPanel(Ref<ExclusiveStoreDetailScript> tile);
    void OpenScreen(Ref<AnimatedScreen> screen);
    void CloseCurrOpenedScreen();
    void OpenLootboxScreen(int);
    Routine FixScreen();

    int SelectedTab() const { return TabSelected; }
    Ref<ExclusiveStoreDetailScript> SelectedTile() const { return _currSelected; }

private:
    void OnFirstFrame() override;
    void LeaveTutorialBlocker();
    void ShowTileOfPage(int index);

    std::vector<Ref<UITabButton>> tabButtons;
    int TabSelected = 0;  // index into tabButtons
    std::vector<Ref<SceneObject>> rightPanel;
    Ref<GenericShopLootboxScript> _lootboxScreen;
    Ref<Image> _detailImage;
    Ref<LanguageText> _detailName, _detailInfo;
    std::vector<Ref<ExclusiveStoreDetailScript>> _gridList;
    Ref<ExclusiveStoreDetailScript> _currSelected;
    Ref<AnimatedScreen> _currOpenScreen;
    Ref<ExclusiveStoreProductList> productList;
};

}  // namespace pundo
