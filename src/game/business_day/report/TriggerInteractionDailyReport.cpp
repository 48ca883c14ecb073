/*
 * Opens the daily report when the player uses the table. While the tutorial keeps the report
 * locked, it refuses with a notice instead, and neither the base class's Execute nor the screen is
 * reached.
 */
#include "game/business_day/report/TriggerInteractionDailyReport.h"

#include "engine/data/Type.h"
#include "game/quests/Tutorials.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void TriggerInteractionDailyReport::Describe(Type<TriggerInteractionDailyReport>& type) {
    type.Base<TriggerEventBaseClass>();
}

void TriggerInteractionDailyReport::Execute() {
    if (Tutorials::Locked(TutorialLock::DailyReport)) return Refuse("finish-tutorial-first");
    TriggerEventBaseClass::Execute();
    GameUIScreensManager::Instance()->OpenDailyReportScreen();
}

}  // namespace pundo
