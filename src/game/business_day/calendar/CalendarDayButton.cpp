/*
 * Draws one day in the calendar: its number, its event icon and its colours. SetDay stores the
 * state and draws the day unselected, SetEvent adds the event, and SetSelected redraws the colours
 * from the stored state, so it can be called repeatedly as the choice moves.
 */
#include "game/business_day/calendar/CalendarDayButton.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/calendar/EventData.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void CalendarDayButton::Describe(Type<CalendarDayButton>& type) {
    using Self = CalendarDayButton;
    type.Field("button", &Self::button).Required();
    type.Field("background", &Self::background).Required();
    type.Field("selectIndicator", &Self::selectIndicator).Required();
    type.Field("dayDisplayText", &Self::dayDisplayText).Required();
    type.Field("eventIcon", &Self::eventIcon).Required();
    type.Field("normalButtonColor", &Self::normalButtonColor);
    type.Field("selectedButtonColor", &Self::selectedButtonColor);
    type.Field("normalTextColor", &Self::normalTextColor);
}

void CalendarDayButton::ResetButton() {
    Date = 1;
    IsCurrentDay = false;
    selectIndicator->SetActive(false);
    dayDisplayText->SetRawText("");
    SetEvent(nullptr);
}

void CalendarDayButton::SetDay(int day, bool isCurrentDay, bool isActive) {
    Date = day;
    IsCurrentDay = isCurrentDay;
    IsActiveButton = isActive;
    dayDisplayText->SetRawText(std::to_string(day));
    // Hides the icon but leaves EventDayData as it was, so SetEvent has to come after SetDay, not
    // before.
    eventIcon->SetActive(false);
    button->SetInteractable(isActive);
    // Comes after the flags are stored, because SetSelected reads them.
    SetSelected(false);
}

void CalendarDayButton::SetEvent(Ref<ComicEvent> event) {
    EventDayData = event;
    eventIcon->SetActive(static_cast<bool>(event));
    if (!event) return;
    eventIcon->SetSprite(event->eventIcon);
    eventIcon->SetColor(event->iconColor);
}

void CalendarDayButton::SetSelected(bool selected) {
    const Color faint = normalButtonColor.WithAlpha(0.1f);
    // Being inactive outweighs being the current day, so an inactive current day has faint text,
    // though its border below still takes the selected colour.
    const Color ink = !IsActiveButton ? faint : IsCurrentDay ? selectedButtonColor : normalTextColor;
    background->SetActive(IsActiveButton);
    background->SetColor(selected ? selectedButtonColor : faint);
    selectIndicator->SetActive(IsCurrentDay || !IsActiveButton);
    selectIndicator->SetBorder(3, IsCurrentDay ? selectedButtonColor : faint);
    // Selection overrides the ink worked out above.
    dayDisplayText->SetColor(selected ? kWhite : ink);
}

}  // namespace pundo
