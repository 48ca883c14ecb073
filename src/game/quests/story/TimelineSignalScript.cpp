#include "game/quests/story/TimelineSignalScript.h"

#include "engine/animation/Timeline.h"
#include "engine/input/Input.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

namespace {

template <class Manager, auto operation>
constexpr auto kToManager = [](TimelineSignalScript&) {
    if (const auto manager = Manager::Existing()) (manager.Get()->*operation)();
};

}  // namespace

void TimelineSignalScript::Describe(Type<TimelineSignalScript>& type) {
    type.Operation("TimelinePlayMainMenu", kToManager<MainMenuManager, &MainMenuManager::PlayTimelineEvent>);
    type.Operation("TimelineFirstNightFinished",
                   kToManager<BusinessManager, &BusinessManager::TimelineFirstNightFinished>);

    using Upgrades = BusinessUpgradeManager;
    type.Operation("TimelineRoomGridMoveObjectDown", kToManager<Upgrades, &Upgrades::RoomGridUnlockTimelineObjectDown>);
    type.Operation("TimelineFloor1RoomGridUnlockFinished",
                   kToManager<Upgrades, &Upgrades::Floor1RoomGridUnlockTimelineFinished>);
    for (const char* signal : {"TimelineFloor2RoomGridUnlockFinished", "TimelineStorageRoomUnlockFinished",
                               "TimelineBalconyRoomUnlockFinished", "TimelineDoneUpgradeFinished"}) {
        type.Operation(signal, kToManager<Upgrades, &Upgrades::UnlockTimelineFinished>);
    }

    // TODO(quests/chapters): the receivers of the chapters and side quests, each to FindStory<Script>()'s
    // Timeline...Finished
}

void TimelineController::Describe(Type<TimelineController>& type) {
    using Self = TimelineController;
    type.Field("playableDirector", &Self::playableDirector);
    type.Field("timeToSkip", &Self::timeToSkip);
    type.Operation("HideCursor", &Self::HideCursor);
    type.Operation("SkipTo", &Self::SkipTo);
}

void TimelineController::HideCursor() {
    World<Input>().SetCursorLocked(true);
}

void TimelineController::SkipTo() {
    if (!playableDirector) return;
    playableDirector->JumpTo(timeToSkip);
    HideCursor();
}

}  // namespace pundo
