/*
 * Trades an advert for a day without game events and shows whether the protection holds. The click
 * hands Protect to the advert manager as a callback, and Protect disables the events and switches
 * the display; the clock's OnDayStartEvent switches it back.
 */
#include "game/business_day/extras/BusinessProtectionUIScreen.h"

#include "engine/data/Type.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/events/core/GameEventManager.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/audio/AudioManager.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"

namespace pundo {

void BusinessProtectionUIScreen::Describe(Type<BusinessProtectionUIScreen>& type) {
    using Self = BusinessProtectionUIScreen;
    type.Base<AnimatedScreen>();
    type.Field("protectionActive", &Self::protectionActive);
    type.Field("protectionInactive", &Self::protectionInactive);
    type.Operation("OnClickWatchAdProtection", &Self::OnClickWatchAdProtection);
}

void BusinessProtectionUIScreen::OnFirstFrame() {
    // No stored state is read here, so the screen starts out unprotected.
    SetStateProtection(false);
    DayNightManager::Instance()->OnDayStartEvent.Add(this, [this] { SetStateProtection(false); });
}

void BusinessProtectionUIScreen::OnClickWatchAdProtection() {
    VelmarindoAdsManager::Instance()->ShowRewarded({this, &BusinessProtectionUIScreen::Protect});
}

void BusinessProtectionUIScreen::Protect() {
    if (const auto events = GameEventManager::Existing()) events->DisableAllEventForTheDay(1);
    SetStateProtection(true);
    PlaySFX("Upgrade");
}

void BusinessProtectionUIScreen::SetStateProtection(bool state) {
    SetAllActive(protectionActive, state);
    // The second list gets the opposite state, so the objects of one list show while those of the
    // other are hidden.
    SetAllActive(protectionInactive, !state);
}

}  // namespace pundo
