/*
 * Builds one tab of item cards for each panel when the app is first opened, then keeps the cards
 * in step with BuildingCosmeticSystem, which holds what is unlocked, equipped and previewed.
 * Clicks on a card arrive through the handlers set in WireEntry, which pass the part and the card
 * on, and each action looks its panel up again by part. A purchase takes two steps:
 * OpenPurchasePopup remembers the card, and BtnClicked_ConfirmPurchase charges for it. The unlock
 * event then marks the card as owned and sorts its tab again.
 */
#include "game/customisation/cosmetics/UIBuildingCosmetic.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"
#include "game/customisation/cosmetics/SignItemData.h"
#include "game/customisation/cosmetics/UIChangeSignEntry.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {
namespace {

// The instance is fetched at each call and dereferenced unchecked, so the system must exist before
// the app is opened.
BuildingCosmeticSystem& System() {
    return *BuildingCosmeticSystem::Instance();
}

// Names as a reader would order them, whatever their case.
bool NameBefore(const std::string& a, const std::string& b) {
    // The casts matter because tolower is undefined for negative char values, which bytes outside
    // ASCII can have. Comparing lowered letters puts "cart" before "Roof", although a plain
    // comparison puts capitals first.
    return std::ranges::lexicographical_compare(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// entryParent is not marked Required because BuildEntries falls back to gridParent, while
// gridParent and uiTabButton are used without a null check.
void BuildingCosmeticTabPanel::Describe(Type<BuildingCosmeticTabPanel>& type) {
    type.Field("buildingCosmeticType", &BuildingCosmeticTabPanel::buildingCosmeticType);
    type.Field("gridParent", &BuildingCosmeticTabPanel::gridParent).Required();
    type.Field("entryParent", &BuildingCosmeticTabPanel::entryParent);
    type.Field("uiTabButton", &BuildingCosmeticTabPanel::uiTabButton).Required();
}

void UIBuildingCosmetic::Describe(Type<UIBuildingCosmetic>& type) {
    using Self = UIBuildingCosmetic;
    type.Base<PcApp>();
    type.Field("listTabPanel", &Self::listTabPanel);
    type.Field("currCosmeticTab", &Self::currCosmeticTab);
    type.Field("entryPrefab", &Self::entryPrefab).Required();
    type.Field("uiPurchasePopup", &Self::uiPurchasePopup).Required();
    type.Field("uiConfirmDescTMP", &Self::uiConfirmDescTMP).Required();
    type.Field("uiConfirmDescID", &Self::uiConfirmDescID).Names("text");
    type.Field("successPurchaseSFX", &Self::successPurchaseSFX).Names("sound");
    type.Field("uiNotEnoughMoneyPopup", &Self::uiNotEnoughMoneyPopup).Required();
    type.Field("notEnoughMoneySFX", &Self::notEnoughMoneySFX).Names("sound");
    type.Operation("BtnClicked_ConfirmPurchase", &Self::BtnClicked_ConfirmPurchase);
}

void UIBuildingCosmetic::OpenMenu() {
    PcApp::OpenMenu();
    if (!hasInitialize) {
        BuildEntries();
    } else {
        // Ownership may have changed while the app was closed, so the cards of every tab are read
        // again. Sorting is left to SelectTab, which does it for the tab being shown.
        for (BuildingCosmeticTabPanel& panel : listTabPanel) {
            for (const Ref<UIChangeSignEntry>& entry : panel.listUICometicEntry) {
                entry->SetOwned(System().IsCosmeticUnlocked(panel.buildingCosmeticType, entry->ItemData()));
            }
        }
    }
    // The tab to show is already the current one, so without the bypass SelectTab would return
    // early and neither the cards nor the preview camera would be set up.
    SelectTab(currCosmeticTab, true);
}

void UIBuildingCosmetic::BuildEntries() {
    // Set so that later openings only refresh the cards; building twice would add the click
    // handlers and the unlock subscription again.
    hasInitialize = true;
    for (BuildingCosmeticTabPanel& panel : listTabPanel) {
        const Part part = panel.buildingCosmeticType;
        const std::vector<Ref<SignItemData>> items = System().GetAllCosmeticItem(part, false);
        panel.cards.Show(Count(items), entryPrefab, panel.entryParent ? panel.entryParent : panel.gridParent,
                         [&](int i, UIChangeSignEntry& card) { WireEntry(panel, card, items[i]); });
        // The part is captured by value because the handler runs long after this loop has ended.
        // Without the bypass, clicking the current tab does nothing.
        panel.uiTabButton->Get<Button>()->onClick.Add(this, [this, part] { SelectTab(part, false); });
    }
    System().onCosmeticItemUnlocked.Add(this, &UIBuildingCosmetic::OnCosmeticItemUnlockedCallback);
}

// A card of the part's catalogue: its item, its marks, and its three buttons, with whatever the template had on them
// dropped.
void UIBuildingCosmetic::WireEntry(BuildingCosmeticTabPanel& panel, Ref<UIChangeSignEntry> entry,
                                   const Ref<SignItemData>& item) {
    // The handlers below keep the part rather than the panel reference, and find the panel through
    // GetPanel when they run.
    const Part part = panel.buildingCosmeticType;
    entry->Object()->SetName(item->itemID);
    const bool equipped = System().IsCosmeticItemEquipped(part, item);
    entry->InitEntry(item, System().IsCosmeticUnlocked(part, item), equipped);
    entry->SetSelected(equipped);
    entry->purchaseButton->onClick.RemoveAll();
    entry->purchaseButton->onClick.Add(this, [this, part, entry] { PurchaseCosmeticItem(part, entry); });
    entry->equipButton->onClick.RemoveAll();
    entry->equipButton->onClick.Add(this, [this, part, entry] { EquipCosmeticItem(part, entry); });
    entry->entryButton->onClick.RemoveAll();
    entry->entryButton->onClick.Add(this, [this, part, entry] { PreviewCosmeticItem(part, entry); });
    panel.listUICometicEntry.push_back(entry);
    // The worn item's card also starts as the selected one, matching the marks set above, so that
    // the next selection or equip knows which card to clear.
    if (equipped) panel.currEquippedEntry = panel.currSelectedEntry = entry;
}

// Callers take null as nothing to do and return quietly, since the failed lookup has already been
// logged here.
BuildingCosmeticTabPanel* UIBuildingCosmetic::GetPanel(Part part) {
    BuildingCosmeticTabPanel* panel = FindBy(listTabPanel, &BuildingCosmeticTabPanel::buildingCosmeticType, part);
    if (!panel) {
        Log::Warning("[UIBuildingCosmetic] Can't find BuildingCosmeticTabPanel with BuildingCosmeticType: '{}'",
                     EnumName(part));
    }
    return panel;
}

void UIBuildingCosmetic::SelectTab(Part part, bool bypass) {
    if (!bypass && part == currCosmeticTab) return;
    // Checked before anything is changed, so a part with no panel leaves the current tab as it
    // was.
    if (!GetPanel(part)) return;
    currCosmeticTab = part;
    for (const BuildingCosmeticTabPanel& panel : listTabPanel) {
        const bool current = panel.buildingCosmeticType == part;
        panel.gridParent->SetActive(current);
        panel.uiTabButton->SetSelected(current);
    }
    RefreshEntry(part, true);
    // All preview cameras go off before the chosen one goes on; in the other order the chosen one
    // would be switched off too.
    System().SetActiveAllPreviewRTCam(false);
    System().SetActivePreviewRTCam(part, true);
}

// Sorts the part's cards and moves their objects to match. checkOwned reads ownership from the
// system first, which must come before the sort because the sort depends on it.
void UIBuildingCosmetic::RefreshEntry(Part part, bool checkOwned) {
    BuildingCosmeticTabPanel* panel = GetPanel(part);
    if (!panel) return;
    if (checkOwned) {
        for (const Ref<UIChangeSignEntry>& entry : panel->listUICometicEntry) {
            entry->SetOwned(System().IsCosmeticUnlocked(part, entry->ItemData()));
        }
    }
    // Owned cards come first and names decide within each group: unowned "Apple", owned "Zebra"
    // and owned "banana" end up as banana, Zebra, Apple. Being stable, the sort keeps cards with
    // equal names in their previous order.
    std::ranges::stable_sort(panel->listUICometicEntry, [](const auto& a, const auto& b) {
        if (a->IsOwned() != b->IsOwned()) return a->IsOwned();
        return NameBefore(a->ItemData()->Name(), b->ItemData()->Name());
    });
    for (int i = 0; i < static_cast<int>(panel->listUICometicEntry.size()); ++i) {
        // Sorting the list does not move anything on screen; the sibling indices carry the new
        // order over to the card objects.
        panel->listUICometicEntry[i]->Object()->SetSiblingIndex(i);
    }
}

void UIBuildingCosmetic::SelectEntry(Part part, Ref<UIChangeSignEntry> entry) {
    BuildingCosmeticTabPanel* panel = GetPanel(part);
    // When the card is selected already there is no mark to move.
    if (!panel || panel->currSelectedEntry == entry) return;
    if (panel->currSelectedEntry) panel->currSelectedEntry->SetSelected(false);
    panel->currSelectedEntry = entry;
    entry->SetSelected(true);
}

void UIBuildingCosmetic::PreviewCosmeticItem(Part part, Ref<UIChangeSignEntry> entry) {
    if (!GetPanel(part)) return;
    SelectEntry(part, entry);
    System().PreviewCosmeticItem(part, entry->ItemData());
}

void UIBuildingCosmetic::PurchaseCosmeticItem(Part part, Ref<UIChangeSignEntry> entry) {
    if (!GetPanel(part)) return;
    SelectEntry(part, entry);
    OpenPurchasePopup(part, entry);
}

void UIBuildingCosmetic::OpenPurchasePopup(Part part, Ref<UIChangeSignEntry> entry) {
    const GameManager& game = *GameManager::Instance();
    const SignItemData& item = *entry->ItemData();
    // A balance equal to the price is enough: with 500 held, a price of 500 opens the confirmation
    // and 501 opens the other popup.
    if (game.GetCurrency(item.itemPrice.moneyType) < item.itemPrice.BuyPrice()) return OpenNoMoneyPopup();
    // The confirm button passes no arguments, so the part and card are kept here for
    // BtnClicked_ConfirmPurchase.
    entryPurchaseComseticType = part;
    entryToPurchase = entry;
    uiConfirmDescTMP->SetStringIDText(uiConfirmDescID,
                                      {SubstituteText::OfText(nameReplacement, item.itemNameID),
                                       {valueReplacement, game.GetFormattedCurrencyBuyPrice(item.itemPrice)}});
    uiPurchasePopup->OpenMenu();
}

void UIBuildingCosmetic::OpenNoMoneyPopup() {
    uiNotEnoughMoneyPopup->OpenMenu();
    if (!notEnoughMoneySFX.empty()) PlaySFX(notEnoughMoneySFX);
}

// A cosmetic that is owned already is never charged again, however often the confirmation is pressed.
void UIBuildingCosmetic::BtnClicked_ConfirmPurchase() {
    // Empty until a confirmation has been opened for some card.
    if (!entryToPurchase) return;
    const Ref<SignItemData> item = entryToPurchase->ItemData();
    if (System().IsCosmeticUnlocked(entryPurchaseComseticType, item)) return;
    // The balance was only compared when the popup opened. The money is taken here, and a refusal
    // ends the purchase before anything is unlocked.
    if (!GameManager::Instance()->ReduceCurrency(item->itemPrice, false, false)) return OpenNoMoneyPopup();
    if (!successPurchaseSFX.empty()) PlaySFX(successPurchaseSFX);
    // The card is not touched here; OnCosmeticItemUnlockedCallback, subscribed in BuildEntries,
    // changes its buttons and its place in the list.
    System().UnlockCosmetic(entryPurchaseComseticType, item, true);
}

void UIBuildingCosmetic::EquipCosmeticItem(Part part, Ref<UIChangeSignEntry> entry) {
    BuildingCosmeticTabPanel* panel = GetPanel(part);
    if (!panel) return;
    SelectEntry(part, entry);
    // Selection comes before this check, so a card that is worn already still becomes the selected
    // one.
    if (System().IsCosmeticItemEquipped(part, entry->ItemData())) return;
    System().EquipCosmeticItem(part, entry->ItemData(), false, {}, true);
    // The old mark is cleared before the new one is set, so the result is right even if both are
    // the same card.
    if (panel->currEquippedEntry) panel->currEquippedEntry->SetEquip(false);
    entry->SetEquip(true);
    panel->currEquippedEntry = entry;
}

void UIBuildingCosmetic::OnCosmeticItemUnlockedCallback(Part part, Ref<SignItemData> item) {
    BuildingCosmeticTabPanel* panel = GetPanel(part);
    if (!panel) return;
    for (const Ref<UIChangeSignEntry>& entry : panel->listUICometicEntry) {
        // Cards are matched by item reference, and the search stops at the first match.
        if (entry->ItemData() == item) {
            entry->SetOwned(true);
            break;
        }
    }
    // Ownership need not be read again, as the one card concerned was just updated; the sort moves
    // it up among the owned ones.
    RefreshEntry(part, false);
}

void UIBuildingCosmetic::CloseMenu() {
    PcApp::CloseMenu();
    // Turns off the cameras of every part and drops every preview, because the player may have
    // tried items in several tabs before closing.
    System().SetActiveAllPreviewRTCam(false);
    System().RevertAllPreviewCosmeticItem();
}

}  // namespace pundo
