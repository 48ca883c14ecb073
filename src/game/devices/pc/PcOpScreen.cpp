/*
 * Runs the PC desktop as a screen of GameUIScreensManager, which is also where Existing finds it.
 * Opening refreshes the shown state and sets the tutorial blocker; apps then report themselves as
 * the one in front, and back presses go to that app until it is forgotten. Leaving by CloseUI goes
 * through the manager, while CloseMenu does the actual hiding. The power-cut state is stored apart
 * from whether the PC is open, so that either can change first.
 */
#include "game/devices/pc/PcOpScreen.h"

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/bills/UIAppBills.h"
#include "game/devices/pc/PcTutorial.h"
#include "game/framework/GameManager.h"
#include "game/quests/Quests.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// What the screens ask of the desktop (ui/GameUIScreensManager.h).
[[maybe_unused]] const bool answers = GameUIScreensManager::AnswerPcDesktop({
    .isOn =
        [] {
            const auto desktop = PcOpScreen::Existing();
            // Existing also returns a closed desktop, so the object's active state has to decide.
            return desktop && desktop->Object()->IsActive();
        },
    .openApp =
        [](Ref<IUIScreen> app) {
            if (const auto desktop = PcOpScreen::Existing()) desktop->OpenApp(app);
        },
});

}  // namespace

void PcOpScreen::Describe(Type<PcOpScreen>& type) {
    using Self = PcOpScreen;
    type.Field("worldPCCanvas", &Self::worldPCCanvas);
    type.Field("isPCOpen", &Self::isPCOpen);
    type.Field("activeOnStatusWarnetOpen", &Self::activeOnStatusWarnetOpen);
    type.Field("laundryBillUIScreen", &Self::laundryBillUIScreen);
    type.Field("matiListrikScreen", &Self::matiListrikScreen);
    type.Field("disableOnLootbox", &Self::disableOnLootbox);
    type.Field("customizeBannerPanel", &Self::customizeBannerPanel);
    type.Field("tutorialUiBlocker", &Self::tutorialUiBlocker).Required();
    type.Field("btnSound", &Self::btnSound).Required();
    type.Field("moneyText", &Self::moneyText).Required();
    type.Field("OnOpenPC", &Self::OnOpenPC);
    type.Operation("CloseUI", &Self::CloseUI);
    type.Operation("BackBtnPressed", &Self::BackBtnPressed);
    type.Operation("OnClickToggleWarnetOpenStatus", &Self::OnClickToggleWarnetOpenStatus);
    type.Operation("SetMatiListrik", &Self::SetMatiListrik);
    type.Operation("SetScreenAsPC", &Self::SetScreenAsPC);
    type.Operation("DisableExit", &Self::DisableExit);
    type.Operation("SetToWorldCanvas", &Self::SetToWorldCanvas);
    type.Operation("OpenPhotoMode", &Self::OpenPhotoMode);
    type.Operation("ClosePhotoMode", &Self::ClosePhotoMode);
}

Ref<PcOpScreen> PcOpScreen::Existing() {
    const auto screens = GameUIScreensManager::Existing();
    return screens ? screens->Screen<PcOpScreen>("pcOpScreen") : nullptr;
}

void PcOpScreen::OnCreate() {
    // Keeps the money text current when the balance changes while the desktop is already open.
    GameManager::Instance()->OnLpChange.Add(this, &PcOpScreen::ShowMoney);
}

void PcOpScreen::OpenMenu() {
    SetActive(true);
    RefreshUI();
    if (const auto blocker = PcTutorial::DesktopBlocker()) {
        tutorialUiBlocker->ActivateBlocker(*blocker);
    } else {
        // Clears a blocker left from an earlier opening whose step is no longer pending.
        tutorialUiBlocker->DeactivateBlocker();
    }
}

void PcOpScreen::CloseMenu() {
    // A PcApp calls back into CloseApp from here and clears currOpenApp itself. The CloseApp below
    // covers apps that do not.
    if (currOpenApp) currOpenApp->CloseUI();
    CloseApp();
    SetActive(false);
}

void PcOpScreen::CloseUI() {
    VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialExitPC);
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
}

void PcOpScreen::BackBtnPressed() {
    // With no app in front, back leaves the PC the same way as the exit button's CloseUI.
    currOpenApp ? currOpenApp->BackBtnPressed() : CloseUI();
}

void PcOpScreen::RefreshUI() {
    RefreshWarnetOpenStatus();
    ShowMoney();
    // The field holds a general screen, so bills are refreshed only if it really is a UIAppBills.
    if (const auto bills = laundryBillUIScreen.As<UIAppBills>()) bills->RefreshBillsUI();
}

void PcOpScreen::ShowMoney() {
    moneyText->SetText(GameManager::Instance()->GetFormattedCurrency(MoneyType::Lp));
}

void PcOpScreen::RefreshWarnetOpenStatus() {
    activeOnStatusWarnetOpen.ActivateDeactivateObjects(BusinessManager::Instance()->IsBusinessOpen());
}

void PcOpScreen::OnClickToggleWarnetOpenStatus() {
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first", {.bypassStopNotify = true});
    RefreshWarnetOpenStatus();
}

void PcOpScreen::SetMatiListrik(bool state) {
    isMatiListrik = state;
    // While isPCOpen is false the cut is only remembered. For example, SetMatiListrik(true) leaves
    // the screen alone then, and the next SetScreenAsPC shows it.
    if (matiListrikScreen && isPCOpen) matiListrikScreen->SetActive(state);
}

void PcOpScreen::SetScreenAsPC(bool state) {
    isPCOpen = state;
    OnOpenPC.Raise(state);
    // Applies the remembered state for both values of the argument, which catches up on any change
    // made while isPCOpen was false.
    if (matiListrikScreen) matiListrikScreen->SetActive(isMatiListrik);
}

void PcOpScreen::DisableExit(bool state) {
    // Both take the negated flag: true locks the exit button and hides the listed objects, false
    // restores them.
    btnSound->SetInteractable(!state);
    SetAllActive(disableOnLootbox, !state);
}

void PcOpScreen::SetToWorldCanvas() {
    Object()->SetParent(worldPCCanvas, false);
    // Local values are relative to the parent, so they are reset after the move. The span from 0,0
    // to 1,1 with zero offsets then makes the desktop fill the canvas.
    Object()->SetLocalRotation(kNoRotation);
    Object()->SetLocalScale(Vec3(1));
    const Ref<Rect> rect = Get<Rect>();
    rect->SetSpan({0, 0, 1, 1});
    rect->SetSizeOffset({0, 0});
    rect->SetOffset({0, 0});
}

void PcOpScreen::OpenPhotoMode() {
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first", {.bypassStopNotify = true});
    const auto screens = GameUIScreensManager::Instance();
    // The tutorial refusal above comes first, so a refused press leaves the desktop open.
    // Otherwise the current screen is closed before photo mode opens.
    screens->CloseCurrOpenedScreen();
    screens->OpenPhotoMode();
}

void PcOpScreen::ClosePhotoMode() {
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
}

}  // namespace pundo
