/*
 * Gives each store its own behaviour on top of the shared store screen, which is reached through
 * Screen(). The overrides respond to the store opening, a tab being selected and a purchase moving
 * on a step. The furniture and stock stores use them to move the tutorial blocker from button to
 * button, with markers that keep finished guidance from returning. The others use them for
 * upgrades, washer filters and shelf unlocking.
 */
#include "game/devices/stores/StoreBehaviours.h"

#include "engine/ui/Image.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/devices/pc/PcOpScreen.h"
#include "game/devices/pc/PcTutorial.h"
#include "game/devices/stores/StoreLessons.h"
#include "game/devices/stores/StoreProducts.h"
#include "game/devices/stores/StoreScreen.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/quests/Quests.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {
namespace {

using Blocker = TutorialUIBlockerIDEnum;

// The button that follows each PurchaseStep but the last.
constexpr std::array kChairButtons{Blocker::kursiCartBtn, Blocker::kursiPurchaseBtn, Blocker::kursiConfirmPurchaseBtn};
// Indexed by the value of the step, so the order must follow PurchaseStep. Purchased has no entry,
// and at() would throw for it.
constexpr std::array kStockButtons{Blocker::Ch0SayurCartBtn, Blocker::Ch0SayurPurchaseBtn,
                                   Blocker::Ch0SayurConfirmPurchaseBtn};

// Needs an existing PcOpScreen, as does HideBlocker, since the result is used unchecked.
void Show(Blocker id) {
    PcOpScreen::Existing()->tutorialUiBlocker->ActivateBlocker(id);
}

void HideBlocker() {
    PcOpScreen::Existing()->tutorialUiBlocker->DeactivateBlocker();
}

// The blocker goes away only if Mark returns true; otherwise whatever it shows is left alone.
void EndGuidance(const char* marker) {
    if (PcTutorial::Mark(marker)) HideBlocker();
}

// Tabs are matched by number, so a store's tabs must stand in the order of its category enum's
// values.
template <class Category>
bool IsTab(int tab, Category category) {
    return tab == static_cast<int>(category);
}

}  // namespace

// The StoreScreen must be present wherever a behaviour is used, because the result is dereferenced
// at once.
StoreScreen& StoreBehaviour::Screen() const {
    return *Get<StoreScreen>();
}

void UIAppDIY::Describe(Type<UIAppDIY>& type) {
    type.Register();
}

void UIAppDIY::OnOpened() {
    if (StoreLessons::IsChairStep()) Show(Blocker::kursiAddBtn);
    // The chair hint comes back at every opening during its step, but the table hint stops once
    // its marker is set by selecting the tab.
    if (StoreLessons::IsTableStep() && !PcTutorial::IsMarked(PcTutorial::kTableMarker)) Show(Blocker::mejaTabBtn);
}

void UIAppDIY::OnTabSelected(int tab, bool changed) {
    // Selecting the table tab counts even if it was already the current one, so changed is not
    // consulted.
    if (IsTab(tab, DIYProductType::Table) && StoreLessons::IsTableStep()) EndGuidance(PcTutorial::kTableMarker);
}

void UIAppDIY::OnStep(PurchaseStep step) {
    // Purchased is ruled out before the lookup because the array has no button for it. A step of
    // value 1 points to kursiPurchaseBtn.
    if (step != PurchaseStep::Purchased && StoreLessons::IsChairStep())
        Show(kChairButtons.at(static_cast<std::size_t>(step)));
}

void UIAppSayurCrate::Describe(Type<UIAppSayurCrate>& type) {
    type.Register();
}

void UIAppSayurCrate::OnOpened() {
    if (StoreLessons::IsFirstDayStep()) Show(Blocker::Ch0SayurAddBtn);
    if (StoreLessons::IsDrinksStep() && !PcTutorial::IsMarked(PcTutorial::kFridgeMarker))
        Show(Blocker::minumanDrinkTab);
    if (StoreLessons::IsCrackersStep() && !PcTutorial::IsMarked(PcTutorial::kCanMarker))
        Show(Blocker::KerupukKerupukTab);
}

void UIAppSayurCrate::OnTabSelected(int tab, bool changed) {
    // Unlike the table tab in UIAppDIY, a tab that was already current does not end the guidance
    // here.
    if (changed && IsTab(tab, SayurCrateProductType::Drink)) EndGuidance(PcTutorial::kFridgeMarker);
    if (changed && IsTab(tab, SayurCrateProductType::Crisp)) EndGuidance(PcTutorial::kCanMarker);
}

void UIAppSayurCrate::OnStep(PurchaseStep step) {
    if (step == PurchaseStep::Purchased) {
        // Hides the blocker after a purchase at any point of the tutorial, not just in the
        // first-day step that showed the buttons.
        if (Quests::InTutorial()) HideBlocker();
    } else if (StoreLessons::IsFirstDayStep()) {
        Show(kStockButtons.at(static_cast<std::size_t>(step)));
    }
}

void UIAppHobbies::Describe(Type<UIAppHobbies>& type) {
    type.Field("upgradeUiScreen", &UIAppHobbies::upgradeUiScreen).Required();
}

// At every opening, since its rows follow the rank.
void UIAppHobbies::OnOpened() {
    upgradeUiScreen->OpenMenu();
    PcOpScreen::Existing()->OpenApp(&Screen());
}

void UIAmazin::Describe(Type<UIAmazin>& type) {
    type.Field("filterStringIDs", &UIAmazin::filterStringIDs).Names("text");
    type.Field("sortItemFilterID", &UIAmazin::sortItemFilterID).Names("text");
    type.Field("currentFilterText", &UIAmazin::currentFilterText).Required();
    type.Field("filterOptions", &UIAmazin::filterOptions).Required();
    type.Field("sortOptions", &UIAmazin::sortOptions).Required();
    type.Operation("SetFilter", &UIAmazin::SetFilter);
}

void UIAmazin::OnTabSelected(int tab, bool changed) {
    if (!changed) return;
    // The washer tab offers filters and the other tabs offer sorting, so one of the two option
    // sets is active at a time.
    const bool filters = IsTab(tab, MachineType::Washer);
    filterOptions->SetActive(filters);
    sortOptions->SetActive(!filters);
    ApplyFilter(0);
    // Must follow ApplyFilter, which writes the name of filter 0 into the same text.
    if (!filters) currentFilterText->SetStringIDText(sortItemFilterID);
}

void UIAmazin::SetFilter(int target) {
    Screen().SetSortMenuOpen(false);
    // Choosing the current filter again just closes the menu, without a sound.
    if (target == _currentFilter) return;
    ApplyFilter(target);
    PlaySFX("Click Select");
}

// The target is both an index into filterStringIDs and a ClothesTypeEnum value, so the two must
// keep the same order. 0 shows every washer; 2 shows those whose ClothesType contains the value 2,
// under the third text.
void UIAmazin::ApplyFilter(int target) {
    _currentFilter = target;
    for (const auto& entry : Screen().Tabs().at(0)->entries) {
        // The first tab must hold AmazinProduct entries, as a cast to a reference throws on any
        // other type.
        const auto& washer = dynamic_cast<const AmazinProduct&>(entry->GetProduct());
        entry->SetActive(target == 0 || Contains(washer.ClothesType, static_cast<ClothesTypeEnum>(target)));
    }
    currentFilterText->SetStringIDText(filterStringIDs.at(target));
}

void UIMinimartUpgradeEntry::Describe(Type<UIMinimartUpgradeEntry>& type) {
    type.Field("shelf", &UIMinimartUpgradeEntry::shelf).Required();
    type.Field("itemIcon", &UIMinimartUpgradeEntry::itemIcon).Required();
    type.Field("itemName", &UIMinimartUpgradeEntry::itemName).Required();
    type.Field("unlockButtonText", &UIMinimartUpgradeEntry::unlockButtonText).Required();
}

// Filled at each enabling, so the row picks up the current name and price whenever it is shown
// again.
void UIMinimartUpgradeEntry::OnEnable() {
    itemIcon->SetSprite(shelf->ItemSprite());
    itemName->SetStringIDText(shelf->itemNameID);
    unlockButtonText->SetRawText(GameManager::Instance()->GetFormattedCurrencyBuyPrice(shelf->itemPrice));
}

void UIMinimart::Describe(Type<UIMinimart>& type) {
    type.Field("typeIcons", &UIMinimart::typeIcons);
    type.Field("itemCountStringID", &UIMinimart::itemCountStringID).Names("text");
    type.Field("cartButton", &UIMinimart::cartButton).Required();
    type.Operation("UnlockShelfConfirm", &UIMinimart::UnlockShelfConfirm);
}

void UIMinimart::OnOpened() {
    for (const auto& entry : Screen().Tabs().at(0)->entries) {
        const auto& supply = dynamic_cast<const MinimartProduct&>(entry->GetProduct());
        // typeIcons needs an icon for each product type in use, in the order of the enum's values.
        entry->typeIcon->SetSprite(typeIcons.at(static_cast<std::size_t>(supply.productType)));
        // None of the supplies holds anything that is counted.
        entry->itemCount->SetStringIDText(itemCountStringID, {{"{count}", 0}});
    }
}

void UIMinimart::OnTabSelected(int tab, bool changed) {
    // The cart serves the first tab, where the supplies are. Shelves are bought one at a time
    // through UnlockShelfConfirm and do not pass through the cart.
    cartButton->SetActive(tab == 0);
}

void UIMinimart::UnlockShelfConfirm(Ref<UIMinimartUpgradeEntry> selectedEntry) {
    const Ref<BuildItem> shelf = selectedEntry->shelf;
    // The callback holds the shelf itself and not the entry, so the purchase does not depend on
    // the selected row by the time the player confirms.
    Screen().AskToPay(shelf->itemPrice.BuyPrice(), {this, [this, shelf] { UnlockShelf(shelf); }});
}

void UIMinimart::UnlockShelf(Ref<BuildItem> shelf) {
    // Payment comes first. If it fails, the pop-up opens and nothing is delivered or saved.
    if (!GameManager::Instance()->ReduceCurrency(MoneyType::Lp, shelf->itemPrice.BuyPrice(), false))
        return Screen().OpenNoMoneyPopUp();
    // A delivery time of 0 days makes the shelf arrive at once.
    DeliverySystem::Instance()->AddItemOnDelivery(shelf, 0);
    PlaySFX("Buy");
    // Saved after both the payment and the delivery, so that the stored game does not hold one
    // without the other.
    OfflineDataManager::Instance()->SaveAllData();
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
}

}  // namespace pundo
