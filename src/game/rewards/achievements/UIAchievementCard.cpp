/*
 * Shows one group of goals as a card, whose heading comes from the first goal and whose secrecy is
 * decided by the last. SetUp must come first, as the other methods read the goals it stores. A
 * claim on a row is passed on through the card's own event, and the listener then calls
 * RefreshCard.
 */
#include "game/rewards/achievements/UIAchievementCard.h"

#include "engine/ui/Image.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/rewards/achievements/UIAchievementObjective.h"

namespace pundo {

void UIAchievementCard::Describe(Type<UIAchievementCard>& type) {
    type.Field("icon", &UIAchievementCard::icon).Required();
    type.Field("titleText", &UIAchievementCard::titleText).Required();
    type.Field("objectiveTitle", &UIAchievementCard::objectiveTitle).Required();
    type.Field("objectiveTemplate", &UIAchievementCard::objectiveTemplate).Required();
    type.Field("objectivePanelContent", &UIAchievementCard::objectivePanelContent).Required();
    type.Field("finishPanel", &UIAchievementCard::finishPanel).Required();
    type.Field("colorList", &UIAchievementCard::colorList).Required();
}

void UIAchievementCard::SetUp(std::vector<Ref<AchievementData>> goals) {
    dataList = std::move(goals);
    // The list needs at least one goal; at() throws on an empty one.
    const AchievementData& first = *dataList.at(0);
    Object()->SetName(first.achievementID);
    icon->SetSprite(first.icon);
    titleText->SetStringID(first.achievementID);
    objectiveTitle->SetStringID(first.achievementDescriptionID);

    for (int i = 0; HasIndex(dataList, i); ++i) {
        const auto row = objectiveList.Add(objectiveTemplate, objectivePanelContent);
        // Rows beyond the colours share the last: with 3 colours, the fifth row has i = 4 and
        // takes index 2. The colour list must not be empty.
        row->SetColorSlider(colorList.at(std::min(i, Count(colorList) - 1)));
        row->Set(dataList[i]);
        row->OnClaimAchievement.Add(this, [this] { OnClaimedAchievement.Raise(); });
    }
}

void UIAchievementCard::RefreshCard() {
    SetActive(IsRevealed() && !isPutAway);
    for (const auto& row : objectiveList) row->RefreshObjective();
    finishPanel->SetActive(IsFinished());
}

void UIAchievementCard::VisibleAchievement(bool showFinished) {
    // Decided only here and remembered, so the refresh after a claim does not make the card vanish
    // under the player's hand.
    isPutAway = !showFinished && IsFinished();
    RefreshCard();
}

bool UIAchievementCard::IsRevealed() const {
    const AchievementData& last = *dataList.back();
    if (!last.isHidden) return true;
    // Completion is enough to reveal a hidden goal; it need not be claimed, or the player could
    // never reach its claim button.
    return last.showHiddenWhenComplete && AchievementManager::Instance()->IsAchievementCompleted(last.achievementID);
}

bool UIAchievementCard::IsFinished() const {
    return std::ranges::all_of(dataList, [](const auto& goal) {
        return AchievementManager::Instance()->IsAchievementClaimed(goal->achievementID);
    });
}

}  // namespace pundo
