/*
 * Draws one goal's progress and lets the player claim its rewards. Set stores the goal and must
 * run before a refresh or a claim. The state is read anew from the achievement manager on each
 * refresh, and a claim writes the flag into the manager's record, grants the rewards, saves, and
 * then raises an event that lets the owner redraw.
 */
#include "game/rewards/achievements/UIAchievementObjective.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/quests/Tutorials.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void UIAchievementObjective::Describe(Type<UIAchievementObjective>& type) {
    using Self = UIAchievementObjective;
    type.Field("progressSlider", &Self::progressSlider).Required();
    type.Field("sliderFillImage", &Self::sliderFillImage).Required();
    type.Field("sliderText", &Self::sliderText).Required();
    type.Field("rewardButton", &Self::rewardButton).Required();
    type.Field("claimedButton", &Self::claimedButton).Required();
    type.Field("claimButton", &Self::claimButton).Required();
    type.Field("textReward", &Self::textReward);
    type.Operation("OnClaimClickButton", &Self::OnClaimClickButton);
}

void UIAchievementObjective::Set(Ref<AchievementData> goal) {
    data = goal;
    progressSlider->SetRange(0, static_cast<float>(data->achievementMax));
    if (!data->Rewards.empty()) {
        // Only the first reward is named, though a claim grants them all.
        for (const auto& text : textReward) data->Rewards.front().ShowName(*text);
    }
    RefreshObjective();
}

void UIAchievementObjective::SetColorSlider(Color color) {
    sliderFillImage->SetColor(color);
}

void UIAchievementObjective::RefreshObjective() {
    const auto achievements = AchievementManager::Instance();
    // Progress can pass the target, so 13 of 10 is cut to 10; this also lets the next line test
    // with ==.
    const int progress = std::min(achievements->GetCurrAchievementProgress(data->achievementID), data->achievementMax);
    const bool isComplete = progress == data->achievementMax;
    const bool isClaimed = achievements->IsAchievementClaimed(data->achievementID);

    progressSlider->SetValue(data->hideProgress && !isComplete ? 0 : static_cast<float>(progress));
    // A goal with hidden progress reads 0/1 with an empty bar until it is met, even at 30 of 50,
    // then 1/1 with a full bar. The :d prints the bool as a digit.
    sliderText->SetText(data->hideProgress ? fmt::format("{:d}/1", isComplete)
                                           : fmt::format("{}/{}", progress, data->achievementMax));
    // Exactly one of the three is shown. The claimed flag wins, so a claimed goal whose progress
    // was reset still shows as claimed.
    claimedButton->SetActive(isClaimed);
    claimButton->SetActive(!isClaimed && isComplete);
    rewardButton->SetActive(!isClaimed && !isComplete);
}

void UIAchievementObjective::OnClaimClickButton() {
    SaveAchievementData* saveData = AchievementManager::Instance()->GetSaveData(data->achievementID);
    // The flag is set before anything is granted, so a second press returns here and pays nothing.
    if (!saveData || std::exchange(saveData->claimed, true)) return;
    Tutorials::Report(Deed::AchievementClaimed);
    for (const RewardData& reward : data->Rewards) reward.ReceiveReward();
    // ReceiveReward does not save, so this comes after the loop to store the flag and the rewards
    // together.
    OfflineDataManager::Instance()->SaveAllData({.toCloud = true});
    OnClaimAchievement.Raise();
}

}  // namespace pundo
