#pragma once

#include <string>
#include <vector>

#include "game/customisation/cosmetics/BuildingCosmeticSystem.h"
#include "game/devices/pc/PcApp.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class LanguageText;
class OpenClosePopUp;
class UIChangeSignEntry;
class UITabButton;

// The cards of one part of the building, under its tab.
struct BuildingCosmeticTabPanel {
    static void Describe(Type<BuildingCosmeticTabPanel>& type);

    BuildingCosmeticTypeEnum buildingCosmeticType = BuildingCosmeticTypeEnum::GerobakPundo;
    Ref<SceneObject> gridParent;
    Ref<SceneObject> entryParent;  // where the cards go, within gridParent; gridParent itself when none
    Ref<UITabButton> uiTabButton;
    std::vector<Ref<UIChangeSignEntry>> listUICometicEntry;  // in the order shown: owned first, then by name
    PooledComponent<UIChangeSignEntry> cards;                // makes them, in catalogue order
    Ref<UIChangeSignEntry> currSelectedEntry;
    Ref<UIChangeSignEntry> currEquippedEntry;
};

// The PC app that sells cosmetics for the cart, the roof and the sign. A card shows its item on the building at once;
// what is bought is worn only when the player says so, and closing puts back what is worn.
class UIBuildingCosmetic : public PcApp {
public:
    static void Describe(Type<UIBuildingCosmetic>& type);
    using Part = BuildingCosmeticTypeEnum;

    void OpenMenu() override;
    void CloseMenu() override;

    void SelectTab(Part part, bool bypass);
    void SelectEntry(Part part, Ref<UIChangeSignEntry> entry);
    void RefreshEntry(Part part, bool checkOwned);
    void PurchaseCosmeticItem(Part part, Ref<UIChangeSignEntry> entry);
    void OpenPurchasePopup(Part part, Ref<UIChangeSignEntry> entry);
    void EquipCosmeticItem(Part part, Ref<UIChangeSignEntry> entry);
    void PreviewCosmeticItem(Part part, Ref<UIChangeSignEntry> entry);
    void BtnClicked_ConfirmPurchase();
    void OnCosmeticItemUnlockedCallback(Part part, Ref<SignItemData> item);

    BuildingCosmeticTabPanel* GetPanel(Part part);
    Part CurrentTab() const { return currCosmeticTab; }

private:
    void BuildEntries();
    void WireEntry(BuildingCosmeticTabPanel& panel, Ref<UIChangeSignEntry> entry, const Ref<SignItemData>& item);
    void OpenNoMoneyPopup();

    std::vector<BuildingCosmeticTabPanel> listTabPanel;
    Part currCosmeticTab = Part::GerobakPundo;
    Ref<UIChangeSignEntry> entryPrefab;
    Ref<OpenClosePopUp> uiPurchasePopup;
    Ref<LanguageText> uiConfirmDescTMP;
    std::string uiConfirmDescID;
    std::string successPurchaseSFX;
    std::string nameReplacement = "{name}";
    std::string valueReplacement = "{value}";
    Ref<OpenClosePopUp> uiNotEnoughMoneyPopup;
    std::string notEnoughMoneySFX;
    Part entryPurchaseComseticType = Part::GerobakPundo;
    Ref<UIChangeSignEntry> entryToPurchase;
    bool hasInitialize = false;
};

}  // namespace pundo
