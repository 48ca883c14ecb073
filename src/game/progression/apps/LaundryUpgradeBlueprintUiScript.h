/*
 * Keeps the state that links a click on a row to the later confirmation, along with the tab shown
 * and the lists of rows. Rows call the ClickUnlock methods and the select methods, and the
 * confirmation leads to OnClickBuy.
 */
#pragma once

#include <variant>

#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/apps/PurchaseApp.h"
#include "game/progression/upgrades/BusinessRoomIDEnum.h"

namespace pundo {

class BlueprintUIGrid;
class UITabButton;

// The blueprint app, where rooms and floor cells are bought on one tab and features on the other.
class LaundryUpgradeBlueprintUiScript : public PurchaseApp {
public:
    static void Describe(Type<LaundryUpgradeBlueprintUiScript>& type);

    void OpenMenu() override;
    void SwitchTab(int index);
    void NextPrevTab(bool isNext);
    // Each list has its own selection: choosing a room leaves the features as they are. A null row
    // deselects the whole list.
    void SelectRoom(Ref<BlueprintUIGrid> row) { Select(roomGrids, row); }
    void SelectFeature(Ref<BlueprintUIGrid> row) { Select(featureGrids, row); }

    void ClickUnlockRoom(BusinessRoomIDEnum roomID);
    void ClickUnlockFeature(BusinessFeatureIDEnum featureID);
    void ClickUnlockRoomGrid(RoomGridFloor floor);
    void OnClickBuy();

private:
    using Rows = std::vector<Ref<BlueprintUIGrid>>;

    static void Select(const Rows& rows, Ref<BlueprintUIGrid> selected);

    void OnFrame() override;
    void RefreshRows();
    void ChangePanels();
    void BuyFeature(BusinessFeatureIDEnum featureID);
    void BuyCell(RoomGridFloor floor);
    void ShowPurchase();

    std::vector<Ref<UITabButton>> tabButtons;
    Ref<SceneObject> roomPanel;
    Ref<SceneObject> featuresPanel;
    Rows roomGrids;
    Rows featureGrids;
    Rows cellGrids;

    int tabSelected = -1;  // index of the tab shown, -1 before any
    // At most one purchase waits here, and the type held tells its kind. Starting with monostate
    // makes a default value mean no choice.
    std::variant<std::monostate, BusinessRoomIDEnum, BusinessFeatureIDEnum, RoomGridFloor> currentChoice;
};

}  // namespace pundo
