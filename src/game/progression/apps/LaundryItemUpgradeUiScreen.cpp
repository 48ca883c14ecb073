/*
 * Sells feature upgrades in two steps. A click on a row remembers the feature and opens the
 * confirmation, and OnClickBuy then has BusinessUpgradeManager carry the upgrade out. While the
 * upgrade lesson is due, a tutorial blocker follows the player from the buying area to the confirm
 * button.
 */
#include "game/progression/apps/LaundryItemUpgradeUiScreen.h"

#include "engine/data/Type.h"
#include "game/framework/localisation/Localize.h"
#include "game/progression/apps/LaundryItemUpgradeUiGrid.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/Tutorials.h"

namespace pundo {

namespace {

bool IsLessonDue() {
    return Tutorials::Await(Deed::FeatureUpgraded);
}

}  // namespace

void LaundryItemUpgradeUiScreen::Describe(Type<LaundryItemUpgradeUiScreen>& type) {
    type.Base<PurchaseApp>();
    type.Field("grids", &LaundryItemUpgradeUiScreen::grids);
    type.Operation("OnClickBuy", &LaundryItemUpgradeUiScreen::OnClickBuy);
}

void LaundryItemUpgradeUiScreen::OpenMenu() {
    PurchaseApp::OpenMenu();
    Init();
    if (IsLessonDue()) ShowBlocker(TutorialUIBlockerIDEnum::restoUpgradeAppBuyArea);
}

void LaundryItemUpgradeUiScreen::Init() {
    for (const Ref<LaundryItemUpgradeUiGrid>& grid : grids) grid->RefreshUI(this);
}

void LaundryItemUpgradeUiScreen::ClickUpgradeFeature(BusinessFeatureIDEnum featureID) {
    currentFeature = featureID;
    const BusinessUpgradeFeatureContainer* feature = BusinessUpgradeManager::Instance()->GetFeature(featureID);
    const BusinessFeatureUpgradeTier* next = feature ? feature->GetNextUpgradeTier() : nullptr;
    if (!next) return;
    const bool asked =
        AskToBuy(next->upgradePrice, "ui-staff-confirm-popup-basic-upgrade", Localize(BlueprintNameID(featureID)));
    // The blocker moves on only when the confirmation has opened; with too little money there is
    // no confirm button to point at.
    if (asked && IsLessonDue()) ShowBlocker(TutorialUIBlockerIDEnum::restoUpgradeAppConfirmBtn);
}

void LaundryItemUpgradeUiScreen::OnClickBuy() {
    // Emptying the choice while reading it means that a second click on the confirm button buys
    // nothing.
    const auto feature = std::exchange(currentFeature, {});
    // A refused upgrade ends here, so the lesson counts only upgrades that went through.
    if (!feature || !BusinessUpgradeManager::Instance()->UpgradeFeature(*feature)) return;
    Init();
    LeavePc();
    Tutorials::Report(Deed::FeatureUpgraded);
}

}  // namespace pundo
