/*
 * Fills and runs the loot-box shop, and a separate panel of tabs. A store's data flows one way:
 * OpenShop copies its categories, BuildCategories makes the tabs, SelectCategory lists the cases
 * of one tab, and SelectCase hands one case to the LootboxController and sets the prices and
 * buttons. The two selected indices tie these steps together, with -1 for nothing chosen. Later
 * events only refresh what is shown: a received reward rechecks the buttons, and a change of
 * language rewrites the composed texts.
 */
#include "game/rewards/shops/GenericShopLootboxScript.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/rewards/lootbox/CaseConfig.h"
#include "game/rewards/lootbox/LootboxController.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/layout/ContentSizeFitters.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

void ShopBaseScript::Describe(Type<ShopBaseScript>& type) {
    type.Base<AnimatedScreen>();
    type.Field("storeData", &ShopBaseScript::storeData);
}

void LootboxCategoryUIPrefabScript::Describe(Type<LootboxCategoryUIPrefabScript>& type) {
    using Self = LootboxCategoryUIPrefabScript;
    type.Field("categoryName", &Self::categoryName);
    type.Field("categoryBtn", &Self::categoryBtn).Required();
    type.Field("categoryImg", &Self::categoryImg);
    type.Field("_backgroundIconImg", &Self::_backgroundIconImg);
}

void LootboxOptionUIPrefabScript::Describe(Type<LootboxOptionUIPrefabScript>& type) {
    using Self = LootboxOptionUIPrefabScript;
    type.Field("chestImg", &Self::chestImg);
    type.Field("optionBtn", &Self::optionBtn).Required();
    type.Field("caseName", &Self::caseName);
    type.Field("selectedFrame", &Self::selectedFrame);
    type.Field("priceText", &Self::priceText);
    type.Field("priceCurrency", &Self::priceCurrency);
    type.Field("entertainment", &Self::entertainment);
    type.Field("pc", &Self::pc);
}

void UIChanceCardPrefabScript::Describe(Type<UIChanceCardPrefabScript>& type) {
    type.Field("val", &UIChanceCardPrefabScript::val);
    type.Field("rarity", &UIChanceCardPrefabScript::rarity);
}

// References not marked Required may be left empty in the scene, so the code tests each of them
// before use.
void GenericShopLootboxScript::Describe(Type<GenericShopLootboxScript>& type) {
    using Self = GenericShopLootboxScript;
    type.Base<ShopBaseScript>();
    type.Field("lootboxController", &Self::lootboxController).Required();
    type.Field("categoryPrefab", &Self::categoryPrefab).Required();
    type.Field("categoryParent", &Self::categoryParent).Required();
    type.Field("optionPrefab", &Self::optionPrefab).Required();
    type.Field("optionParent", &Self::optionParent).Required();
    type.Field("spinButton", &Self::spinButton).Required();
    type.Field("spin10Button", &Self::spin10Button).Required();
    type.Field("buyText", &Self::buyText);
    type.Field("buyText10", &Self::buyText10);
    type.Field("priceText", &Self::priceText);
    type.Field("priceText10", &Self::priceText10);
    type.Field("iconPrice", &Self::iconPrice);
    type.Field("iconPrice10", &Self::iconPrice10);
    type.Field("_gotAllRewardTMP", &Self::_gotAllRewardTMP);
    type.Field("cf", &Self::cf);
    type.Field("advertSpinButton", &Self::advertSpinButton);
    // Wrapped so that the event needs no argument; the shop then keeps the store it already has.
    type.Operation("OpenShop", [](Self& shop) { shop.OpenShop(); });
}

// The screen is opened before the shop is filled, and if the manager does not open it, the shop
// keeps its old store and selection.
void GenericShopLootboxScript::Open(Ref<StoreData> store) {
    const auto screens = GameUIScreensManager::Instance();
    if (!screens->Open("lootboxScreen")) return;
    if (const auto shop = screens->Screen<GenericShopLootboxScript>("lootboxScreen")) shop->OpenShop(store);
}

void GenericShopLootboxScript::OnCreate() {
    lootboxController->onCaseRewardReceived.Add(this, &GenericShopLootboxScript::OnCaseRewardReceived);
    OfflineDataManager::Instance()->onLanguagedChanged.Add(this, &GenericShopLootboxScript::OnLanguageChanged);
}

// The handlers are bound to this object and must go with it. The controller and the save may be
// gone first, so both are tested.
void GenericShopLootboxScript::OnDestroy() {
    if (lootboxController) lootboxController->onCaseRewardReceived.RemoveOwner(this);
    if (const auto save = OfflineDataManager::Existing()) save->onLanguagedChanged.RemoveOwner(this);
}

// The names that are written into other texts do not follow the language by themselves.
void GenericShopLootboxScript::OnLanguageChanged(Language) {
    // Before any category is shown the index is -1 and there is nothing to relabel.
    if (!HasIndex(lootboxCategory, _selectedCategory)) return;
    const auto& cases = lootboxCategory[_selectedCategory].caseConfig;
    for (int i = 0; i < _optionButtons.Count() && i < Count(cases); ++i) LabelPrice(*_optionButtons[i], *cases[i]);
    if (HasIndex(cases, _selectedOption)) ShowBuyTexts(*cases[_selectedOption]);
    lootboxController->ShowNamesAgain();
}

// A price of 0 marks a case that is opened for an advert, so the button says so instead of showing
// a sum of nothing.
void GenericShopLootboxScript::LabelPrice(LootboxOptionUIPrefabScript& button, const CaseConfig& config) {
    if (!button.priceText) return;
    const ItemPrice& price = config.itemPrice;
    button.priceText->SetText(price.BuyPrice() == 0
                                  ? Localize("lootbox-price-advert")
                                  : TextFormat::CurrencyMoney(price.BuyPrice(), price.moneyType, true));
}

// Ten of a case take its name for many where it has one, as "Snack Crates".
void GenericShopLootboxScript::ShowBuyTexts(const CaseConfig& config) {
    const ItemPrice& price = config.itemPrice;
    // The colour is not closed but set to white after the sum, so any text that follows the price
    // in the sentence is white.
    const auto coloured = [&](float amount) {
        return "<#FFD900>" + TextFormat::CurrencyMoney(amount, price.moneyType) + "<#FFFFFF>";
    };
    if (buyText) {
        buyText->SetListSubText(
            {{"{itemName}", Localize(config.caseNameID)}, {"{itemPrice}", coloured(price.BuyPrice())}});
    }
    // A case at 250 shows 2500 here. If the language library has no text under the name's ID with
    // -many added, the ordinary name stands after the 10.
    if (buyText10) {
        std::string many;
        const std::string manyID = config.caseNameID + "-many";
        if (!LanguageLibraryManager::GetText(manyID, many)) many = Localize(config.caseNameID);
        buyText10->SetListSubText({{"{itemName}", "10 " + many}, {"{itemPrice}", coloured(price.BuyPrice() * 10)}});
    }
    // The new texts may differ in length, so the layout is fitted again after both are set.
    if (cf) cf->RefreshContentFitters();
}

void GenericShopLootboxScript::OpenMenu() {
    PlaySFX("Open Shop");
    ShopBaseScript::OpenMenu();
}

// As the current screen it is closed through the manager; otherwise only its own menu closes and
// the manager's current screen is left alone.
void GenericShopLootboxScript::CloseUI() {
    const auto screens = GameUIScreensManager::Instance();
    if (screens->IsCurrent("lootboxScreen")) return screens->CloseCurrOpenedScreen();
    CloseMenu();
}

// A store of another kind than LootboxStoreData gives an empty list, and so no tabs. Without a
// store, the one from last time is read again.
void GenericShopLootboxScript::OpenShop(Ref<StoreData> store) {
    if (store) storeData = store;
    const Ref<LootboxStoreData> lootboxes = storeData.As<LootboxStoreData>();
    lootboxCategory = lootboxes ? lootboxes->category : std::vector<LootboxCategory>{};
    // SelectCategory ignores the index already chosen. Without this reset, a new store opened
    // while tab 0 was selected would go on showing the old store's cases.
    _selectedCategory = -1;
    _selectedOption = -1;
    BuildCategories();
}

void GenericShopLootboxScript::BuildCategories() {
    _categoryButtons.Show(Count(lootboxCategory), categoryPrefab, categoryParent,
                          [&](int i, LootboxCategoryUIPrefabScript& button) {
                              const LootboxCategory& category = lootboxCategory[i];
                              button.Object()->SetActive(true);
                              if (button.categoryName) button.categoryName->SetStringIDText(category.categoryName);
                              if (button.categoryImg) button.categoryImg->SetSprite(category.categorySprite);
                              if (button._backgroundIconImg && category._isOverrideBackgroundCaseSprite) {
                                  button._backgroundIconImg->SetSprite(category._overrideBackgroundCaseSprite);
                              }
                              // The buttons come from a pool and may carry a handler from an
                              // earlier filling. It is removed first, or one click would select
                              // twice, once with an old index.
                              button.categoryBtn->onClick.RemoveOwner(this);
                              button.categoryBtn->onClick.Add(this, [this, i] { SelectCategory(i); });
                          });
    if (!lootboxCategory.empty()) SelectCategory(0);
}

// An index outside the list or the tab already shown changes nothing, so a second click on a tab
// keeps the chosen case.
void GenericShopLootboxScript::SelectCategory(int index) {
    if (!HasIndex(lootboxCategory, index) || index == _selectedCategory) return;
    _selectedCategory = index;
    for (int i = 0; i < _categoryButtons.Count(); ++i) {
        if (const auto tab = _categoryButtons[i]->Get<UITabButton>()) tab->SetSelected(i == index);
    }
    const auto& cases = lootboxCategory[index].caseConfig;
    _optionButtons.Show(Count(cases), optionPrefab, optionParent, [&](int i, LootboxOptionUIPrefabScript& button) {
        const Ref<CaseConfig> config = cases[i];
        button.Object()->SetActive(true);
        if (button.caseName) button.caseName->SetStringIDText(config->caseNameID);
        if (button.chestImg) button.chestImg->SetSprite(config->caseSprite);
        if (button.pc) button.pc->SetActive(config->isPC);
        if (button.entertainment) button.entertainment->SetActive(!config->isPC);
        LabelPrice(button, *config);
        if (button.priceCurrency) {
            button.priceCurrency->SetSprite(GameManager::Instance()->GetSpriteCurrency(config->itemPrice.moneyType));
        }
        button.optionBtn->onClick.RemoveOwner(this);
        button.optionBtn->onClick.Add(this, [this, i] { SelectCase(i, false); });
    });
    // Case 0 of the new tab is a different case from case 0 of the last, so it must count as a new
    // choice. In a category without cases the index stays -1 and the controller keeps the case it
    // had.
    _selectedOption = -1;
    SelectCase(0, true);
}

// Choosing the same case again does nothing unless forced, which spares the controller a needless
// set-up of its preview.
void GenericShopLootboxScript::SelectCase(int index, bool forced) {
    if (!HasIndex(lootboxCategory, _selectedCategory)) return;
    const auto& cases = lootboxCategory[_selectedCategory].caseConfig;
    if (!HasIndex(cases, index) || (index == _selectedOption && !forced)) return;
    _selectedOption = index;
    for (int i = 0; i < _optionButtons.Count(); ++i) {
        const auto& button = _optionButtons[i];
        if (const auto tab = button->Get<UITabButton>()) tab->SetSelected(i == index);
        if (button->selectedFrame) button->selectedFrame->SetActive(i == index);
    }
    const Ref<CaseConfig> config = cases[index];
    const ItemPrice& price = config->itemPrice;
    // A case sold only for an advert leaves the last prices standing behind its hidden buttons.
    if (price.BuyPrice() != 0) {
        if (priceText) priceText->SetText(TextFormat::CurrencyMoney(price.BuyPrice(), price.moneyType, true));
        if (priceText10) priceText10->SetText(TextFormat::CurrencyMoney(price.BuyPrice() * 10, price.moneyType, true));
    }
    // The case is passed along because the controller still holds the previous one at this point;
    // without it the buttons would be judged by the wrong case.
    CheckSetActiveSpinButton(config);
    const Sprite currency = GameManager::Instance()->GetSpriteCurrency(price.moneyType);
    if (iconPrice) iconPrice->SetSprite(currency);
    if (iconPrice10) iconPrice10->SetSprite(currency);

    // The two set-up calls take no argument, so the controller must have its new case before they
    // run.
    lootboxController->caseConfig = config;
    lootboxController->SetUpCaseStatic();
    lootboxController->SetupUI();
    ShowBuyTexts(*config);
}

// Without a case given, the controller's is used; if that is missing too, only the text that all
// is won is hidden. Otherwise one of three rules applies: a case for an advert shows only the
// advert button, a case of unique rewards offers at most a single opening, and any other offers
// one and ten together.
void GenericShopLootboxScript::CheckSetActiveSpinButton(Ref<CaseConfig> config) {
    if (!config) config = lootboxController->caseConfig;
    // Hidden at the start, so that a message from the last case does not stay; only the branch for
    // unique rewards can bring it back.
    if (_gotAllRewardTMP) _gotAllRewardTMP->Object()->SetActive(false);
    if (!config) return;
    const bool free = config->itemPrice.BuyPrice() == 0;
    if (advertSpinButton) advertSpinButton->SetActive(free);
    // The prices are left as they were for a case opened only by an advert, and go out of sight with its buttons.
    for (const Ref<Text>& text : {priceText, priceText10}) {
        if (text) text->Object()->SetActive(!free);
    }
    for (const Ref<Image>& icon : {iconPrice, iconPrice10}) {
        if (icon) icon->Object()->SetActive(!free);
    }
    if (free) {
        spinButton->SetActive(false);
        spin10Button->SetActive(false);
        return;
    }
    if (config->IsUniqueReward()) {
        const bool notEarned = config->IsAnyRewardNotEarned();
        // One and the same reward must be both not yet earned and claimable. If A is earned and
        // claimable while B is neither, no opening is offered, though each half of the test is met
        // by one of them.
        bool claimable = false;
        for (const ProbabilityGroup& group : config->probabilityGroups) {
            for (const RewardData& reward : group.items) {
                claimable = claimable || (!reward.IsRewardAlreadyEarned() && reward.IsRewardClaimable());
            }
        }
        const bool spins = notEarned && claimable;
        spinButton->SetActive(spins);
        spin10Button->SetActive(false);
        // When everything is earned, the text says that all is won. When something is left but
        // cannot be claimed now, the text for the current rewards stands in its place. While an
        // opening is possible, neither shows.
        if (_gotAllRewardTMP) {
            _gotAllRewardTMP->SetStringIDText(
                std::string(notEarned ? LOOTBOX_GOT_ALL_CURRENT_REWARD : LOOTBOX_GOT_ALL_REWARD));
            _gotAllRewardTMP->Object()->SetActive(!spins);
        }
        return;
    }
    // Here rewards already earned do not matter: one claimable reward is enough for both buttons,
    // and with none both go.
    const bool any = config->IsAnyRewardClaimable();
    spinButton->SetActive(any);
    spin10Button->SetActive(any);
}

void UIShopScript::Describe(Type<UIShopScript>& type) {
    using Self = UIShopScript;
    type.Base<AnimatedScreen>();
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("TabSelected", &Self::TabSelected);
    type.Field("rightPanel", &Self::rightPanel);
    type.Operation("SwitchTab", &Self::SwitchTab);
}

void UIShopScript::OpenMenu() {
    SetActive(true);
    // Tab 0 always swaps the pages, so that the first opening shows it.
    if (TabSelected == 0) TabSelected = 1;
    // After an earlier visit to tab 0 the index now reads 1, so this call sees a change, shows
    // page 0 and hides page 1. From tab 2 it would hide page 2.
    SwitchTab(0);
    AnimatedScreen::OpenMenu();
}

// The old tab is unselected before the new one is selected, so that choosing the same tab again
// ends with it selected. In that case the pages are left alone. Tabs and pages are checked apart,
// so a tab may lack a page.
void UIShopScript::SwitchTab(int index) {
    if (HasIndex(tabButtons, TabSelected) && tabButtons[TabSelected]) tabButtons[TabSelected]->TabUnSelected();
    if (index != TabSelected) {
        if (HasIndex(rightPanel, index) && rightPanel[index]) rightPanel[index]->SetActive(true);
        if (HasIndex(rightPanel, TabSelected) && rightPanel[TabSelected]) rightPanel[TabSelected]->SetActive(false);
    }
    TabSelected = index;
    if (HasIndex(tabButtons, index) && tabButtons[index]) tabButtons[index]->TabSelected();
}

void UIShopScript::CloseMenu() {
    AnimatedScreen::CloseMenu();
    // Closing the panel saves at once, so what was done in it does not wait for a later save.
    OfflineDataManager::Instance()->SaveAllData();
}

}  // namespace pundo
