#pragma once

#include "engine/ui/Sprite.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class CalendarDayButton;
class Image;
class LanguageText;

// A month's page with its special days, and what the selected day is about.
class UICalendar : public AnimatedScreen {
public:
    static void Describe(Type<UICalendar>& type);

    void OpenMenu() override;
    void SetSelectedMonth(int month, int day);
    // By 1 or -1, with the first day selected.
    void TurnPage(int steps);

private:
    void FillGrid();
    void Select(Ref<CalendarDayButton> day);
    void ShowDetail(const CalendarDayButton& day);

    std::vector<Ref<CalendarDayButton>> dayButtons;  // six weeks
    Ref<Image> eventDayImage;
    Ref<SceneObject> noEventIcon;
    Ref<SceneObject> eventDayDetailIcon;
    Ref<LanguageText> eventDayName;
    Ref<LanguageText> eventDayDecs;
    Ref<LanguageText> monthName;
    Ref<LanguageText> eventDayDetailDate;

    Ref<CalendarDayButton> currentSelectedButton;
    int currentSelectedMonth = 1;  // month, 1 to 12
    int startDayOffset = 0;        // cells before the month's first day
};

// The calendar on the wall.
class InteractCalendar : public TriggerEventBaseClass {
public:
    static void Describe(Type<InteractCalendar>& type);
    void Execute() override;
};

// A picture and a title in a list of special days.
class ComicInfoEntry : public Component {
public:
    static void Describe(Type<ComicInfoEntry>& type);

    void SetupEntry(Sprite icon, const std::string& titleStringID);
    void ResetEntry();
    bool IsUsed() const { return isUsed; }

private:
    Ref<Image> comicIcon;
    Ref<LanguageText> comicTitle;
    bool isUsed = false;
};

}  // namespace pundo
