#pragma once

#include <string>
#include <vector>

#include "game/framework/localisation/Language.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/items/definitions/ItemData.h"
#include "game/rewards/shops/StoreData.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class Button;
class CaseConfig;
class ContentSizeFitterScript;
class Image;
class LanguageText;
class LootboxController;
class Text;
class UITabButton;

// The component of a screen that sells from a shop's data.
class ShopBaseScript : public AnimatedScreen {
public:
    static void Describe(Type<ShopBaseScript>& type);

    Ref<StoreData> storeData;
};

// A tab of the loot-box shop.
class LootboxCategoryUIPrefabScript : public Component {
public:
    static void Describe(Type<LootboxCategoryUIPrefabScript>& type);

    Ref<LanguageText> categoryName;
    Ref<Button> categoryBtn;
    Ref<Image> categoryImg;
    Ref<Image> _backgroundIconImg;
};

// A case on the loot-box shop's list.
class LootboxOptionUIPrefabScript : public Component {
public:
    static void Describe(Type<LootboxOptionUIPrefabScript>& type);

    Ref<Image> chestImg;
    Ref<Button> optionBtn;
    Ref<LanguageText> caseName;
    Ref<SceneObject> selectedFrame;
    Ref<Text> priceText;
    Ref<Image> priceCurrency;
    Ref<SceneObject> entertainment, pc;  // the badges
};

// A card of a chance, by rarity; it only shows.
class UIChanceCardPrefabScript : public Component {
public:
    static void Describe(Type<UIChanceCardPrefabScript>& type);

    Ref<Text> val;
    RarityEnum rarity = RarityEnum::Common;
};

// The loot-box shop: tabs of cases down one side, the chosen case's preview and strip, and the buttons that buy one
// opening or ten. A shop keeper opens it with his store; from the exclusive store and an advert it keeps the last.
class GenericShopLootboxScript : public ShopBaseScript {
public:
    static constexpr std::string_view LOOTBOX_GOT_ALL_REWARD = "lootbox-got-all-reward";
    static constexpr std::string_view LOOTBOX_GOT_ALL_CURRENT_REWARD = "lootbox-got-all-current-reward";

    static void Describe(Type<GenericShopLootboxScript>& type);
    // Opens the scene's shop; without a store, the shop keeps the one that it last showed.
    static void Open(Ref<StoreData> store = {});

    void OpenMenu() override;
    // Opened over the exclusive store, it closes alone and leaves the store open.
    void CloseUI() override;
    void OpenShop(Ref<StoreData> store = {});
    // Shows the buttons that a case may be bought with, or the text that all is won.
    void CheckSetActiveSpinButton(Ref<CaseConfig> config = {});
    void SelectCategory(int index);
    void SelectCase(int index, bool forced);

    Ref<LootboxController> Controller() const { return lootboxController; }
    int SelectedCategory() const { return _selectedCategory; }
    int SelectedCase() const { return _selectedOption; }
    const std::vector<LootboxCategory>& Categories() const { return lootboxCategory; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BuildCategories();
    void OnCaseRewardReceived(Ref<CaseConfig> config) { CheckSetActiveSpinButton(config); }
    void OnLanguageChanged(Language);
    void LabelPrice(LootboxOptionUIPrefabScript& button, const CaseConfig& config);
    void ShowBuyTexts(const CaseConfig& config);

    Ref<LootboxController> lootboxController;
    std::vector<LootboxCategory> lootboxCategory;
    Ref<LootboxCategoryUIPrefabScript> categoryPrefab;
    Ref<SceneObject> categoryParent;
    Ref<LootboxOptionUIPrefabScript> optionPrefab;
    Ref<SceneObject> optionParent;
    Ref<SceneObject> spinButton, spin10Button;
    Ref<LanguageText> buyText, buyText10;
    Ref<Text> priceText, priceText10;
    Ref<Image> iconPrice, iconPrice10;
    Ref<LanguageText> _gotAllRewardTMP;
    Ref<SceneObject> advertSpinButton;  // for a case that is opened only for an advert
    Ref<ContentSizeFitterScript> cf;
    int _selectedCategory = -1;  // index of the category shown, -1 before any
    int _selectedOption = -1;    // index of the case shown, -1 before any
    PooledComponent<LootboxCategoryUIPrefabScript> _categoryButtons;
    PooledComponent<LootboxOptionUIPrefabScript> _optionButtons;
};

// A panel of tabs whose pages are laid out in its data.
class UIShopScript : public AnimatedScreen {
public:
    static void Describe(Type<UIShopScript>& type);

    void OpenMenu() override;
    void CloseMenu() override;
    void SwitchTab(int index);

private:
    std::vector<Ref<UITabButton>> tabButtons;
    int TabSelected = 1;  // index into tabButtons
    std::vector<Ref<SceneObject>> rightPanel;
};

}  // namespace pundo
