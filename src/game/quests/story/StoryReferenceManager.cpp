/*
 * Finds story scripts by id or by class and map points by id, and holds what the cutscenes share:
 * the objects hidden during a film, the part-complete image and the fade. Map points come from a
 * list gathered on creation, while story scripts come from a list filled in data. Lookups return
 * null when nothing fits.
 */
#include "game/quests/story/StoryReferenceManager.h"

#include "engine/core/Lists.h"
#include "game/quests/map/QuestMarkableScript.h"
#include "game/ui/UIUtilityManager.h"

namespace pundo {

void StoryReferenceManager::Describe(Type<StoryReferenceManager>& type) {
    using Self = StoryReferenceManager;
    type.Field("playerIconData", &Self::playerIconData);
    type.Field("allStorySceneInstance", &Self::allStorySceneInstance);
    type.Field("objectsToDeactivateDuringTimeline", &Self::objectsToDeactivateDuringTimeline);
    type.Field("partCompleteScreen", &Self::partCompleteScreen);
    type.Field("partCompleteScreenDur", &Self::partCompleteScreenDur);
    type.Operation("SetObjectDuringTimeline", &Self::SetObjectDuringTimeline);
    type.Operation("ShowPartCompleteImage", &Self::ShowPartCompleteImage);
}

void StoryReferenceManager::OnCreate() {
    SceneInstance::OnCreate();
    RefreshMarkableTargets();
}

void StoryReferenceManager::RefreshMarkableTargets() {
    // Inactive points are gathered too, so one that is switched on later is found without a new
    // search; GetMarkablePos tests the state at each call. Points added below this object
    // afterwards need another refresh.
    markableTargetsList = Object()->GetAllInChildren<QuestMarkableScript>(Search::WithInactive);
}

Ref<QuestMarkableScript> StoryReferenceManager::GetMarkablePos(QuestMarkableIDEnum id) const {
    const auto* found = FindIf(markableTargetsList, [&](const auto& point) {
        return point && point->markableIDEnum == id && point->Object()->IsActiveSelf();
    });
    return found ? *found : nullptr;
}

// A story id without a script in this scene is passed over.
void StoryReferenceManager::SetStoryInitialize(std::string_view storyID, const std::string& questID) {
    if (const auto story = GetStoryInstance(storyID)) story->InitializeStory(questID);
}

Ref<BaseStorySceneInstance> StoryReferenceManager::GetStoryInstance(std::string_view storyID) const {
    const auto* found =
        FindIf(allStorySceneInstance, [&](const auto& story) { return story && story->IsStoryIDMatch(storyID); });
    return found ? *found : nullptr;
}

// Compares the object's own type, so a script of a derived class does not answer for its base.
Ref<BaseStorySceneInstance> StoryReferenceManager::OfClass(const std::type_info& type) const {
    const auto* found =
        FindIf(allStorySceneInstance, [&](const auto& story) { return story && *story->GetType().id == type; });
    return found ? *found : nullptr;
}

void StoryReferenceManager::SetObjectDuringTimeline(bool isActive) {
    SetAllActive(objectsToDeactivateDuringTimeline, isActive);
}

void StoryReferenceManager::ShowPartCompleteImage() {
    if (!partCompleteScreen) return;
    partCompleteScreen->SetActive(true);
    // The image goes off at black, not when the wait ends. With the default of 4 s it is switched
    // off about 4.5 s after it came on, hidden by the fade.
    const Callback<> hide{partCompleteScreen, [image = partCompleteScreen] { image->SetActive(false); }};
    Tween::Delay(partCompleteScreen, partCompleteScreenDur, {this, [hide] { CutsceneFade(hide); }});
}

// Takes 2.5 s in all: 0.5 s to black, 1 s held, 1 s back. Work done in atBlack has that held
// second to settle before the picture returns.
void CutsceneFade(Callback<> atBlack, Callback<> whenClear) {
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = std::move(atBlack),
                                                  .onFadeOutDone = std::move(whenClear),
                                                  .fadeOutType = Ease::InCubic,
                                                  .fadeInDur = 0.5f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 1});
}

}  // namespace pundo
