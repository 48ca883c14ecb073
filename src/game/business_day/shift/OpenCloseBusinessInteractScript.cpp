/*
 * Turns one interaction into closing, opening or a refusal, depending on the business, the time of
 * day and the tutorial. An open business is asked to end its shift. A closed one is refused at
 * night, starts its shift directly in the tutorial, and otherwise saves the game and goes on to
 * the boost screen.
 */
#include "game/business_day/shift/OpenCloseBusinessInteractScript.h"

#include "engine/data/Type.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

void AskToClose() {
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    BusinessManager::Instance()->InteractManualEndShift();
    PlaySFX("Interact");
}

void OpenInTutorial() {
    if (!Tutorials::Await(Deed::BusinessOpened)) return Refuse("finish-tutorial-first");
    Tutorials::Report(Deed::BusinessOpened);
    BusinessManager::Instance()->StartShiftWithNotice();
}

}  // namespace

void OpenCloseBusinessInteractScript::Describe(Type<OpenCloseBusinessInteractScript>& type) {
    type.Base<TriggerEventBaseClass>();
}

void OpenCloseBusinessInteractScript::Execute() {
    TriggerEventBaseClass::Execute();
    // Checked before the night, so that a business still open after dark can be closed.
    if (BusinessManager::IsOpenNow()) return AskToClose();
    if (DayNightManager::Instance()->IsNight()) return Refuse("cant-open-business-night");
    if (Quests::InTutorial()) return OpenInTutorial();

    // The last chance before the evening: an open business is not saved.
    OfflineDataManager::Instance()->SaveAllData();
    GameUIScreensManager::Instance()->OpenBoostCustScreen();
}

}  // namespace pundo
