/*
 * Swaps which of two buttons is active, carries the focus over to the new one and then reports the
 * state. The state itself is not stored here; it shows only in which button is active.
 */
#include "game/ui/widgets/UISelectionSwitch.h"

#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Widget.h"

namespace pundo {

void UISelectionSwitch::Describe(Type<UISelectionSwitch>& type) {
    type.Field("onButton", &UISelectionSwitch::onButton).Required();
    type.Field("offButton", &UISelectionSwitch::offButton).Required();
    type.Field("OnValueChanged", &UISelectionSwitch::OnValueChanged);
    type.Operation("OnClickBtn", &UISelectionSwitch::OnClickBtn);
}

void UISelectionSwitch::Setup(bool on, bool pressedByUser) {
    const auto shown = on ? onButton : offButton;
    const auto hidden = on ? offButton : onButton;
    const auto focused = Ui::Focused();
    // Worked out before either button changes, so hiding one cannot alter the answer.
    const bool hadFocus = focused && focused->Object() == hidden;

    hidden->SetActive(false);
    shown->SetActive(true);
    // Focus moves only if it was on the button now hidden; focus elsewhere is left alone.
    if (hadFocus) shown->Get<Widget>()->Focus();
    OnValueChanged.Raise(on, pressedByUser);
}

}  // namespace pundo
