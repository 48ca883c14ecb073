/*
 * Finds which app is in front, opens and closes apps, and keeps the home screen's badges up to
 * date. On the first frame the child screens are gathered into one list, topmost first, and both
 * the back button and the closing of apps work from it. Badges are set up only after the game has
 * initialised, and then follow events of the business and the weather. The unread weather mark is
 * also kept in the save data. The daily report and the warnings are screens outside the phone, so
 * the phone is told to close before either is opened.
 */
#include "game/devices/phone/SmartphoneUIScript.h"

#include <algorithm>

#include "game/business_day/BusinessManager.h"
#include "game/business_day/weather/SmartphoneWeatherUI.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/devices/phone/apps/ChallengeAppSmartphoneUiScreen.h"
#include "game/devices/phone/apps/QuestAppSmartphoneUiScreen.h"
#include "game/devices/phone/apps/SmartphoneChatScreen.h"
#include "game/devices/phone/apps/SmartphoneClaimRewardScreen.h"
#include "game/devices/phone/calls/SmartphonePhoneScreen.h"
#include "game/devices/phone/redeem/RedeemCodeScript.h"
#include "game/events/warnings/PermanentPopupPanel.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenOpening.h"

namespace pundo {

void SmartphoneUIScript::Describe(Type<SmartphoneUIScript>& type) {
    using Self = SmartphoneUIScript;
    type.Field("appChatPanel", &Self::appChatPanel).Required();
    type.Field("appChallengePanel", &Self::appChallengePanel).Required();
    type.Field("appQuestPanel", &Self::appQuestPanel).Required();
    type.Field("appCallPanel", &Self::appCallPanel).Required();
    type.Field("redeemCodePanel", &Self::redeemCodePanel).Required();
    type.Field("phonePanel", &Self::phonePanel).Required();
    type.Field("claimRewardScreen", &Self::claimRewardScreen).Required();
    type.Field("phoneCallRedNotification", &Self::phoneCallRedNotification).Required();
    type.Field("nextDayAppRedNotif", &Self::nextDayAppRedNotif).Required();
    type.Field("weatherAppRedNotif", &Self::weatherAppRedNotif).Required();
    type.Operation("CloseActiveScreen", &Self::CloseActiveScreen);
    type.Operation("OpenChatApp", &Self::OpenChatApp);
    type.Operation("OpenChallengeApp", &Self::OpenChallengeApp);
    type.Operation("OpenCallApp", &Self::OpenCallApp);
    type.Operation("OpenPhoto", &Self::OpenPhoto);
    type.Operation("OpenNextDayApp", &Self::OpenNextDayApp);
    type.Operation("OpenPermanentPopupPanelScreenThroughPhone", &Self::OpenPermanentPopupPanelScreenThroughPhone);
}

Ref<SmartphoneUIScript> SmartphoneUIScript::OfPlayer() {
    const auto phone = SmartphoneSystem::OfPlayer();
    return phone ? phone->smartphoneUi : nullptr;
}

void SmartphoneUIScript::OnFirstFrame() {
    uiScreen = Object()->GetAllInChildren<IUIScreen>(Search::WithInactive);
    // The home screen is itself an IUIScreen, so it is dropped from its own list; otherwise
    // GetActiveScreen could return it as the app in front. Pop-ups are dropped too, so the back
    // button and CloseActiveScreen never act on them from here.
    std::erase_if(uiScreen,
                  [this](const Ref<IUIScreen>& screen) { return screen.Get() == this || screen.As<OpenClosePopUp>(); });
    // GetActiveScreen takes the first match, so the order decides who gets the back button.
    // Screens gathered as A, B, C are searched as C, B, A, and with A and C both active it goes to
    // C.
    std::ranges::reverse(uiScreen);
    GameManager::WaitUntilInitialize({this, &SmartphoneUIScript::SetUpBadges});
}

// Either system may be absent. Its badge then stays as it was and nothing is subscribed.
void SmartphoneUIScript::SetUpBadges() {
    if (const auto business = BusinessManager::Existing()) {
        nextDayAppRedNotif->SetActive(business->ShiftState() == BusinessShiftStateEnum::Finished);
        business->OnBusinessOpenStatusChanged.Add(this, [this](bool open) { nextDayAppRedNotif->SetActive(!open); });
    }
    if (const auto weather = WeatherSystem::Existing()) {
        const auto& markers = OfflineDataManager::Instance()->genericSavedStringList;
        weatherAppRedNotif->SetActive(Contains(markers, SmartphoneWeatherUI::kUnreadMarker));
        weather->onWeatherChange.Add(this, &SmartphoneUIScript::MarkWeatherUnread);
    }
}

void SmartphoneUIScript::MarkWeatherUnread() {
    const auto save = OfflineDataManager::Instance();
    // The marker goes into the list once, however often the weather changes before it is read, and
    // the save is written only when it is added.
    if (!Contains(save->genericSavedStringList, SmartphoneWeatherUI::kUnreadMarker)) {
        save->genericSavedStringList.emplace_back(SmartphoneWeatherUI::kUnreadMarker);
        save->SaveAllData({.gather = false});
    }
    weatherAppRedNotif->SetActive(true);
}

void SmartphoneUIScript::OpenMenu() {
    appChallengePanel->CheckRedNotification();
    appQuestPanel->CheckRedNotification();
}

void SmartphoneUIScript::CloseUI() {
    if (phonePanel->Object()->IsActiveSelf()) phonePanel->CloseMenu();
}

// The result tells whether an app was in front, not whether it did anything. An app that ignores
// the press, as the challenge app does during a rank-up, still gives true.
bool SmartphoneUIScript::PressBackBtn() {
    const auto app = GetActiveScreen();
    if (app) app->BackBtnPressed();
    return static_cast<bool>(app);
}

Ref<IUIScreen> SmartphoneUIScript::GetActiveScreen() const {
    const auto* app = FindIf(uiScreen, [](const auto& screen) { return screen->sceneObject()->IsActive(); });
    return app ? *app : nullptr;
}

// Despite the singular name, this closes each listed screen that is active, not just the topmost.
void SmartphoneUIScript::CloseActiveScreen() {
    for (const auto& app : uiScreen) {
        if (app->sceneObject()->IsActiveSelf()) app->CloseMenu();
    }
}

void SmartphoneUIScript::OpenChatApp() {
    OpenApp(appChatPanel->Object());
}

void SmartphoneUIScript::OpenChallengeApp() {
    OpenApp(appChallengePanel->Object());
}

void SmartphoneUIScript::OpenCallApp() {
    appCallPanel->AnimationOpen();
    OpenApp(phonePanel->Object());
}

// An app without a ScreenOpening is left alone.
void SmartphoneUIScript::OpenApp(Ref<SceneObject> app) {
    if (const auto opening = app->Get<ScreenOpening>()) opening->Open();
}

void SmartphoneUIScript::OpenPhoto() {
    GameUIScreensManager::Instance()->OpenPhotoMode();
}

void SmartphoneUIScript::OpenNextDayApp() {
    SmartphoneSystem::OfPlayer()->CloseSmartphone();
    GameUIScreensManager::Instance()->OpenDailyReportScreen();
}

void SmartphoneUIScript::OpenPermanentPopupPanelScreenThroughPhone() {
    SmartphoneSystem::OfPlayer()->CloseSmartphone();
    StartRoutine(OpenWarningsOnceClosed());
}

Routine SmartphoneUIScript::OpenWarningsOnceClosed() {
    // IsSmartphoneOpen stays true until the closing animation ends, so the warnings wait for that.
    // If the close was ignored because the phone was still moving, the wait lasts until the phone
    // is closed some other way.
    co_await Until([] { return !SmartphoneSystem::OfPlayer()->IsSmartphoneOpen(); });
    const auto screens = GameUIScreensManager::Instance();
    screens->OpenPermanentPopupPanelScreen();
    // The flag is set only if the panel really became the current screen; any other screen makes
    // the cast empty.
    if (const auto panel = screens->CurrOpenScreen().As<PermanentPopupPanel>()) panel->SetOpenedViaSmartphone(true);
}

void SmartphoneUIScript::OpenClaimRewardScreen(const std::vector<RewardData>& rewards) {
    claimRewardScreen->OpenMenu();
    claimRewardScreen->ShowReward(rewards);
}

bool SmartphoneUIScript::IsRevealingRewards() const {
    return claimRewardScreen->Object()->IsActiveSelf();
}

}  // namespace pundo
