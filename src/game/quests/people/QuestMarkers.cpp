/*
 * Shows the state of a quest step through one of three markers, over a character's head and on the
 * map. Follow remembers the step's id and picks the marker for under way or finished, and
 * QuestFinished changes it when the quest manager reports that same id. The canvas also redraws
 * its text and bar as progress is added.
 */
#include "game/quests/people/QuestMarkers.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/quests/core/QuestManager.h"

namespace pundo {

// The template is defined in this source file, so the types that use it have to be described here
// as well.
template <class Owner>
void QuestMarkers::DescribeMarkers(Type<Owner>& type) {
    using Self = QuestMarkers;
    type.Field("availableQuestMarker", &Self::availableQuestMarker).Required();
    type.Field("onProgressQuestMarker", &Self::onProgressQuestMarker).Required();
    type.Field("finishedQuestMarker", &Self::finishedQuestMarker).Required();
}

void QuestMarkers::ShowOnly(Ref<SceneObject> marker) const {
    for (const auto& each : {availableQuestMarker, onProgressQuestMarker, finishedQuestMarker}) {
        // Each marker is set by comparison, so the one shown before need not be known.
        each->SetActive(each == marker);
    }
}

void QuestMarkers::Follow(const std::string& id) {
    questID = id;
    // The step may have been completed before the sign subscribes to the finish event, so its
    // state is asked for directly.
    ShowOnly(QuestManager::Instance()->IsQuestComplete(id) ? finishedQuestMarker : onProgressQuestMarker);
}

void QuestMarkers::QuestFinished(const std::string& id) const {
    if (id == questID) ShowOnly(finishedQuestMarker);
}

void NPCQuestCanvasScript::Describe(Type<NPCQuestCanvasScript>& type) {
    using Self = NPCQuestCanvasScript;
    type.Base<LookAtCamScript>();
    DescribeMarkers(type);
    type.Field("onProgress", &Self::onProgress).Required();
    type.Field("onProgressImageOnly", &Self::onProgressImageOnly).Required();
    type.Field("icon", &Self::icon).Required();
    type.Field("progressText", &Self::progressText).Required();
    type.Field("progressBar", &Self::progressBar).Required();
}

void NPCQuestCanvasScript::SetQuestOnProgress(const std::string& id) {
    const auto quests = QuestManager::Instance();
    // This has to come before UpdateProgress, which ignores an id that differs from questID.
    Follow(id);
    onProgress->SetActive(!quests->IsHideQuestProgress(id));
    onProgressImageOnly->SetActive(quests->IsHideQuestProgress(id));
    const std::vector<Sprite> icons = quests->GetQuestIcon(id);
    icon->SetActive(!icons.empty());
    // Only the first icon is used; without one the image stays hidden.
    if (!icons.empty()) icon->SetSprite(icons.front());
    UpdateProgress(id);

    // The method may run again for another step, and removing first keeps each listener from being
    // called twice.
    quests->OnAddProgress.RemoveOwner(this);
    quests->OnAddProgress.Add(this, &NPCQuestCanvasScript::UpdateProgress);
    quests->OnQuestFinish.RemoveOwner(this);
    quests->OnQuestFinish.Add(this, &NPCQuestCanvasScript::QuestFinished);
}

void NPCQuestCanvasScript::UpdateProgress(const std::string& id) {
    const QuestData* step = QuestManager::Instance()->GetQuestData(id);
    if (!step || id != questID) return;
    progressText->SetText(fmt::format("{}/{}", step->CurrentProgress, step->maxProgress));
    // The casts keep the fraction, so 3 of 4 gives 0.75, and a maximum of 0 is divided by 1
    // instead.
    progressBar->SetValue(static_cast<float>(step->CurrentProgress) /
                          static_cast<float>(std::max(step->maxProgress, 1)));
}

void NPCQuestMapIconScript::Describe(Type<NPCQuestMapIconScript>& type) {
    DescribeMarkers(type);
    type.Field("setRotationTo", &NPCQuestMapIconScript::setRotationTo);
}

void NPCQuestMapIconScript::SetQuestOnProgress(const std::string& id) {
    Follow(id);
    // The icon draws no numbers, so unlike the canvas it listens for the finish alone.
    StringEvent& finished = QuestManager::Instance()->OnQuestFinish;
    finished.RemoveOwner(this);
    finished.Add(this, &NPCQuestMapIconScript::QuestFinished);
}

}  // namespace pundo
