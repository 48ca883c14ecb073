/*
 * Shows one row of a quest list, filled either from a quest step or from a rank challenge. The
 * matching AssignCard has to run first, because the update methods read the pointers it stores and
 * throw when they are null. For steps, UpdateStatuses works out a status for each card from the
 * whole chain, and UpdateStatus turns it into visible text, icons and progress. Challenge rows go
 * through UpdateStatusRank instead, which leaves CurrentStatus alone.
 */
#include "game/quests/journal/QuestCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/quests/core/QuestData.h"
#include "game/quests/core/QuestNPC.h"
#include "game/quests/journal/Objective.h"

namespace pundo {
namespace {

// Turns use before assignment into an exception instead of a null dereference. It detects null
// only, so the caller still has to keep the assigned object alive.
template <class Subject>
const Subject& Assigned(const Subject* subject) {
    if (!subject) throw std::logic_error("the card has not been assigned anything of that kind");
    return *subject;
}

}  // namespace

void QuestCard::Describe(Type<QuestCard>& type) {
    type.Field("questDescription", &QuestCard::questDescription).Required();
    type.Field("objectiveImages", &QuestCard::objectiveImages);
    type.Field("questProgressBar", &QuestCard::questProgressBar).Required();
    type.Field("questProgress", &QuestCard::questProgress).Required();
    type.Field("questNum", &QuestCard::questNum).Required();
    type.Field("questNumInactivePanel", &QuestCard::questNumInactivePanel).Required();
    type.Field("inactivePanel", &QuestCard::inactivePanel).Required();
}

// Keeps the addresses of the step and its data but copies the ID. CurrentStatus is not touched, so
// a status update has to follow before the card reflects the new step.
void QuestCard::AssignCard(const QuestNPC& step, const QuestData& data, int number) {
    questNPC = &step;
    questData = &data;
    questID = data.QuestID;
    ShowNumber(number);
    ShowObjectiveIcons(objectiveImages, step.GetQuestIcons());
}

const QuestNPC& QuestCard::Step() const {
    return Assigned(questNPC);
}

// A card without a step, such as a challenge row, answers false instead of throwing.
bool QuestCard::HideOnQuestLog() const {
    return questNPC && !questNPC->showQuestOnQuestLog;
}

// StatusWithin reads quest data and steps, not the CurrentStatus of other cards, so the result
// does not depend on the order of this loop.
void QuestCard::UpdateStatuses(const std::vector<Ref<QuestCard>>& chain) {
    for (const auto& card : chain) card->UpdateStatus(card->StatusWithin(chain));
}

// The claimed test comes first, so a claimed quest is Inactive even if it also counts as started.
// Take a chain A, B, C with only A claimed, nothing else started and only A flagged
// firstQuestLine: B is Upcoming because A names it as NextQuestID, and C is Invisible because B is
// not claimed.
QuestCardStatus QuestCard::StatusWithin(const std::vector<Ref<QuestCard>>& chain) const {
    const QuestData& data = Assigned(questData);
    if (data.isClaimed) return QuestCardStatus::Inactive;
    if (data.IsStarted()) return QuestCardStatus::Active;

    const bool opensChain = firstQuestLine && Step().IsQuestsNeededCompleted();
    // Each card visited needs its quest data, and a claimed one needs its step too, or Assigned
    // throws.
    const bool followsClaimed = std::ranges::any_of(chain, [&](const auto& other) {
        return Assigned(other->questData).isClaimed && other->Step().NextQuestID == questID;
    });
    return opensChain || followsClaimed ? QuestCardStatus::Upcoming : QuestCardStatus::Invisible;
}

void QuestCard::UpdateStatus(QuestCardStatus newStatus) {
    // Hiding wins over the status passed in, so even a claimed step ends up Invisible if it is
    // kept out of the log.
    CurrentStatus = HideOnQuestLog() ? QuestCardStatus::Invisible : newStatus;
    SetActive(CurrentStatus != QuestCardStatus::Invisible);
    // An invisible card keeps its old texts and icons; they are rewritten the next time it gets a
    // visible status.
    if (CurrentStatus == QuestCardStatus::Invisible) return;

    const bool upcoming = CurrentStatus == QuestCardStatus::Upcoming;
    ShowFinished(CurrentStatus == QuestCardStatus::Inactive);
    if (upcoming && !Step().showDetailsOnUpcomingQuest) {
        questDescription->SetStringIDText("upcoming_quest_desc");
    } else {
        ShowObjectiveText(*questDescription, Step(), ObjectiveColors::Log);
    }
    ShowObjectiveIcons(objectiveImages, Step().GetQuestIcons());
    // An upcoming step must not go through UpdateProgress, which would clear the icons set just
    // above because the quest has not started.
    upcoming || Step().hideProgress ? HideProgress() : UpdateProgress();
}

void QuestCard::UpdateProgress() {
    const QuestData& data = Assigned(questData);
    // The empty list hides all the icon slots of a quest that has not started.
    ShowObjectiveIcons(objectiveImages, data.IsStarted() ? Step().GetQuestIcons() : std::vector<Sprite>());
    if (!data.IsStarted()) return HideProgress();

    const int most = Step().MaxProgress;
    // A claimed quest counts as full whatever its stored progress. With a maximum of 5 and a
    // stored 3, an unclaimed quest shows "3/5" and a bar at 0.6, a claimed one "5/5" and a bar at
    // 1.
    const int progress = data.isClaimed ? most : data.CurrentProgress;
    const float fraction = InverseLerp(0, static_cast<float>(most), static_cast<float>(progress));
    ShowProgress(fmt::format("{}/{}", progress, most), data.isClaimed ? 1 : fraction);
}

void QuestCard::AssignCard(int rank, const BusinessTierChallengeContainer& challenge, int number) {
    laundryRank = rank;
    laundryChallenge = &challenge;
    ShowNumber(number);
    ShowObjectiveIcons(objectiveImages, {BusinessTierSystem::Instance()->GetChallengeIcon(challenge.type)});
}

// The card belongs to the rank it leads from, so a card for rank 3 is passed once rank 4 is
// achieved.
bool QuestCard::IsRankPassed() const {
    return BusinessTierSystem::Instance()->IsBusinessRankAchieved(laundryRank + 1);
}

void QuestCard::UpdateStatusRank() {
    const BusinessTierChallengeContainer& challenge = Assigned(laundryChallenge);
    SetActive(true);
    challenge.ShowTask(*questDescription);
    UpdateProgressRank();
    ShowFinished(IsRankPassed() || challenge.IsComplete());
}

// Works on a copy, so that filling up the progress of a passed rank does not change the shared
// challenge. With a target of 10 and progress of 4 the bar stands at 0.4; once the rank is passed
// the copy holds 10 and the bar is full.
void QuestCard::UpdateProgressRank() {
    BusinessTierChallengeContainer shown = Assigned(laundryChallenge);
    const auto target = static_cast<float>(shown.MaxProgress());
    if (IsRankPassed()) shown.currProgress = target;
    ShowProgress(shown.ProgressText(), shown.IsComplete() ? 1 : InverseLerp(0, target, shown.currProgress));
}

void QuestCard::ShowNumber(int number) {
    if (number != kNoNumber) questNum->SetText(std::to_string(number));
}

void QuestCard::ShowFinished(bool finished) {
    questNumInactivePanel->SetActive(finished);
    inactivePanel->SetActive(finished);
}

// Switches both widgets on again, since an earlier HideProgress may have turned them off.
void QuestCard::ShowProgress(std::string text, float fraction) {
    questProgress->SetActive(true);
    questProgress->SetRawText(std::move(text));
    questProgressBar->SetActive(true);
    questProgressBar->SetValue(fraction);
}

void QuestCard::HideProgress() {
    questProgress->SetActive(false);
    questProgressBar->SetActive(false);
}

}  // namespace pundo
