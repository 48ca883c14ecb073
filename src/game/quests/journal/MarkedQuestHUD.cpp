/*
 * Fills the HUD panel for one tracked step and keeps its progress current. SetQuestDisplay draws
 * the whole panel and then listens to QuestManager, whose progress events redraw only the figures.
 * A finished chain gets a fixed display instead and no listener.
 */
#include "game/quests/journal/MarkedQuestHUD.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/journal/Objective.h"

namespace pundo {

void MarkedQuestHUD::Describe(Type<MarkedQuestHUD>& type) {
    type.Field("questName", &MarkedQuestHUD::questName).Required();
    type.Field("questDescription", &MarkedQuestHUD::questDescription).Required();
    type.Field("objectiveBGImages", &MarkedQuestHUD::objectiveBGImages);
    type.Field("objectiveImages", &MarkedQuestHUD::objectiveImages);
    type.Field("progressPanel", &MarkedQuestHUD::progressPanel).Required();
    // May be left out, and is therefore the one widget tested before use in RefreshDisplay.
    type.Field("progressSlider", &MarkedQuestHUD::progressSlider);
    type.Field("questProgress", &MarkedQuestHUD::questProgress).Required();
    type.Field("checkList", &MarkedQuestHUD::checkList).Required();
}

void MarkedQuestHUD::SetQuestDisplay(const std::string& questID) {
    _questID = questID;
    const auto quests = QuestManager::Instance();
    const bool claimed = quests->IsCompletedQuestClaimed(questID);
    if (claimed && !quests->GetQuestNPC(questID)->IsFinalQuest()) return;

    // Removing first keeps a single registration however often the panel is set. It also comes
    // before the finished display, since a later progress event would hide the check list and
    // could bring the progress panel back.
    quests->OnAddProgress.Remove(this, &MarkedQuestHUD::AddProgressListener);
    if (claimed) return SetQuestFinish();
    RefreshDisplay(false);
    quests->OnAddProgress.Add(this, &MarkedQuestHUD::AddProgressListener);
}

void MarkedQuestHUD::AddProgressListener(const std::string& questID) {
    // The event reports the progress of other steps too, so the id is compared before anything is
    // redrawn.
    if (questID == _questID) RefreshDisplay(true);
}

void MarkedQuestHUD::RefreshDisplay(bool onlyRefreshProgress) {
    const auto quests = QuestManager::Instance();
    const QuestNPC* step = quests->GetQuestNPC(_questID);
    const QuestData* data = quests->GetQuestData(_questID);
    // Leaves before any widget is touched, so the panel is never half updated.
    if (!step || !data) return;

    checkList->SetActive(false);
    if (!onlyRefreshProgress) {
        questName->SetStringIDText(quests->GetQuestChainName(_questID));
        ShowObjectiveText(*questDescription, *step, ObjectiveColors::Hud);
        ShowIcons(step->GetQuestIcons());
    }

    progressPanel->SetActive(!step->hideProgress);
    // A stored progress of -1 with a maximum of 5 reads "0/5"; a progress of 3 reads "3/5" and
    // puts the slider at 0.6.
    const int progress = std::max(data->CurrentProgress, 0);  // a step can be tracked before it starts
    questProgress->SetText(fmt::format("{}/{}", progress, step->MaxProgress));
    if (progressSlider)
        progressSlider->SetValue(InverseLerp(0, static_cast<float>(step->MaxProgress), static_cast<float>(progress)));
}

void MarkedQuestHUD::SetQuestFinish() {
    questName->SetStringIDText(QuestManager::Instance()->GetQuestChainName(_questID));
    questDescription->SetStringIDText("quest-finish-desc");
    checkList->SetActive(true);
    progressPanel->SetActive(false);
    // An empty list hides every icon slot, and the backgrounds follow.
    ShowIcons({});
}

void MarkedQuestHUD::ShowIcons(const std::vector<Sprite>& icons) {
    ShowObjectiveIcons(objectiveImages, icons);
    // Backgrounds copy the state that the call above has just set, so the order matters. There
    // must be at least as many icon slots as backgrounds, because at() throws past the end.
    for (int i = 0; i < Count(objectiveBGImages); ++i)
        objectiveBGImages[i]->SetActive(objectiveImages.at(i)->Object()->IsActiveSelf());
}

}  // namespace pundo
