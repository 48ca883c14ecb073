/*
 * Steps through a list of texts and colours one bar for each entry to mark the position. Setup,
 * the arrows and SetCustomValue all go through Show, which alone changes the index, the text and
 * the bar colours. The event follows from the latter two, with a flag that tells them apart.
 */
#include "game/ui/widgets/UISelectionOption.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pundo {

namespace {

constexpr int kMostBars = 14;

}  // namespace

void UISelectionOption::Describe(Type<UISelectionOption>& type) {
    type.Field("languageText", &UISelectionOption::languageText).Required();
    type.Field("optionBar", &UISelectionOption::optionBar).Required();
    type.Field("optionBarContainer", &UISelectionOption::optionBarContainer).Required();
    type.Field("selectColor", &UISelectionOption::selectColor);
    type.Field("deselectColor", &UISelectionOption::deselectColor);
    type.Field("OnValueChanged", &UISelectionOption::OnValueChanged);
    type.Operation("ChangeOption", &UISelectionOption::ChangeOption);
}

void UISelectionOption::Setup(std::vector<std::string> values, int selected) {
    options = std::move(values);
    // The bars must exist before Show colours them. The count comes from options, since values has
    // been moved from.
    optionBarList.Show(Count(options), optionBar, optionBarContainer, [](int, Image&) {});
    // With 15 entries or more the row of bars is hidden, and only the text shows the choice.
    optionBarContainer->SetActive(Count(options) <= kMostBars);
    Show(selected);
}

void UISelectionOption::ChangeOption(bool increase) {
    Show(oldSelectionIndex + (increase ? 1 : -1));
    // Sends the clamped index, and does so even when an arrow at either end changed nothing.
    OnValueChanged.Raise(oldSelectionIndex, true);
}

void UISelectionOption::SetCustomValue(int selected) {
    Show(selected);
    OnValueChanged.Raise(oldSelectionIndex, false);
}

void UISelectionOption::Show(int index) {
    // An empty list has no valid index, so the old text and index stay.
    if (options.empty()) return;
    // With 5 entries, a step up from index 4 asks for 5 and stays at 4.
    oldSelectionIndex = Clamp(index, 0, Count(options) - 1);
    languageText->SetText(options.at(oldSelectionIndex));
    for (int bar = 0; bar < optionBarList.Count(); ++bar) {
        optionBarList[bar]->SetColor(bar == oldSelectionIndex ? selectColor : deselectColor);
    }
}

}  // namespace pundo
