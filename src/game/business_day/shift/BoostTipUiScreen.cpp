/*
 * Offers a boost in customers before the business opens, then starts the shift. A token or a
 * watched advert switches the boost on through GrantBoost, while closing the screen starts the
 * shift without it. Whichever way is taken, the boost must be set before StartShiftWithNotice.
 */
#include "game/business_day/shift/BoostTipUiScreen.h"

#include "engine/data/Type.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"

namespace pundo {
namespace {

// Before the shift starts, since that spares the player the opening advert.
void GrantBoost() {
    BusinessManager::Instance()->SetIsCustBoostOn(true);
    PlaySFX("Claim Achievement");
}

}  // namespace

void BoostTipUiScreen::Describe(Type<BoostTipUiScreen>& type) {
    using Self = BoostTipUiScreen;
    type.Base<AnimatedScreen>();
    type.Field("boostTipCounterText", &Self::boostTipCounterText).Required();
    type.Field("useBtn", &Self::useBtn).Required();
    type.Field("boostTipStatus", &Self::boostTipStatus).Required();
    type.Operation("OnClickUseBtn", &Self::OnClickUseBtn);
    type.Operation("OnClickAdsBtn", &Self::OnClickAdsBtn);
    type.Operation("OnClickClose", &Self::OnClickClose);
}

void BoostTipUiScreen::OpenMenu() {
    AnimatedScreen::OpenMenu();
    Init();
}

void BoostTipUiScreen::Init() {
    const int tokens = GameManager::Instance()->boostCustToken;
    boostTipCounterText->SetStringIDText("boost-tip-current-value", {{"{value}", tokens}});
    // Without a token the button is shown but cannot be pressed. The count is read when the screen
    // opens.
    useBtn->SetInteractable(tokens > 0);
}

void BoostTipUiScreen::OnClickUseBtn() {
    CloseUI();
    // The button can be pressed again while the screen fades.
    if (BusinessManager::IsOpenNow()) return;
    // A reference, so the decrement changes GameManager's own count. With no token left, the shift
    // still starts, only without the boost.
    if (int& tokens = GameManager::Instance()->boostCustToken; tokens > 0) {
        --tokens;
        GrantBoost();
    }
    BusinessManager::Instance()->StartShiftWithNotice();
}

void BoostTipUiScreen::OnClickAdsBtn() {
    const auto openBoosted = [this] {
        GrantBoost();
        CloseUI();
        BusinessManager::Instance()->StartShiftWithNotice();
    };
    // Nothing is granted or opened here; all of that waits for the advert's callback, and until
    // then the screen stays as it is.
    VelmarindoAdsManager::Instance()->ShowRewarded({this, openBoosted});
}

void BoostTipUiScreen::OnClickClose() {
    BusinessManager::Instance()->StartShiftWithNotice();
    CloseUI();
}

}  // namespace pundo
