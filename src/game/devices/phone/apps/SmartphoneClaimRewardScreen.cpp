/*
 * Plays a queue of rewards as a chain of animations: each opening ends by offering a button, and
 * each closing ends by revealing the next reward. The buttons stay hidden while an animation runs,
 * so a press cannot start a second step.
 */
#include "game/devices/phone/apps/SmartphoneClaimRewardScreen.h"

#include "engine/ui/Image.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void SmartphoneClaimRewardScreen::Describe(Type<SmartphoneClaimRewardScreen>& type) {
    using Self = SmartphoneClaimRewardScreen;
    type.Base<AnimatedScreen>();
    type.Field("rewardAnim", &Self::rewardAnim).Required();
    type.Field("rewardImg", &Self::rewardImg).Required();
    type.Field("rewardText", &Self::rewardText).Required();
    type.Field("nextBtn", &Self::nextBtn).Required();
    type.Field("okBtn", &Self::okBtn).Required();
    type.Operation("OnClickNextBtn", &Self::OnClickNextBtn);
    type.Operation("OnClickOkBtn", &Self::OnClickOkBtn);
}

void SmartphoneClaimRewardScreen::ShowReward(const std::vector<RewardData>& rewards) {
    HideButtons();
    rewardsList.assign(rewards.begin(), rewards.end());
    RevealNextOrClose();
}

void SmartphoneClaimRewardScreen::OnClickNextBtn() {
    HideButtons();
    rewardAnim->AnimationClose({.OnDoneAnimating = {this, &SmartphoneClaimRewardScreen::RevealNextOrClose}});
}

void SmartphoneClaimRewardScreen::OnClickOkBtn() {
    HideButtons();
    CloseMenu();
}

void SmartphoneClaimRewardScreen::RevealNextOrClose() {
    // An empty list given to ShowReward ends here too and closes the screen at once.
    if (rewardsList.empty()) return CloseMenu();
    rewardImg->SetSprite(rewardsList.front().spriteImg());
    rewardText->SetRawText(rewardsList.front().nameFinal());
    // Removed before the animation ends, so that OfferButton finds the queue empty exactly when
    // the last reward is showing. With two rewards, the first offers nextBtn and the second okBtn.
    rewardsList.pop_front();
    rewardAnim->AnimationOpen({.OnDoneAnimating = {this, &SmartphoneClaimRewardScreen::OfferButton}});
}

void SmartphoneClaimRewardScreen::OfferButton() {
    okBtn->SetActive(rewardsList.empty());
    nextBtn->SetActive(!rewardsList.empty());
}

void SmartphoneClaimRewardScreen::HideButtons() {
    okBtn->SetActive(false);
    nextBtn->SetActive(false);
}

}  // namespace pundo
