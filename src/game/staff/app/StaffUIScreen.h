/*
 * Lays out the staff screen of the in-game PC as three types: the screen itself, a row for a
 * member and a line for a requirement. The screen hands a row itself, the member, its id and the
 * locked state through RefreshUI, so the two can refer to each other, and a choice of member is
 * passed about as an id string. Paid actions go through Confirm, which takes a price and the
 * method to run, and the three Confirmed methods have the shape it accepts.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/devices/pc/PcApp.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/quests/story/StoryRecords.h"
#include "game/staff/BasicUpgradeUIGrid.h"
#include "game/staff/StaffManager.h"

namespace pundo {

// Ref members and parameters need only these names. StaffUIScreen has to be among them because
// StaffUIGrid refers to the screen before the screen is defined.
class Button;
class Image;
class LanguageText;
class Slider;
class StaffUIScreen;
class Text;
class UISelectionSwitch;

// One requirement line with its check mark.
struct SpecialUpgradeReqGrid {
    static void Describe(Type<SpecialUpgradeReqGrid>& type);

    // The line shown, its mark, and its text with {value}.
    void Show(bool met, const std::string& descStringId, float value) const;

    // Show is const and can still change what is seen, since it works on the objects behind these
    // references and cannot reassign the references themselves.
    Ref<SceneObject> gridPanel;
    Ref<SceneObject> checkmark;
    Ref<LanguageText> reqDescText;
};

// A member's row in the staff app's list: portrait, name, and the paid days left.
class StaffUIGrid : public Component {
public:
    static void Describe(Type<StaffUIGrid>& type);

    void RefreshUI(Ref<StaffUIScreen> uiOffice, bool unlocked, Ref<BusinessStaffBaseClass> member,
                   const std::string& id);
    void OnClickBtn();
    // Takes the chosen id instead of a flag, so the same argument can go to every row and each can
    // compare it with its own staffID.
    void SetSelected(const std::string& id) const;
    const std::string& StaffID() const { return staffID; }

private:
    Ref<Image> iconImage;
    Ref<LanguageText> nameText;
    Ref<LanguageText> descText;
    Ref<LanguageText> durText;
    Ref<Slider> durFill;
    Ref<Image> bg;
    Color normalBgColor = kWhite;
    ObjectsActivateDeactivateAfterQuest activeWhenOverdue;
    ObjectsToActivateDeactivate activeOnLocked;
    Ref<SceneObject> selectedIndicator;

    std::string staffID;
    Ref<BusinessStaffBaseClass> staff;
    bool isUnlocked = false;
    // The way back to the screen. RefreshUI is the one method here that is handed a screen and a
    // member, so it has to run before a click can act on either.
    Ref<StaffUIScreen> uiOfficeStaff;
};

// The PC's staff app: every member in a list, and the chosen one's page, where it is hired, paid, rested and
// upgraded.
class StaffUIScreen : public PcApp {
public:
    static void Describe(Type<StaffUIScreen>& type);

    void OpenMenu() override;
    void BackBtnPressed() override;

    void Init();
    void RefreshUI();
    void ShowRow(StaffUIGrid& row, const StaffManager::StaffContainer& entry);
    void SelectStaff(const std::string& id);
    void OnPaySliderValueChanged(float val);
    void OnClickUnlock();
    void OnClickBasicUpgrade();
    void OnClickSpecialUpgrade();

    const std::string& SelectedStaffID() const { return currSelectedStaffId; }

private:
    Ref<BusinessStaffBaseClass> Selected() const;
    void Pay();
    void OnAutoPaySwitched(bool on, bool byPlayer);
    void OnRestSwitched(bool on, bool byPlayer);
    // The price checked against the balance, then the confirmation; the action runs once confirmed.
    void Confirm(const std::string& textID, float price, void (StaffUIScreen::*action)());
    // These match the pointer type that Confirm takes: no argument and no result. Whom they act on
    // therefore has to come from the screen's own selection, not from the call.
    void ConfirmedUnlock();
    void ConfirmedBasicUpgrade();
    void ConfirmedSpecialUpgrade();
    void AfterAction();

    Ref<SceneObject> scrollViewParent;
    Ref<StaffUIGrid> staffGridTemplate;
    std::vector<Ref<Image>> staffPhoto;
    Ref<LanguageText> nameText;
    Ref<LanguageText> descText;
    Ref<LanguageText> basicUpgradeDescText;
    BasicUpgradeUIGrid basicUpgradeGridLeft;
    BasicUpgradeUIGrid basicUpgradeGridRight;
    Ref<SceneObject> basicUpgradeArrow;
    Ref<Button> basicUpgradeBtn;
    Ref<LanguageText> basicUpgradeBtnText;
    Ref<SceneObject> specialUpgradePanel;
    Ref<LanguageText> specialUpgradeDescText;
    std::vector<SpecialUpgradeReqGrid> specialUpgradeReqGridList;
    Ref<Button> specialUpgradeBtn;
    Ref<LanguageText> specialUpgradeBtnText;
    std::vector<Ref<SceneObject>> specialUpgradeAcquiredIndicator;
    Ref<SceneObject> payMaxedOutPanel;
    Ref<SceneObject> payPanel;
    Ref<Button> payBtn;
    Ref<Slider> paySlider;
    Ref<LanguageText> paySliderText;
    Ref<LanguageText> autoPayPriceText;
    Ref<UISelectionSwitch> autoPayToggle;
    Ref<Slider> daysLeftBar;
    Ref<SceneObject> lockedPanel;
    std::vector<SpecialUpgradeReqGrid> unlockReqGridList;
    Ref<Button> unlockBtn;
    Ref<LanguageText> unlockBtnText;
    ObjectsToActivateDeactivate activeOnLocked;
    Ref<UISelectionSwitch> restToggle;
    Ref<SceneObject> restockerPanel;
    Ref<OpenClosePopUp> _confirmPopup;
    Ref<LanguageText> _confirmPopupText;
    Ref<Button> _confirmPopupBtn;
    Ref<OpenClosePopUp> _noMoneyPopup;

    bool hasInit = false;
    PooledComponent<StaffUIGrid> activeGrids;  // a row for each member, in the order of the staff list
    std::string currSelectedStaffId;
    // Does not own the entry. It is null until set and valid only while the container it points
    // into keeps that entry in place, whereas currSelectedStaffId is a copy and does not depend on
    // it.
    const StaffManager::StaffContainer* currSelectedStaff = nullptr;
};

}  // namespace pundo
