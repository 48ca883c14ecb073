#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

// Raises its events on chosen business days.
class BusinessDayCountEvent : public Component {
public:
    static void Describe(Type<BusinessDayCountEvent>& type);

    bool IsOnDay(int day) const;
    void CheckCurrentDay();

private:
    void OnFirstFrame() override;
    void Initialize();

    std::vector<int> whitelistDays;  // these always match
    std::vector<int> blackistDays;
    int daysMultipleOf = 2;  // 0 matches no further day
    Event<> onDayOn;
    Event<> onDayOff;
    Event<bool> onDay;
};

}  // namespace pundo
