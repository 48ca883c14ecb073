/*
 * Plays a story's timeline cutscenes and gives story data short calls to the player, windows,
 * music, clock and save. A film runs through StartTimeline, a fade to black in which it is made,
 * and a skip offer once the picture is clear; TimelineFinished fades again, removes the film and
 * raises the finish event. isTimelineDone ties the two together: StartTimeline clears it, and the
 * first finish sets it, so later ones do nothing. The container is held by reference across the
 * delays and fades, so it has to outlive them.
 */
#include "game/quests/story/BaseStorySceneInstance.h"

#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/story/SkipTimelineUiScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

// A story script's timelines, and its short ways to the player, the windows, the music and the clock.
namespace {

constexpr float kSettleSeconds = 0.05f;

void ShowWindow(PopUpWindowTypeEnum kind, const std::string& messageStringID) {
    UIUtilityManager::Instance()->ShowPopUpWindow(kind, {{.contentStringID = messageStringID}}, {}, true);
}

}  // namespace

void BaseStorySceneInstance::DescribeHelpers(Type<BaseStorySceneInstance>& type) {
    using Self = BaseStorySceneInstance;
    type.Operation("SetPlayerCanMove", &Self::SetPlayerCanMove);
    type.Operation("SetPlayerLook", &Self::SetPlayerLook);
    type.Operation("SetHUD", &Self::SetHUD);
    type.Operation("FreezePlayerAndCamera", &Self::FreezePlayerAndCamera);
    type.Operation("TeleportPlayer", &Self::TeleportPlayer);
    type.Operation("ShowPartCompleteImage", &Self::ShowPartCompleteImage);
    type.Operation("ShowPopUpNotice", &Self::ShowPopUpNotice);
    type.Operation("ShowPopUpTutorial", &Self::ShowPopUpTutorial);
    type.Operation("PlayBGM", &Self::PlayBGM);
    type.Operation("PlaySceneBGM", &Self::PlaySceneBGM);
    type.Operation("PauseBGM", &Self::PauseBGM);
    type.Operation("ChangeTime", &Self::ChangeTime);
    type.Operation("SaveAllData", &Self::SaveAllData);
    type.Operation("ShowPopUpNoticeMobileOnly", &Self::ShowPopUpNotice);
    type.Operation("ShowPopUpTutorialMobileOnly", &Self::ShowPopUpTutorial);
}

// Clears the flag before anything else, since TimelineFinished returns at once while it is still
// set.
void BaseStorySceneInstance::StartTimeline(const QuestTimelineContainer& timeline, Callback<> OnSkipCutscene) {
    isTimelineDone = false;
    if (!timeline.timelinePrefab) {
        Log::Info("TIMELINE NOT REFERENCED");
        // A cutscene without a template still finishes, so whatever hangs on OnTimelineFinished
        // goes on. OnTimelineStarts is not raised on this path.
        Delay(kSettleSeconds, [this, &timeline] { TimelineFinished(timeline); });
        return;
    }

    const auto begin = [this, &timeline] {
        SetTimelineMode(true);
        // Made behind the fade. One too wrong to make plays as nothing, and finishes.
        const Ref<SceneObject> film = timeline.timelinePrefab.Get();
        currentActiveTimeline = film ? Instantiate(film) : nullptr;
        timeline.objectsDuringTimeline.ActivateDeactivateObjects(true);
        timeline.OnTimelineStarts.Raise();
        // Nothing would ever signal the end of a film that could not be made, so the finish is
        // called from here, after the start event has been raised.
        if (!film) Delay(kSettleSeconds, [this, &timeline] { TimelineFinished(timeline); });
    };
    const auto offerSkip = [this, OnSkipCutscene] {
        // A film can end before the picture is clear. Its finish has then already hidden the
        // button, and showing it now would leave a skip for a film that is over.
        if (!isTimelineDone) SkipTimelineUiScript::Show(OnSkipCutscene);
    };
    // Counted from the call, the screen is black after about 0.55 s (0.05 + 0.5), and the skip is
    // offered about 2 s later, after 1 s of hold and 1 s of fading out.
    Delay(kSettleSeconds, [this, begin, offerSkip] { CutsceneFade({this, begin}, {this, offerSkip}); });
}

void BaseStorySceneInstance::TimelineFinished(const QuestTimelineContainer& timeline) {
    // The film's own signal and the player's skip can both arrive. If the skip comes first, the
    // film plays on during the 0.5 s fade and may still signal; that second call finds true and
    // leaves, so the finish event is raised once.
    if (std::exchange(isTimelineDone, true)) return;
    SkipTimelineUiScript::Hide();
    const auto goOn = [&timeline] {
        timeline.objectsDuringTimeline.ActivateDeactivateObjects(false);
        timeline.OnTimelineFinished.Raise();
    };
    // The film goes at black, and the finish event follows 0.05 s later, within the 1 s hold. Its
    // handlers can therefore move things unseen, or start another timeline, as
    // currentActiveTimeline is already empty.
    CutsceneFade({this, [this, goOn] {
                      SetTimelineMode(false);
                      Destroy(std::exchange(currentActiveTimeline, nullptr));
                      Delay(kSettleSeconds, goOn);
                  }});
}

// The first two calls take whether the objects are shown, the third whether a film runs, hence the
// opposite values.
void BaseStorySceneInstance::SetTimelineMode(bool on) {
    StoryReferenceManager::Instance()->SetObjectDuringTimeline(!on);
    PlayerScript::Instance()->SetObjectDuringTimeline(!on);
    GameInputManager::Instance()->SetIsInTimelineCutscene(on);
}

void BaseStorySceneInstance::SetPlayerCanMove(bool canMove) {
    PlayerScript::Instance()->SetPlayerCanMove(canMove);
}

void BaseStorySceneInstance::SetPlayerLook(bool canLook) {
    PlayerScript::Instance()->SetLook(canLook);
}

// Works through the dialogue cutscene state: SetHUD(false) reports that such a cutscene is
// running, SetHUD(true) that it is over.
void BaseStorySceneInstance::SetHUD(bool enabled) {
    GameInputManager::Instance()->SetIsInDialogueCutscene(!enabled);
}

// Has no counterpart that undoes it; each of the three setters has to be called with true.
void BaseStorySceneInstance::FreezePlayerAndCamera() {
    SetPlayerCanMove(false);
    SetPlayerLook(false);
    SetHUD(false);
}

void BaseStorySceneInstance::TeleportPlayer(Ref<SceneObject> to) {
    PlayerScript::Instance()->TeleportPlayer(to->Position(), to->Euler());
}

void BaseStorySceneInstance::ShowPartCompleteImage() {
    StoryReferenceManager::Instance()->ShowPartCompleteImage();
}

void BaseStorySceneInstance::ShowPopUpNotice(const std::string& messageStringID) {
    ShowWindow(PopUpWindowTypeEnum::Notice, messageStringID);
}

void BaseStorySceneInstance::ShowPopUpTutorial(const std::string& messageStringID) {
    ShowWindow(PopUpWindowTypeEnum::Tutorial, messageStringID);
}

void BaseStorySceneInstance::PlayBGM(const std::string& bgmID) {
    AudioManager::Instance()->PlayBGM(bgmID, 1, true);
}

void BaseStorySceneInstance::PlaySceneBGM() {
    GameManager::Instance()->PlaySceneBGM();
}

void BaseStorySceneInstance::PauseBGM() {
    AudioManager::Instance()->PauseBGM();
}

void BaseStorySceneInstance::ChangeTime(float time) {
    DayNightManager::Instance()->timeOfDay = time;
}

void BaseStorySceneInstance::SaveAllData() {
    OfflineDataManager::Instance()->SaveAllData();
}

}  // namespace pundo
