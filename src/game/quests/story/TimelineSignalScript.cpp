/*
 * Turns the named signals of timelines into calls on the rest of the game. Each operation looks up
 * its receiver when the signal fires: a manager through kToManager, or a story script through
 * FindStory, and does nothing if the scene has none. Most story signals pass a key to the script's
 * TimelineFinishedOf, while a few call a method made for that one timeline. The signal component
 * itself is not used by the handlers, so they keep no state between signals. TimelineController
 * stands apart: it moves a director to a set time and locks the cursor.
 */
#include "game/quests/story/TimelineSignalScript.h"

#include "engine/animation/Timeline.h"
#include "engine/input/Input.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/chapters/SideQuestScenes.h"
#include "game/quests/chapters/StoryChapters.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

namespace {

// Builds one handler for each pair of manager class and method, both fixed at compile time. The
// lambda captures nothing, so it can be a constant and be registered directly; its argument is
// there only to fit the form of an operation.
template <class Manager, auto operation>
constexpr auto kToManager = [](TimelineSignalScript&) {
    if (const auto manager = Manager::Existing()) (manager.Get()->*operation)();
};

// A signal that ends the named timeline of a story script, when the scene has that script.
template <class Story>
void Finish(std::string_view timeline) {
    // The script is found by its exact class and not by which film sent the signal, so the
    // signal's name alone decides whose timeline ends.
    if (const auto story = FindStory<Story>()) story->TimelineFinishedOf(timeline);
}

}  // namespace

// The names here are what timeline data refers to, so renaming one breaks the link without an
// error from the compiler.
void TimelineSignalScript::Describe(Type<TimelineSignalScript>& type) {
    type.Operation("TimelinePlayMainMenu", kToManager<MainMenuManager, &MainMenuManager::PlayTimelineEvent>);
    type.Operation("TimelineFirstNightFinished",
                   kToManager<BusinessManager, &BusinessManager::TimelineFirstNightFinished>);

    using Upgrades = BusinessUpgradeManager;
    // Unlike the finishing signals below, this one has its own method for a moment within the room
    // grid's unlocking.
    type.Operation("TimelineRoomGridMoveObjectDown", kToManager<Upgrades, &Upgrades::RoomGridUnlockTimelineObjectDown>);
    type.Operation("TimelineFloor1RoomGridUnlockFinished",
                   kToManager<Upgrades, &Upgrades::Floor1RoomGridUnlockTimelineFinished>);
    // Four signals share one handler, which is given no argument, so the manager is not told here
    // which of the four timelines ended.
    for (const char* signal : {"TimelineFloor2RoomGridUnlockFinished", "TimelineStorageRoomUnlockFinished",
                               "TimelineBalconyRoomUnlockFinished", "TimelineDoneUpgradeFinished"}) {
        type.Operation(signal, kToManager<Upgrades, &Upgrades::UnlockTimelineFinished>);
    }

    // The story's timelines, each ending its script's timeline of that name.
    type.Operation("TimelineCh1Q1Finished", [](TimelineSignalScript&) { Finish<StoryCh1SceneInstance>("Q1"); });
    type.Operation("TimelineCh1Q2Finished", [](TimelineSignalScript&) { Finish<StoryCh1SceneInstance>("Q2"); });
    type.Operation("TimelineCh1Q9Finished", [](TimelineSignalScript&) { Finish<StoryCh1SceneInstance>("Q9"); });
    type.Operation("TimelineCh1Q10Finished", [](TimelineSignalScript&) { Finish<StoryCh1SceneInstance>("Q10"); });
    type.Operation("TimelineCh1Q11Finished", [](TimelineSignalScript&) { Finish<StoryCh1SceneInstance>("Q11"); });
    // Quest numbers run on through a chapter while its scripts are split: in chapter 1, Q1 to Q11
    // go to StoryCh1SceneInstance and Q16 to Q27 to StoryCh1Pt2SceneInstance. A new signal needs
    // the class that holds its timeline, since the key is only looked for in that script.
    type.Operation("TimelineCh1Q16Finished", [](TimelineSignalScript&) { Finish<StoryCh1Pt2SceneInstance>("Q16"); });
    type.Operation("TimelineCh1Q24Finished", [](TimelineSignalScript&) { Finish<StoryCh1Pt2SceneInstance>("Q24"); });
    type.Operation("TimelineCh1Q25Finished", [](TimelineSignalScript&) { Finish<StoryCh1Pt2SceneInstance>("Q25"); });
    type.Operation("TimelineCh1Q26Finished", [](TimelineSignalScript&) { Finish<StoryCh1Pt2SceneInstance>("Q26"); });
    type.Operation("TimelineCh1Q27Finished", [](TimelineSignalScript&) { Finish<StoryCh1Pt2SceneInstance>("Q27"); });
    // Calls a method of the script directly, so a wrong name here fails to compile, which a wrong
    // key in the other signals does not.
    type.Operation("TimelineMivoQ1Finished", [](TimelineSignalScript&) {
        if (const auto story = FindStory<SideQuestMivoSceneInstance>()) story->TimelineQ1Finished();
    });
    type.Operation("TimelineCh2Q4Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt1SceneInstance>("Q4"); });
    type.Operation("TimelineCh2Q6Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt1SceneInstance>("Q6"); });
    type.Operation("TimelineCh2Q8Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt1SceneInstance>("Q8"); });
    type.Operation("TimelineCh2Q11Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt1SceneInstance>("Q11"); });
    type.Operation("TimelineCh2Q12Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt1SceneInstance>("Q12"); });
    type.Operation("TimelineCh2Q13Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt1SceneInstance>("Q13"); });
    type.Operation("TimelineCh2Q15Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt1SceneInstance>("Q15"); });
    type.Operation("TimelinePelkQ6Finished", [](TimelineSignalScript&) { Finish<SideQuestPelkSceneInstance>("Q5"); });
    type.Operation("TimelinePelkQ7Finished", [](TimelineSignalScript&) { Finish<SideQuestPelkSceneInstance>("Q7"); });
    // Chapter 2 changes script between Q15 and Q25: the signals from here to Q37 go to the second
    // part.
    type.Operation("TimelineCh2Q25Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q25"); });
    type.Operation("TimelineCh2Q28Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q28"); });
    type.Operation("TimelineCh2Q30Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q30"); });
    type.Operation("TimelineCh2Q32Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q32"); });
    type.Operation("TimelineCh2Q33Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q33"); });
    type.Operation("TimelineCh2Q34Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q34"); });
    type.Operation("TimelineCh2Q35Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q35"); });
    type.Operation("TimelineCh2Q36Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q36"); });
    type.Operation("TimelineCh2Q37Finished", [](TimelineSignalScript&) { Finish<StoryCh2Pt2SceneInstance>("Q37"); });
    // These three signals are named after events, not quest numbers, so the key has to be read
    // from the call: the skill check ends Q1, the boss's start Q2 and the boss's end Q4.
    type.Operation("TimelineOsloSkilCheckFinished",
                   [](TimelineSignalScript&) { Finish<EasterEggQuestSoloSceneInstance>("Q1"); });
    type.Operation("TimelineOsloStartBoss",
                   [](TimelineSignalScript&) { Finish<EasterEggQuestSoloSceneInstance>("Q2"); });
    type.Operation("TimelineOsloEndBoss", [](TimelineSignalScript&) { Finish<EasterEggQuestSoloSceneInstance>("Q4"); });
    type.Operation("TimelineCh3Q10Finished", [](TimelineSignalScript&) { Finish<StoryCh3Pt1SceneInstance>("Q10"); });
    type.Operation("TimelineCh3Q11Finished", [](TimelineSignalScript&) { Finish<StoryCh3Pt1SceneInstance>("Q11"); });
    type.Operation("TimelineCh3Q12Finished", [](TimelineSignalScript&) { Finish<StoryCh3Pt1SceneInstance>("Q12"); });
    // Both signals of this story use methods of their own, as Mivo's does, instead of a key.
    type.Operation("TimelineTerukQ2Finished", [](TimelineSignalScript&) {
        if (const auto story = FindStory<SideQuestTERUKSceneInstance>()) story->TimelineQ2Finished();
    });
    type.Operation("TimelineTerukQ9Finished", [](TimelineSignalScript&) {
        if (const auto story = FindStory<SideQuestTERUKSceneInstance>()) story->TimelineQ9Finished();
    });
    type.Operation("TimelineWustaQ1Finished", [](TimelineSignalScript&) { Finish<SideQuestWustaSceneInstance>("Q1"); });
    type.Operation("TimelineWustaQ8Finished", [](TimelineSignalScript&) { Finish<SideQuestWustaSceneInstance>("Q8"); });
    // Chapter 3 is split as well: Q10 to Q12 belong to the first part, Q15 to Q24 to this one.
    type.Operation("TimelineCh3Q15Finished", [](TimelineSignalScript&) { Finish<StoryCh3Pt2SceneInstance>("Q15"); });
    type.Operation("TimelineCh3Q17Finished", [](TimelineSignalScript&) { Finish<StoryCh3Pt2SceneInstance>("Q17"); });
    type.Operation("TimelineCh3Q18Finished", [](TimelineSignalScript&) { Finish<StoryCh3Pt2SceneInstance>("Q18"); });
    type.Operation("TimelineCh3Q23Finished", [](TimelineSignalScript&) { Finish<StoryCh3Pt2SceneInstance>("Q23"); });
    type.Operation("TimelineCh3Q24Finished", [](TimelineSignalScript&) { Finish<StoryCh3Pt2SceneInstance>("Q24"); });
    // This script's keys are words, and they cannot be worked out from the signal by one rule:
    // TimelineBendera1Finished keeps the prefix and gives Bendera1, while
    // TimelineBenderaMenangFinished drops it and gives Menang.
    type.Operation("TimelineBenderaMakanPundoFinished",
                   [](TimelineSignalScript&) { Finish<SideQuestBenderaMerahPutih>("MakanPundo"); });
    type.Operation("TimelineBenderaMakanPundo2Finished",
                   [](TimelineSignalScript&) { Finish<SideQuestBenderaMerahPutih>("MakanPundo2"); });
    type.Operation("TimelineBendera1Finished",
                   [](TimelineSignalScript&) { Finish<SideQuestBenderaMerahPutih>("Bendera1"); });
    type.Operation("TimelineBendera2Finished",
                   [](TimelineSignalScript&) { Finish<SideQuestBenderaMerahPutih>("Bendera2"); });
    type.Operation("TimelineBenderaMenangFinished",
                   [](TimelineSignalScript&) { Finish<SideQuestBenderaMerahPutih>("Menang"); });
    // The example's bare timeline ends by its own signal, as the chapters' do.
    type.Operation("TimelineContohQ15Finished", [](TimelineSignalScript&) {
        if (const auto story = FindStory<ContohQuestSceneInstance>()) story->TimelineQ15Finished();
    });
}

// The two flags are fields as well, so data can set their starting values; HideCursor and SkipTo
// overwrite them at run time.
void TimelineController::Describe(Type<TimelineController>& type) {
    using Self = TimelineController;
    type.Field("playableDirector", &Self::playableDirector);
    type.Field("timeToSkip", &Self::timeToSkip);
    type.Field("buttonShowSkip", &Self::buttonShowSkip);
    type.Field("btnClickToShowHide", &Self::btnClickToShowHide);
    type.Field("hasShownCursor", &Self::hasShownCursor);
    type.Field("hasSkipped", &Self::hasSkipped);
    type.Operation("HideCursor", &Self::HideCursor);
    type.Operation("SkipTo", &Self::SkipTo);
}

// Keeps the flag and the real cursor in step: marks the cursor as no longer shown and locks it.
void TimelineController::HideCursor() {
    hasShownCursor = false;
    World<Input>().SetCursorLocked(true);
}

// Jumps within the running timeline, whereas a story film's skip calls an action that finishes it.
// The flag is set but not tested here, so a second call jumps to timeToSkip again.
void TimelineController::SkipTo() {
    // Without a director nothing changes: the cursor stays as it is and hasSkipped is not set.
    if (!playableDirector) return;
    playableDirector->JumpTo(timeToSkip);
    HideCursor();
    hasSkipped = true;
}

}  // namespace pundo
