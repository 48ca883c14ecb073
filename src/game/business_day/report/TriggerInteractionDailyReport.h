#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// The table at which the player reads the day's report.
class TriggerInteractionDailyReport : public TriggerEventBaseClass {
public:
    static void Describe(Type<TriggerInteractionDailyReport>& type);
    void Execute() override;
};

}  // namespace pundo
