#pragma once

#include <deque>
#include <vector>

#include "game/devices/phone/PhoneApp.h"
#include "game/rewards/RewardData.h"

namespace pundo {

class Image;
class LanguageText;

// Shows rewards on the phone, one at a time. It grants nothing, and the back button cannot skip it.
class SmartphoneClaimRewardScreen : public PhoneApp {
public:
    static void Describe(Type<SmartphoneClaimRewardScreen>& type);

    void ShowReward(const std::vector<RewardData>& rewards);
    void OnClickNextBtn();
    void OnClickOkBtn();
    void BackBtnPressed() override {}

private:
    void RevealNextOrClose();
    void OfferButton();
    void HideButtons();

    Ref<AnimationOpenClose> rewardAnim;
    Ref<Image> rewardImg;
    Ref<LanguageText> rewardText;
    Ref<SceneObject> nextBtn;
    Ref<SceneObject> okBtn;
    std::deque<RewardData> rewardsList;  // not shown yet
};

}  // namespace pundo
