#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace pundo {

class Button;
class ComicEvent;
class Image;
class LanguageText;

// One cell of the calendar's page.
class CalendarDayButton : public Component {
public:
    static void Describe(Type<CalendarDayButton>& type);

    void ResetButton();
    // A day of a neighbouring month is not active, and cannot be pressed.
    void SetDay(int day, bool isCurrentDay, bool isActive);
    void SetEvent(Ref<ComicEvent> event);
    void SetSelected(bool selected);

    Ref<Button> button;
    int Date = 1;  // day of the month
    bool IsCurrentDay = false;
    bool IsActiveButton = false;
    Ref<ComicEvent> EventDayData;

private:
    Ref<Image> background;
    Ref<Image> selectIndicator;
    Ref<LanguageText> dayDisplayText;
    Ref<Image> eventIcon;
    Color normalButtonColor = *Color::FromHex("#31364C");
    Color selectedButtonColor = *Color::FromHex("#4D6BF1");
    Color normalTextColor = *Color::FromHex("#414042");
};

}  // namespace pundo
