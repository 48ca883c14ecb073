/*
 * Handles the milestone board, from the player's use of it to the screen that opens. The trigger
 * refuses during the tutorial, and otherwise opens the screen directly or by way of a one-time
 * pop-up when the tutorials await this deed. The screen in turn switches the HUD's tutorial
 * blocker on when the achievements lesson is due, and off again on closing.
 */
#include "game/progression/milestones/MilestoneBoard.h"

#include "engine/data/Type.h"
#include "game/quests/Quests.h"
#include "game/quests/QuestsHud.h"
#include "game/quests/Tutorials.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

namespace {

// Null when the HUD, its blocker object or the script on it is missing, so callers must test the
// result.
Ref<TutorialUIBlockerScript> Blocker() {
    const auto hud = QuestsHud::OfHud();
    const Ref<SceneObject> blocker = hud ? hud->tutorialUIBlocker : nullptr;
    return blocker ? blocker->Get<TutorialUIBlockerScript>() : nullptr;
}

}  // namespace

void TriggerInteractionMilestoneBoard::Describe(Type<TriggerInteractionMilestoneBoard>& type) {
    type.Base<TriggerEventBaseClass>();
}

void TriggerInteractionMilestoneBoard::Execute() {
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    TriggerEventBaseClass::Execute();
    const Callback<> open{GameUIScreensManager::Instance(), &GameUIScreensManager::OpenMilestoneBoardScreen};
    if (!Tutorials::Await(Deed::MilestoneBoardUsed)) return open();
    Tutorials::Report(Deed::MilestoneBoardUsed);
    // Both callbacks are the same open, so the board follows whichever of them the pop-up calls.
    OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorialAchievement, open, open, true);
}

void MilestoneBoardUIScript::Describe(Type<MilestoneBoardUIScript>& type) {
    type.Base<AnimatedScreen>();
    type.Field("memories", &MilestoneBoardUIScript::memories);
    type.Field("statistics", &MilestoneBoardUIScript::statistics);
    type.Field("achievement", &MilestoneBoardUIScript::achievement);
}

void MilestoneBoardUIScript::OpenMenu() {
    AnimatedScreen::OpenMenu();
    const auto blocker = Blocker();
    if (blocker && Tutorials::Due(Lesson::Achievements)) {
        blocker->ActivateBlocker(TutorialUIBlockerIDEnum::achievementTab);
    }
}

void MilestoneBoardUIScript::CloseMenu() {
    AnimatedScreen::CloseMenu();
    // The three screens are not required fields and may be null. Those open over the board must
    // close with it, or they would be left without it.
    for (const Ref<AnimatedScreen>& screen : {memories, statistics, achievement}) {
        if (screen && screen->Object()->IsActiveSelf()) screen->CloseMenu();
    }
    // Done whether or not OpenMenu switched the blocker on, as the lesson may have ended in
    // between.
    if (const auto blocker = Blocker()) blocker->DeactivateBlocker();
}

}  // namespace pundo
