/*
 * Shows the staff app: a list of members beside the details of the selected one, with hiring,
 * upgrades, pay and rest. The first opening builds one row for each entry of the manager's staff
 * list, and clicking a row calls SelectStaff, which fills the whole detail side. Hiring and
 * upgrades go through Confirm, whose popup button runs the matching Confirmed method; paying skips
 * the popup. These actions end in AfterAction, which redraws from the manager's state. The
 * selected id outlives closing the app, so reopening returns to the same member.
 */
#include "game/staff/app/StaffUIScreen.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameManager.h"
#include "game/framework/NPCIconData.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/quests/Tutorials.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/widgets/UISelectionSwitch.h"

namespace pundo {
namespace {

std::string Price(float amount) {
    return GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp, amount, true);
}

float Balance() {
    return GameManager::Instance()->GetCurrency(MoneyType::Lp);
}

// A requirement list laid over its rows: each row within both shown, the rest hidden.
void ShowRequirements(const std::vector<SpecialUpgradeReqGrid>& rows, const std::vector<bool>& met,
                      const auto& requirements, const auto& textOf) {
    // All rows are hidden first, so that none left from a member with more requirements stays
    // visible.
    for (const SpecialUpgradeReqGrid& row : rows) row.gridPanel->SetActive(false);
    // The shorter of the two lists sets the limit: three requirements over two rows show the first
    // two, and one requirement over two rows leaves the second hidden.
    for (size_t i = 0; i < std::min(requirements.size(), rows.size()); ++i) {
        // A requirement beyond the end of the met list counts as not met.
        rows[i].Show(i < met.size() && met[i], textOf(requirements[i]), requirements[i].valueNeeded);
    }
}

}  // namespace

void SpecialUpgradeReqGrid::Describe(Type<SpecialUpgradeReqGrid>& type) {
    type.Field("gridPanel", &SpecialUpgradeReqGrid::gridPanel).Required();
    type.Field("checkmark", &SpecialUpgradeReqGrid::checkmark).Required();
    type.Field("reqDescText", &SpecialUpgradeReqGrid::reqDescText).Required();
}

// The value is put in place of {value} in the text; a text without that mark just shows as it is.
void SpecialUpgradeReqGrid::Show(bool met, const std::string& descStringId, float value) const {
    gridPanel->SetActive(true);
    checkmark->SetActive(met);
    reqDescText->SetStringIDText(descStringId, {{"{value}", FormatNumber(value)}});
}

void StaffUIGrid::Describe(Type<StaffUIGrid>& type) {
    using Self = StaffUIGrid;
    type.Field("iconImage", &Self::iconImage).Required();
    type.Field("nameText", &Self::nameText).Required();
    type.Field("descText", &Self::descText).Required();
    type.Field("durText", &Self::durText).Required();
    type.Field("durFill", &Self::durFill).Required();
    type.Field("bg", &Self::bg).Required();
    type.Field("normalBgColor", &Self::normalBgColor);
    type.Field("activeWhenOverdue", &Self::activeWhenOverdue);
    type.Field("activeOnLocked", &Self::activeOnLocked);
    type.Field("selectedIndicator", &Self::selectedIndicator).Required();
    type.Operation("OnClickBtn", &Self::OnClickBtn);
}

// Fills the row for one member and remembers the screen and id that a later click needs. The
// member must exist, as it is read without a check, but its icon may be absent, in which case the
// name and description texts are left alone.
void StaffUIGrid::RefreshUI(Ref<StaffUIScreen> uiOffice, bool unlocked, Ref<BusinessStaffBaseClass> member,
                            const std::string& id) {
    uiOfficeStaff = uiOffice;
    isUnlocked = unlocked;
    staff = member;
    staffID = id;
    activeOnLocked.ActivateDeactivateObjects(!unlocked);
    activeWhenOverdue.ActivateDeactivateObjects(false);
    if (const Ref<NPCIconData> icon = member->NpcIcon()) {
        iconImage->SetSprite(icon->iconNPC);
        nameText->SetStringIDText(icon->nameStringID);
        descText->SetStringIDText(member->staffDescStringID);
    }
    // A member not yet hired has no days to show, so the text is emptied and the bar hidden. The
    // hired branch below switches the bar on again, because rows are redrawn after a hire.
    if (!unlocked) {
        durText->SetRawText("");
        durFill->SetValue(0);
        durFill->Object()->SetActive(false);
        return;
    }
    // The cast drops the fraction towards zero: 2.7 shows as 2, and -0.5 becomes 0, which still
    // counts as not overdue.
    const int days = static_cast<int>(member->staffRemainingDur);
    if (days >= 0) {
        durText->SetStringIDText("staff-ui-remaining-text", {{"{day}", days}});
        bg->SetColor(normalBgColor);
        // The warning objects appear before the time runs out: 3 days left turns them on, 4 turns
        // them off.
        activeWhenOverdue.ActivateDeactivateObjects(days <= 3);
    } else {
        // The overdue text takes a positive number, so -2 is shown as 2.
        durText->SetStringIDText("staff-ui-remaining-text-overdue", {{"{day}", std::abs(days)}});
        activeWhenOverdue.ActivateDeactivateObjects(true);
    }
    durFill->SetValue(static_cast<float>(days));
    durFill->Object()->SetActive(true);
}

void StaffUIGrid::OnClickBtn() {
    if (uiOfficeStaff) uiOfficeStaff->SelectStaff(staffID);
}

void StaffUIGrid::SetSelected(const std::string& id) const {
    // Compared on every row at each selection, which also clears the mark on the row chosen
    // before.
    selectedIndicator->SetActive(staffID == id);
}

// Publishes the fields and four handlers by name. Pay and the two toggle handlers are not among
// them, as SelectStaff attaches those in code.
void StaffUIScreen::Describe(Type<StaffUIScreen>& type) {
    using Self = StaffUIScreen;
    type.Base<PcApp>();
    type.Field("scrollViewParent", &Self::scrollViewParent).Required();
    type.Field("staffGridTemplate", &Self::staffGridTemplate).Required();
    type.Field("staffPhoto", &Self::staffPhoto);
    type.Field("nameText", &Self::nameText).Required();
    type.Field("descText", &Self::descText).Required();
    type.Field("basicUpgradeDescText", &Self::basicUpgradeDescText).Required();
    type.Field("basicUpgradeGridLeft", &Self::basicUpgradeGridLeft);
    type.Field("basicUpgradeGridRight", &Self::basicUpgradeGridRight);
    type.Field("basicUpgradeArrow", &Self::basicUpgradeArrow).Required();
    type.Field("basicUpgradeBtn", &Self::basicUpgradeBtn).Required();
    type.Field("basicUpgradeBtnText", &Self::basicUpgradeBtnText).Required();
    type.Field("specialUpgradePanel", &Self::specialUpgradePanel).Required();
    type.Field("specialUpgradeDescText", &Self::specialUpgradeDescText).Required();
    type.Field("specialUpgradeReqGridList", &Self::specialUpgradeReqGridList);
    type.Field("specialUpgradeBtn", &Self::specialUpgradeBtn).Required();
    type.Field("specialUpgradeBtnText", &Self::specialUpgradeBtnText).Required();
    type.Field("specialUpgradeAcquiredIndicator", &Self::specialUpgradeAcquiredIndicator);
    type.Field("payMaxedOutPanel", &Self::payMaxedOutPanel).Required();
    type.Field("payPanel", &Self::payPanel).Required();
    type.Field("payBtn", &Self::payBtn).Required();
    type.Field("paySlider", &Self::paySlider).Required();
    type.Field("paySliderText", &Self::paySliderText).Required();
    type.Field("autoPayPriceText", &Self::autoPayPriceText).Required();
    type.Field("autoPayToggle", &Self::autoPayToggle).Required();
    type.Field("daysLeftBar", &Self::daysLeftBar).Required();
    type.Field("lockedPanel", &Self::lockedPanel).Required();
    type.Field("unlockReqGridList", &Self::unlockReqGridList);
    type.Field("unlockBtn", &Self::unlockBtn).Required();
    type.Field("unlockBtnText", &Self::unlockBtnText).Required();
    type.Field("activeOnLocked", &Self::activeOnLocked);
    type.Field("restToggle", &Self::restToggle).Required();
    type.Field("restockerPanel", &Self::restockerPanel);
    type.Field("_confirmPopup", &Self::_confirmPopup).Required();
    type.Field("_confirmPopupText", &Self::_confirmPopupText).Required();
    type.Field("_confirmPopupBtn", &Self::_confirmPopupBtn).Required();
    type.Field("_noMoneyPopup", &Self::_noMoneyPopup).Required();
    type.Operation("OnPaySliderValueChanged", &Self::OnPaySliderValueChanged);
    type.Operation("OnClickUnlock", &Self::OnClickUnlock);
    type.Operation("OnClickBasicUpgrade", &Self::OnClickBasicUpgrade);
    type.Operation("OnClickSpecialUpgrade", &Self::OnClickSpecialUpgrade);
}

void StaffUIScreen::OpenMenu() {
    PcApp::OpenMenu();
    Init();
    Tutorials::Report(Deed::StaffAppOpened);
}

// A popup that is open and settled takes the press for itself, the confirm popup first, so the app
// stays open behind it.
void StaffUIScreen::BackBtnPressed() {
    if (_confirmPopup->IsActiveAndNotAnimating()) return _confirmPopup->CloseMenu();
    if (_noMoneyPopup->IsActiveAndNotAnimating()) {
        Refuse();
        return _noMoneyPopup->CloseMenu();
    }
    CloseMenu();
}

// Builds the list on the first opening and only refreshes it on later ones. Without a staff
// manager it returns before hasInit is set, so the next opening can still build the rows.
void StaffUIScreen::Init() {
    const auto staff = StaffManager::Existing();
    if (!staff) return;
    // The exchange gives back the old value: false the first time, true on each later opening,
    // which then reselects the last chosen member.
    if (std::exchange(hasInit, true)) {
        RefreshUI();
        return SelectStaff(currSelectedStaffId);
    }
    activeGrids.InitializePooledMono(Count(staff->staffList), staffGridTemplate, scrollViewParent,
                                     [&](int i, StaffUIGrid& row) { ShowRow(row, staff->staffList[i]); });
    // An empty list selects nobody, and the handlers then return early because Selected() gives
    // null.
    if (!activeGrids.Empty()) SelectStaff(activeGrids[0]->StaffID());
}

void StaffUIScreen::RefreshUI() {
    const auto staff = StaffManager::Existing();
    if (!staff) return;
    // Row i belongs to entry i of the staff list, so the two must keep the same order. The smaller
    // count bounds the loop should their sizes differ.
    for (int i = 0; i < std::min(Count(staff->staffList), activeGrids.Count()); ++i) {
        ShowRow(*activeGrids[i], staff->staffList[i]);
    }
}

void StaffUIScreen::ShowRow(StaffUIGrid& row, const StaffManager::StaffContainer& entry) {
    // AfterAction finds the member's row by this object name, so it has to stay equal to the staff
    // id.
    row.Object()->SetName(entry.staffID);
    row.Object()->SetActive(entry.showInUi);
    row.RefreshUI(this, entry.isUnlocked, entry.staffNPC, entry.staffID);
}

Ref<BusinessStaffBaseClass> StaffUIScreen::Selected() const {
    return currSelectedStaff ? currSelectedStaff->staffNPC : nullptr;
}

// Makes the member current and redraws every detail for it. It also serves as the refresh after an
// action, so it must bear being called again with the same id: listeners are removed before they
// are added, and panels are set both on and off.
void StaffUIScreen::SelectStaff(const std::string& id) {
    currSelectedStaffId = id;
    const auto staff = StaffManager::Existing();
    currSelectedStaff = staff ? staff->GetStaffContainer(id) : nullptr;
    const Ref<BusinessStaffBaseClass> member = Selected();
    // With no member found the details stay as they were, although the id and the entry have
    // already changed.
    if (!member) return;
    const bool locked = !currSelectedStaff->isUnlocked;

    if (const Ref<NPCIconData> icon = member->NpcIcon()) {
        for (const Ref<Image>& photo : staffPhoto) photo->SetSprite(icon->iconNPC);
        nameText->SetStringIDText(icon->nameStringID);
    }
    descText->SetStringIDText(member->staffDescStringID);
    basicUpgradeDescText->SetStringIDText(member->basicUpgradeDescStringId);

    if (const StaffBasicUpgradeContainer* now = member->GetCurrUpgrade()) {
        basicUpgradeGridLeft.SetUI(member->currBasicUpgradeLvl, now->descStringId, now->statValueMultiplier);
    }
    // Null at the last level, which hides the arrow, the right-hand grid and the upgrade button
    // together.
    const StaffBasicUpgradeContainer* next = member->GetNextUpgrade();
    basicUpgradeArrow->SetActive(next);
    basicUpgradeGridRight.gridPanel->SetActive(next);
    // What a member not yet hired would have shows as for anyone, though nothing is bought for it yet.
    basicUpgradeBtn->Object()->SetActive(next);
    basicUpgradeBtn->SetInteractable(!locked);
    if (next) {
        // The right-hand grid previews the level after the current one: a member at index 1 shows
        // index 2 with that level's text, multiplier and price.
        basicUpgradeGridRight.SetUI(member->currBasicUpgradeLvl + 1, next->descStringId, next->statValueMultiplier);
        basicUpgradeBtnText->SetStringIDText("staff-ui-upgrade-btn", {{"{price}", Price(next->price)}});
    }

    specialUpgradePanel->SetActive(currSelectedStaff->staffType != StaffTypeEnum::StaffCleaner);
    specialUpgradeDescText->SetStringIDText(member->upgradeDescStringId);
    ShowRequirements(specialUpgradeReqGridList, member->SpecialUpgradeRequirementFulfilledList(),
                     member->upgradeRequirements,
                     [](const StaffSpecialUpgradeReqContainer& each) { return each.descStringId; });
    if (member->isUpgraded) {
        specialUpgradeBtn->Object()->SetActive(false);
        SetAllActive(specialUpgradeAcquiredIndicator, true);
    } else {
        specialUpgradeBtn->Object()->SetActive(true);
        // Only the requirements decide whether the button can be pressed; the money is checked
        // later, in Confirm.
        specialUpgradeBtn->SetInteractable(member->IsAllSpecialUpgradeRequirementFulfilled());
        // Only the first requirement is looked at, and the test for an empty list must come before
        // front(), which is undefined on an empty vector.
        const bool soon =
            !member->upgradeRequirements.empty() &&
            member->upgradeRequirements.front().type == StaffSpecialUpgradeRequirementTypeEnum::ComingSoon;
        if (soon) {
            specialUpgradeBtnText->SetStringIDText("coming-soon");
        } else {
            specialUpgradeBtnText->SetStringIDText("staff-ui-upgrade-btn",
                                                   {{"{price}", Price(static_cast<float>(member->upgradePrice))}});
        }
        SetAllActive(specialUpgradeAcquiredIndicator, false);
    }

    lockedPanel->SetActive(locked);
    if (locked) {
        ShowRequirements(unlockReqGridList, member->UnlockRequirementFulfilledList(), member->unlockRequirements,
                         [](const StaffUnlockReqContainer& each) { return each.DescStringId(); });
        // The hire button is hidden, not just greyed out, until every requirement is met.
        unlockBtn->Object()->SetActive(member->IsAllUnlockRequirementFulfilled());
        unlockBtnText->SetStringIDText("staff-ui-unlock-btn", {{"{price}", Price(member->unlockPrice)}});
    }
    activeOnLocked.ActivateDeactivateObjects(locked);

    const float days = member->staffRemainingDur;
    // Selection runs many times on the same button. Without this removal each run would add
    // another Pay, and one click would pay more than once.
    payBtn->onClick.RemoveOwner(this);
    if (days >= BusinessStaffBaseClass::STAFF_MAXIMUM_DURATION) {
        payMaxedOutPanel->SetActive(true);
        payPanel->SetActive(false);
    } else {
        payMaxedOutPanel->SetActive(false);
        payPanel->SetActive(true);
        // The slider offers at least one day and at most what still fits. Were the maximum 10 with
        // 4 days left, it would run from 1 to 6; an overdue member at -2 could be paid for 12.
        paySlider->SetRange(1, BusinessStaffBaseClass::STAFF_MAXIMUM_DURATION - days);
        paySlider->SetValueSilently(1);
        // The value was set silently, so the text with days and price is brought up to date by
        // hand.
        OnPaySliderValueChanged(1);
        payBtn->onClick.Add(this, &StaffUIScreen::Pay);
    }
    daysLeftBar->SetValue(days);
    autoPayPriceText->SetStringIDText("staff-ui-auto-pay-price", {{"{price}", Price(member->DailyPrice())}});

    // Both toggle handlers flip the member's state rather than copy the switch. They are therefore
    // detached while Setup shows the current state and attached just once after it, since an extra
    // call would turn the setting back.
    autoPayToggle->OnValueChanged.RemoveOwner(this);
    autoPayToggle->Setup(member->isAutoPay);
    autoPayToggle->OnValueChanged.Add(this, &StaffUIScreen::OnAutoPaySwitched);
    restToggle->OnValueChanged.RemoveOwner(this);
    restToggle->Setup(member->IsResting());
    restToggle->OnValueChanged.Add(this, &StaffUIScreen::OnRestSwitched);

    // The panel is optional, and each selection starts with it closed.
    if (restockerPanel) restockerPanel->SetActive(false);
    for (const Ref<StaffUIGrid>& row : activeGrids) row->SetSelected(id);
}

void StaffUIScreen::OnPaySliderValueChanged(float val) {
    const Ref<BusinessStaffBaseClass> member = Selected();
    if (!member) return;
    paySliderText->SetStringIDText("staff-ui-pay-slider-text",
                                   {{"{dur}", FormatNumber(val)}, {"{price}", Price(member->DailyPrice() * val)}});
}

// Pays for the chosen days straight away, without the confirm popup, and redraws whether or not
// the payment went through.
void StaffUIScreen::Pay() {
    const Ref<BusinessStaffBaseClass> member = Selected();
    if (!member) return;
    const float before = member->staffRemainingDur;
    // The slider value is a float, so it is rounded to whole days. By default halves go to the
    // even number: 2.5 pays for 2 days and 3.5 for 4.
    member->PayStaffAddDuration(static_cast<int>(std::nearbyint(paySlider->Value())), true);
    // A rise in the remaining days is the sign that the payment was accepted; only then does the
    // tutorial hear of it.
    if (member->staffRemainingDur > before) Tutorials::Report(Deed::StaffPaid);
    AfterAction();
}

// The switch's own value is ignored and the member's flag is flipped, which relies on SelectStaff
// having set both alike.
void StaffUIScreen::OnAutoPaySwitched(bool /*on*/, bool /*byPlayer*/) {
    if (const Ref<BusinessStaffBaseClass> member = Selected()) member->isAutoPay = !member->isAutoPay;
}

void StaffUIScreen::OnRestSwitched(bool /*on*/, bool /*byPlayer*/) {
    if (const Ref<BusinessStaffBaseClass> member = Selected()) member->ToggleIsResting();
}

void StaffUIScreen::OnClickUnlock() {
    const Ref<BusinessStaffBaseClass> member = Selected();
    // Checked again here, as the handler can be called by name whatever state the button is in.
    // The selected entry is read only after member is known to exist, which means the entry does
    // too.
    if (!member || currSelectedStaff->isUnlocked || !member->IsAllUnlockRequirementFulfilled()) return;
    Confirm("ui-staff-confirm-popup-buy", member->unlockPrice, &StaffUIScreen::ConfirmedUnlock);
    // Confirm may have refused for lack of money, so the blocker is hidden only if the popup
    // really opened while that lesson is due.
    if (_confirmPopup->Object()->IsActive() && Tutorials::Due(Lesson::StaffPaying)) HideBlocker();
}

void StaffUIScreen::OnClickBasicUpgrade() {
    const Ref<BusinessStaffBaseClass> member = Selected();
    // The last level has no next upgrade, so this test must come before the price is read below.
    if (!member || !currSelectedStaff->isUnlocked || member->IsMaxUpgraded()) return;
    Confirm("ui-staff-confirm-popup-basic-upgrade", member->GetNextUpgrade()->price,
            &StaffUIScreen::ConfirmedBasicUpgrade);
}

void StaffUIScreen::OnClickSpecialUpgrade() {
    const Ref<BusinessStaffBaseClass> member = Selected();
    if (!member || !currSelectedStaff->isUnlocked || !member->IsAllSpecialUpgradeRequirementFulfilled() ||
        member->isUpgraded) {
        return;
    }
    Confirm("ui-staff-confirm-popup-special-upgrade", static_cast<float>(member->upgradePrice),
            &StaffUIScreen::ConfirmedSpecialUpgrade);
}

// Asks before spending: opens the popup with the member's name and the price, and hangs the given
// action on its button. The callers must have checked that a member is selected, as it is used
// here without a test.
void StaffUIScreen::Confirm(const std::string& textID, float price, void (StaffUIScreen::*action)()) {
    // A balance equal to the price is enough: 500 against 500 goes on to the popup, 499 is
    // refused.
    if (Balance() < price) return RefuseWith(*_noMoneyPopup);
    const Ref<NPCIconData> icon = Selected()->NpcIcon();
    _confirmPopup->OpenMenu();
    _confirmPopupText->SetStringIDText(
        textID, {icon ? SubstituteText::OfText("{name}", icon->nameStringID) : SubstituteText("{name}", std::string()),
                 {"{price}", Price(price)}});
    // A popup closed without confirming leaves its action on the button. Unless that is removed,
    // confirming an upgrade could also run the hire asked about earlier.
    _confirmPopupBtn->onClick.RemoveOwner(this);
    _confirmPopupBtn->onClick.Add(this, action);
}

void StaffUIScreen::ConfirmedUnlock() {
    // No money is taken on this screen: Confirm only compares the balance, and the purchase is
    // left to the manager.
    StaffManager::Instance()->UnlockStaff(currSelectedStaffId, true, false);
    AfterAction();
}

void StaffUIScreen::ConfirmedBasicUpgrade() {
    StaffManager::Instance()->BasicUpgradeStaff(Selected());
    AfterAction();
}

void StaffUIScreen::ConfirmedSpecialUpgrade() {
    StaffManager::Instance()->SpeicalUpgradeStaff(Selected());
    AfterAction();
}

// Common end of paying, hiring and upgrading. The rows and the details are both redrawn, because a
// hire or a payment changes the list as well as the selected member.
void StaffUIScreen::AfterAction() {
    // Taken off first, so that another press while the popup closes cannot repeat the purchase.
    _confirmPopupBtn->onClick.RemoveOwner(this);
    RefreshUI();
    SelectStaff(currSelectedStaffId);
    // Pay comes here without having opened the popup, hence the test.
    if (_confirmPopup->Object()->IsActive()) _confirmPopup->CloseMenu();
    // The button that was pressed may have gone with the hire: the focus comes back to the member's row, not to
    // whatever on the desktop it rested on before the app opened.
    for (int i = 0; i < activeGrids.Count(); ++i) {
        // Matches the name that ShowRow gave the row's object, which is the staff id.
        if (activeGrids[i]->Object()->Name() == currSelectedStaffId)
            World<UiSystem>().focus.Focus(activeGrids[i]->Get<Widget>());
    }
}

}  // namespace pundo
