/*
 * Runs a store screen with tabbed pages, a detail panel shared by those pages, and goods that are
 * bought once. Opening goes through the screen manager and then SwitchTab, which shows the page,
 * picks a tile for the detail panel and clears the marks of new goods. A good draws its state from
 * the saved list of keys, and a purchase writes its key back there before the claim screen
 * appears. The selected tab, the selected tile and the shop opened on top are the state the
 * screen's methods share.
 */
#include "game/rewards/exclusive/ExclusiveStoreUIScript.h"
#include "game/rewards/claim/ClaimRewardScript.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameManager.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/definitions/ItemData.h"
#include "game/progression/Ledger.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/progression/level/RatingManager.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/exclusive/NewItemNotifier.h"
#include "game/rewards/shops/GenericShopLootboxScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {
void ExclusiveStoreDetailScript::Describe(Type<ExclusiveStoreDetailScript>& type) {
    using Self = ExclusiveStoreDetailScript;
    type.Field("btn", &Self::btn).Required();
    type.Field("_selectedBorder", &Self::_selectedBorder);
    type.Field("_name", &Self::_name);
    type.Field("_image", &Self::_image);
    type.Field("nameID", &Self::nameID).Names("text");
    type.Field("infoID", &Self::infoID).Names("text");
    type.Field("infoID_PCOnly", &Self::infoID_PCOnly);
    type.Field("spriteItem", &Self::spriteItem);
}

void ExclusiveStoreDetailScript::SetSelected(bool selected) {
    if (_selectedBorder) _selectedBorder->SetActive(selected);
}

void ExclusiveUnlockUIScript::Describe(Type<ExclusiveUnlockUIScript>& type) {
    using Self = ExclusiveUnlockUIScript;
    type.Field("priceImage", &Self::priceImage);
    type.Field("priceText", &Self::priceText);
    type.Field("buyButton", &Self::buyButton);
    type.Field("soldOutBG", &Self::soldOutBG);
    type.Field("isEnum", &Self::isEnum);
    type.Field("nameProduct", &Self::nameProduct);
    type.Field("data", &Self::data).Required();
    type.Field("type", &Self::type);
    type.Field("img", &Self::img);
    type.Field("textName", &Self::textName);
    // The registered name differs from the member's, so renaming the member must leave this string
    // as it is.
    type.Field("ItemPrice", &Self::_itemPrices);
    type.Field("_isIncreaseRating", &Self::_isIncreaseRating);
    type.Field("_increaseValue", &Self::_increaseValue);
    type.Operation("BuyUnlockabkle", &Self::BuyUnlockabkle);
}

// The button must be found before ShowSavedState runs, because SetLocked attaches the buy handler
// to it. The product list may call ShowSavedState earlier, while buyButton is still empty; this
// later pass then wires the button.
void ExclusiveUnlockUIScript::OnFirstFrame() {
    if (!buyButton) buyButton = Get<Button>();
    StartRoutine(WhenSaveLoaded({this, &ExclusiveUnlockUIScript::ShowSavedState}));
}

// May run more than once for the same good, from its own first frame and from the product list.
// Repeating it is allowed because SetLocked replaces the click handler instead of adding another.
void ExclusiveUnlockUIScript::ShowSavedState() {
    if (isEnum) {
        SetLocked(Contains(OfflineDataManager::Instance()->buyableUnlockedList, Key()));
    } else if (data) {
        // The price from the data replaces the one set on the component, and BuyUnlockabkle later
        // charges this same member.
        _itemPrices = data->itemPrice;
        if (img) img->SetSprite(data->ItemSprite());
        if (textName) textName->SetStringIDText(data->itemNameID);
    }
    // Drawn after the branches, since the data branch may just have changed both the currency and
    // the amount.
    if (priceImage) priceImage->SetSprite(GameManager::Instance()->GetSpriteCurrency(_itemPrices.moneyType));
    if (priceText) priceText->SetText(TextFormat::CurrencyDigit(_itemPrices.BuyPrice()));
}

// Brings the sold-out tag, the button and the rating bonus in line with one flag. It neither
// charges nor saves anything, so it serves a fresh purchase and a restored one alike.
void ExclusiveUnlockUIScript::SetLocked(bool bought) {
    if (soldOutBG) soldOutBG->SetActive(bought);
    if (buyButton) {
        // A button of its own gives way to the tag; the good's own button only stops buying.
        if (soldOutBG && buyButton->Object() != Object()) buyButton->Object()->SetActive(!bought);
        buyButton->SetInteractable(!bought);
        // Removing this owner's handler first keeps a single one however often the state is shown.
        // With two handlers one click would run the purchase twice.
        buyButton->onClick.RemoveOwner(this);
        if (!bought) buyButton->onClick.Add(this, &ExclusiveUnlockUIScript::BuyUnlockabkle);
    }
    // The bonus is registered under the good's key, both at purchase and when a bought good is
    // restored. Without a rating manager it is skipped.
    if (bought && _isIncreaseRating) {
        if (const auto rating = RatingManager::Existing()) rating->AddXPIncrease(Key(), {}, _increaseValue);
    }
}

// A refused purchase returns before anything has changed. An allowed one locks the good, takes the
// money, records the key, saves, and then tells the player and the listeners.
void ExclusiveUnlockUIScript::BuyUnlockabkle() {
    const auto game = GameManager::Instance();
    const auto levels = LevelXPManager::Existing();
    // The check weighs balance, player level and rank together. Without a level manager the level
    // counts as 0.
    const PurchaseCheck check = _itemPrices.CheckPurchase(game->GetCurrency(_itemPrices.moneyType),
                                                          levels ? levels->currPlayerLevel() : 0, Ledger::Rank());
    // Over the store the banner shows only when told to.
    if (check != PurchaseCheck::Allowed) return Refuse("popup-no-money", {.bypassStopNotify = true});
    // Locking comes before the payment, so the button has already lost its buy handler when the
    // calls below run.
    SetLocked(true);
    game->ReduceCurrency(_itemPrices.moneyType, _itemPrices.BuyPrice(), false);
    const auto save = OfflineDataManager::Instance();
    // The key has to be in the list before SaveAllData, or the save would hold the payment without
    // the good. The Contains test keeps a key from being listed twice.
    if (isEnum && !Contains(save->buyableUnlockedList, Key())) save->buyableUnlockedList.push_back(Key());
    save->SaveAllData();
    PlaySFX("Buy");
    // This reward is built for the claim screen; the purchase itself is already recorded above.
    // Without data it keeps its default picture and name.
    RewardData shown{RewardTypeEnum::Other, 1};
    if (data) {
        shown.otherSprite = data->ItemSprite();
        shown.otherName = data->itemNameID;
    }
    ClaimRewardScript::Show({shown});
    // Raised last, so a listener that looks up an enum good's key in the saved list already finds
    // it.
    game->onUnlockPurchased.Raise(Key());
}

void ExclusiveStoreUIScript::Describe(Type<ExclusiveStoreUIScript>& type) {
    using Self = ExclusiveStoreUIScript;
    type.Base<AnimatedScreen>();
    // The instance is ignored: the static Open looks the store up through the screen manager.
    type.Operation("Open", [](Self&, int page) { Open(page); });
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("TabSelected", &Self::TabSelected);
    type.Field("rightPanel", &Self::rightPanel);
    type.Field("_lootboxScreen", &Self::_lootboxScreen);
    type.Field("_detailImage", &Self::_detailImage);
    type.Field("_detailName", &Self::_detailName);
    type.Field("_detailInfo", &Self::_detailInfo);
    type.Field("_gridList", &Self::_gridList);
    type.Field("productList", &Self::productList);
    type.Operation("SwitchTab", &Self::SwitchTab);
    type.Operation("OpenLootboxScreen", &Self::OpenLootboxScreen);
    type.Operation("CloseCurrOpenedScreen", &Self::CloseCurrOpenedScreen);
}

void ExclusiveStoreUIScript::Open(int page) {
    const auto screens = GameUIScreensManager::Instance();
    // If the manager does not open the screen, the tab stays as it was.
    if (!screens->Open("exclusiveStoreScreen")) return;
    if (const auto store = screens->Screen<ExclusiveStoreUIScript>("exclusiveStoreScreen")) store->SwitchTab(page);
}

void ExclusiveStoreUIScript::OnFirstFrame() {
    for (const Ref<ExclusiveStoreDetailScript>& tile : _gridList) {
        tile->btn->onClick.RemoveOwner(this);
        // The tile is captured by value, so each handler keeps a reference to its own tile after
        // the loop ends.
        tile->btn->onClick.Add(this, [this, tile] { SelectGrid(tile); });
    }
    // Open may already have switched tabs by now, so this uses the current tab and not the first
    // one.
    ShowTileOfPage(TabSelected);
    // Covers a page without tiles: the panel then shows the first tile of the whole grid. A tile
    // chosen earlier is left alone.
    if (!_currSelected && !_gridList.empty()) SelectGrid(_gridList.front());
}

// The detail panel stands beside every page, so it tells of a tile of the page in view.
void ExclusiveStoreUIScript::ShowTileOfPage(int index) {
    if (!HasIndex(rightPanel, index) || !rightPanel[index]) return;
    const SceneObject& page = *rightPanel[index];
    // A tile already chosen on this page stays chosen, so coming back to the same tab does not
    // reset the player's pick.
    if (_currSelected && _currSelected->Object()->IsWithin(page)) return;
    const auto* first = FindIf(
        _gridList, [&](const Ref<ExclusiveStoreDetailScript>& tile) { return tile && tile->Object()->IsWithin(page); });
    // A page without a tile leaves the previous selection and its details in place.
    if (first) SelectGrid(*first);
}

// Clears every border before setting one, so a single tile is marked whichever was selected
// before. The tile must not be null, as it is used without a test.
void ExclusiveStoreUIScript::SelectGrid(Ref<ExclusiveStoreDetailScript> tile) {
    _currSelected = tile;
    for (const Ref<ExclusiveStoreDetailScript>& each : _gridList) each->SetSelected(false);
    tile->SetSelected(true);
    RefreshDetailPanel(tile);
}

void ExclusiveStoreUIScript::RefreshDetailPanel(Ref<ExclusiveStoreDetailScript> tile) {
    if (_detailName) _detailName->SetStringIDText(tile->nameID);
    if (_detailInfo) _detailInfo->SetStringIDText(tile->infoID);
    if (_detailImage) _detailImage->SetSprite(tile->spriteItem);
}

// During the tutorial the base OpenMenu is not reached, so the screen stays shut and the player
// gets a notice.
void ExclusiveStoreUIScript::OpenMenu() {
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    AnimatedScreen::OpenMenu();
}

// Accepts an index outside the lists: the tab and page steps are skipped, yet the index is still
// stored as the selected tab.
void ExclusiveStoreUIScript::SwitchTab(int index) {
    const int previous = TabSelected;
    if (HasIndex(tabButtons, previous) && tabButtons[previous]) tabButtons[previous]->TabUnSelected();
    // With the same index the two lines below would switch the page on and then straight off
    // again, leaving the store empty.
    if (index != previous) {
        if (HasIndex(rightPanel, index) && rightPanel[index]) rightPanel[index]->SetActive(true);
        if (HasIndex(rightPanel, previous) && rightPanel[previous]) rightPanel[previous]->SetActive(false);
    }
    TabSelected = index;
    if (HasIndex(tabButtons, index) && tabButtons[index]) tabButtons[index]->TabSelected();
    ShowTileOfPage(index);
    if (!productList) return;
    // Must come after the page was switched on, because a notifier refuses to be marked as seen
    // while its object is inactive. GetTab matches the tab's own tabIndex, not its place in the
    // list, and may find none.
    if (ExclusiveStoreTab* tab = productList->GetTab(index)) {
        tab->DeactivateIndicator();
        // A tab updates just its own mark, so the mark on the store's button has to be worked out
        // again here.
        productList->UpdateIndicatorState();
    }
}

void ExclusiveStoreUIScript::OpenLootboxScreen(int) {
    if (!_lootboxScreen) return;
    OpenScreen(_lootboxScreen);
    _lootboxScreen->OpenShop();
}

// The crate shop opens over the store as a part of it, not through the screen manager: the store stays the current
// screen, and closing the store closes the shop with it.
void ExclusiveStoreUIScript::OpenScreen(Ref<AnimatedScreen> screen) {
    screen->OpenMenu();
    _currOpenScreen = screen;
    // The blocker belongs to the crate lesson, so it is raised when that lesson is due and the
    // main tutorial is not running.
    if (Quests::InTutorial() || !Tutorials::Due(Lesson::GachaLootbox)) return;
    if (const auto blocker = TutorialUIBlockerScript::OfScreens()) {
        blocker->ActivateBlocker(TutorialUIBlockerIDEnum::GachaTutorialLootboxBtn);
    }
}

// Dropping the reference makes a second call do nothing, which lets CloseMenu call this whether or
// not a shop is open.
void ExclusiveStoreUIScript::CloseCurrOpenedScreen() {
    if (_currOpenScreen) _currOpenScreen->CloseMenu();
    _currOpenScreen = {};
}

// Checks which blocker is active first, so that closing the store does not lift one raised for
// another step.
void ExclusiveStoreUIScript::LeaveTutorialBlocker() {
    const auto blocker = TutorialUIBlockerScript::OfScreens();
    if (blocker && blocker->ActiveBlocker() == TutorialUIBlockerIDEnum::GachaTutorialLootboxBtn) {
        blocker->DeactivateBlocker();
    }
}

// The shop on top closes before the store itself, and the save follows once both are shut.
void ExclusiveStoreUIScript::CloseMenu() {
    CloseCurrOpenedScreen();
    AnimatedScreen::CloseMenu();
    OfflineDataManager::Instance()->SaveAllData();
    LeaveTutorialBlocker();
    if (productList) productList->UpdateIndicatorState();
}

// Asks the screen manager to close the current screen; its CloseCurrOpenedScreen is a different
// method from the store's own, which closes the shop on top.
void ExclusiveStoreUIScript::CloseUI() {
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    LeaveTutorialBlocker();
    if (productList) productList->UpdateIndicatorState();
}

// Keeps the canvas off until the next frame and then turns it on again. Without a canvas the
// routine ends at once.
Routine ExclusiveStoreUIScript::FixScreen() {
    const auto canvas = Get<Canvas>();
    if (!canvas) co_return;
    canvas->SetEnabled(false);
    co_await NextFrame();
    canvas->SetEnabled(true);
}

}  // namespace pundo
