/*
 * Edits a layout of on-screen controls and passes it to the saved game and to listeners.
 * LoadControl applies the saved layout once, after which dragging, the slider and the reset button
 * change only the widgets. CloseMenu reads the widgets back into the current layout and raises the
 * event, so SaveControl returns the earlier layout until the menu closes.
 */
#include "game/save/controls/ControlSetupMenu.h"

#include "engine/ui/widgets/Slider.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/save/controls/ControlButtonEntry.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void ControlSetupMenu::Describe(Type<ControlSetupMenu>& type) {
    type.Field("_listControlButtonEntry", &ControlSetupMenu::_listControlButtonEntry);
    type.Field("_sliderParentGO", &ControlSetupMenu::_sliderParentGO).Required();
    type.Field("_sizeSlider", &ControlSetupMenu::_sizeSlider).Required();
    type.Field("_sliderMinMaxValue", &ControlSetupMenu::_sliderMinMaxValue);
    type.Field("_listDefaultControlButtonEntry", &ControlSetupMenu::_listDefaultControlButtonEntry);
    type.Field("onControlButtonEntryChanged", &ControlSetupMenu::onControlButtonEntryChanged);
    type.Operation("CloseMenu", &ControlSetupMenu::CloseMenu);
    type.Operation("OnSliderValueChanged", &ControlSetupMenu::OnSliderValueChanged);
    type.Operation("ResetControlSetup_BtnClicked", &ControlSetupMenu::ResetControlSetup_BtnClicked);
}

void ControlSetupMenu::LoadControl(const ControlLayout& saved) {
    if (std::exchange(hasLoaded, true)) return;
    // The defaults have to be read before the saved layout moves the controls, or the reset button
    // would bring back the saved places instead.
    if (_listDefaultControlButtonEntry.empty()) _listDefaultControlButtonEntry = ShownLayout();
    _currListControlButtonEntry = saved;
    onControlButtonEntryChanged.Raise(_currListControlButtonEntry);
    SetPresetControlSetup(_currListControlButtonEntry);
}

const ControlLayout& ControlSetupMenu::SaveControl() const {
    // The current layout stays empty if an empty one was loaded and the menu has not been opened,
    // so the defaults stand in.
    return _currListControlButtonEntry.empty() ? _listDefaultControlButtonEntry : _currListControlButtonEntry;
}

void ControlSetupMenu::OpenMenu() {
    if (_currListControlButtonEntry.empty()) _currListControlButtonEntry = _listDefaultControlButtonEntry;
    SetCurrentSelectedControlButton({});
    SetActive(true);
}

void ControlSetupMenu::CloseMenu() {
    _currListControlButtonEntry = ShownLayout();
    onControlButtonEntryChanged.Raise(_currListControlButtonEntry);
    SetActive(false);
}

void ControlSetupMenu::SetCurrentSelectedControlButton(Ref<ControlButtonEditEntry> control) {
    // The selection is emptied before the slider's range is set, so a change that the slider
    // reports meanwhile scales no control.
    if (const auto previous = std::exchange(_currSelectedControlButton, {})) previous->ChangeObject(false);
    _sizeSlider->SetRange(_sliderMinMaxValue.x, _sliderMinMaxValue.y);
    _sliderParentGO->SetActive(static_cast<bool>(control));
    if (!control) return;

    _currSelectedControlButton = control;
    // The control is already selected here, and the slider takes over its present scale. A control
    // at 1.2 puts the slider at 1.2.
    _sizeSlider->SetValue(control->Object()->LocalScale().x);
    control->ChangeObject(true);
}

void ControlSetupMenu::OnSliderValueChanged(float value) {
    if (_currSelectedControlButton) _currSelectedControlButton->Object()->SetLocalScale(Vec3(value));
}

void ControlSetupMenu::ResetControlSetup_BtnClicked() {
    SetPresetControlSetup(_listDefaultControlButtonEntry);
    SetCurrentSelectedControlButton({});
}

ControlLayout ControlSetupMenu::ShownLayout() const {
    ControlLayout layout;
    for (const auto& control : _listControlButtonEntry) layout.push_back(control->GetControlButtonEntryData());
    return layout;
}

void ControlSetupMenu::SetPresetControlSetup(const ControlLayout& layout) {
    for (const ControlButtonSaveData& record : layout) {
        // Records are matched by id, not by position in the list. A record without a control is
        // skipped, and a control without a record stays where it is.
        const auto* control =
            FindIf(_listControlButtonEntry, [&](const auto& entry) { return entry->ControlID == record.ControlID; });
        if (control) (*control)->LoadButtonData(record);
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "control-setup",
    .load =
        [](OfflineDataManager& save) {
            const auto screens = GameUIScreensManager::Existing();
            if (const auto editor = screens ? screens->Screen<ControlSetupMenu>("controlSetupMenu") : nullptr)
                editor->LoadControl(save.controlBtnSaveDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            const auto screens = GameUIScreensManager::Existing();
            // Without the editor the saved list keeps what it had, so saving in a scene that lacks
            // this screen does not lose the layout.
            if (const auto editor = screens ? screens->Screen<ControlSetupMenu>("controlSetupMenu") : nullptr)
                save.controlBtnSaveDataList = editor->SaveControl();
        },
});

}  // namespace

}  // namespace pundo
