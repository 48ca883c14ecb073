#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

class AnimationOpenClose;
class ChallengeAppSmartphoneUiScreen;
class QuestAppSmartphoneUiScreen;
class RedeemCodeScript;
struct RewardData;
class SmartphoneChatScreen;
class SmartphoneClaimRewardScreen;
class SmartphonePhoneScreen;

// The phone's home screen. It holds the apps and their badges, and passes the back button to the app in front. Its
// object stays active while the phone is put away.
class SmartphoneUIScript : public Component, public IUIScreen {
public:
    static void Describe(Type<SmartphoneUIScript>& type);
    // Empty in a scene without the phone.
    static Ref<SmartphoneUIScript> OfPlayer();

    // The phone has come up.
    void OpenMenu() override;
    void CloseMenu() override {}
    // The phone has gone down. A call ends, and the other apps stay as they are.
    void CloseUI() override;

    // False when no app is in front.
    bool PressBackBtn();
    Ref<IUIScreen> GetActiveScreen() const;
    void CloseActiveScreen();

    // The apps that code opens, each through its ScreenOpening as the home screen's tiles do.
    void OpenChatApp();
    void OpenChallengeApp();
    // The keypad and the contacts, with the call's screen coming up behind them.
    void OpenCallApp();
    void OpenPhoto();
    void OpenNextDayApp();
    void OpenPermanentPopupPanelScreenThroughPhone();
    // Only shows the rewards; the caller grants them.
    void OpenClaimRewardScreen(const std::vector<RewardData>& rewards);
    bool IsRevealingRewards() const;

    Ref<SmartphoneChatScreen> appChatPanel;
    Ref<ChallengeAppSmartphoneUiScreen> appChallengePanel;
    Ref<QuestAppSmartphoneUiScreen> appQuestPanel;
    Ref<RedeemCodeScript> redeemCodePanel;
    Ref<SmartphonePhoneScreen> phonePanel;
    Ref<SceneObject> phoneCallRedNotification;
    Ref<SceneObject> nextDayAppRedNotif;
    Ref<SceneObject> weatherAppRedNotif;

private:
    void OnFirstFrame() override;
    static void OpenApp(Ref<SceneObject> app);
    void SetUpBadges();
    void MarkWeatherUnread();
    Routine OpenWarningsOnceClosed();

    Ref<AnimationOpenClose> appCallPanel;
    Ref<SmartphoneClaimRewardScreen> claimRewardScreen;
    std::vector<Ref<IUIScreen>> uiScreen;  // the topmost first
};

}  // namespace pundo
