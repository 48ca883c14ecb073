/*
 * Shows a feature's current upgrade tier beside the next one, with the price or the reason why it
 * cannot be bought yet. The row reads everything from BusinessUpgradeManager on each refresh and
 * keeps no state of the purchase itself. A click on the upgrade button hands the feature's ID to
 * the screen, which does the asking and buying. The hover display at the end reuses ShowTier for a
 * single tier.
 */
#include "game/progression/apps/LaundryItemUpgradeUiGrid.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/apps/LaundryItemUpgradeUiScreen.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

namespace {

// A null tier hides the panel and leaves its old texts in place, which is harmless because the
// next tier shown overwrites them.
void ShowTier(const BasicUpgradeUIGrid& panel, int level, const BusinessFeatureUpgradeTier* tier) {
    panel.gridPanel->SetActive(tier != nullptr);
    if (tier) panel.SetUI(level, tier->tierDescStringID, tier->genericValue);
}

}  // namespace

void LaundryItemUpgradeUiGrid::Describe(Type<LaundryItemUpgradeUiGrid>& type) {
    using Self = LaundryItemUpgradeUiGrid;
    type.Field("featureID", &Self::featureID).Required();
    type.Field("featureName", &Self::featureName).Required();
    type.Field("featureDesc", &Self::featureDesc).Required();
    type.Field("featureImg", &Self::featureImg);
    type.Field("upgradeBtn", &Self::upgradeBtn).Required();
    type.Field("upgradeBtnText", &Self::upgradeBtnText).Required();
    type.Field("maxUpgradeIndicator", &Self::maxUpgradeIndicator).Required();
    type.Field("upgradeBtnLockedPanel", &Self::upgradeBtnLockedPanel).Required();
    type.Field("upgradeBtnReqDescText", &Self::upgradeBtnReqDescText).Required();
    type.Field("basicUpgradeGridLeft", &Self::basicUpgradeGridLeft);
    type.Field("basicUpgradeArrow", &Self::basicUpgradeArrow).Required();
    type.Field("basicUpgradeGridRight", &Self::basicUpgradeGridRight);
    type.Field("lockedPanel", &Self::lockedPanel).Required();
    type.Field("unlockReq", &Self::unlockReq);
}

void LaundryItemUpgradeUiGrid::RefreshUI(Ref<LaundryItemUpgradeUiScreen> screen) {
    const BusinessUpgradeFeatureContainer* feature = BusinessUpgradeManager::Instance()->GetFeature(featureID);
    // Hides the row of a feature that the manager does not know; the pointer is used without a
    // check from here on.
    if (!feature) return SetActive(false);
    featureName->SetStringID(BlueprintNameID(featureID));
    featureDesc->SetStringID(feature->featureDescStringID);
    for (const Ref<Image>& image : featureImg) image->SetSprite(feature->featureIcon);

    // Null has two meanings here, a locked feature or one at its last tier. That is why the
    // indicator for the maximum also asks isUnlocked.
    const BusinessFeatureUpgradeTier* next = feature->isUnlocked ? feature->GetNextUpgradeTier() : nullptr;
    // For a locked feature the left panel takes its level with 1 instead of 0, the same argument
    // the right panel uses.
    ShowTier(basicUpgradeGridLeft, feature->GetCurrUpgradeIdx(feature->isUnlocked ? 0 : 1),
             feature->GetCurrUpgradeTier());
    ShowTier(basicUpgradeGridRight, feature->GetCurrUpgradeIdx(1), next);
    basicUpgradeArrow->SetActive(next != nullptr);
    maxUpgradeIndicator->SetActive(feature->isUnlocked && !next);
    // At most one of the button and its locked panel is on. A next tier whose requirement is met
    // shows the button, one whose requirement is not met shows the panel, and no next tier shows
    // neither.
    upgradeBtn->SetActive(next && next->IsLevelRequirementMet());
    upgradeBtnLockedPanel->SetActive(next && !next->IsLevelRequirementMet());
    if (next) ShowOffer(*next, screen);

    lockedPanel->SetActive(!feature->isUnlocked);
    // Both lines are filled even for an unlocked feature, so unlockReq needs two entries in every
    // row; at() throws otherwise.
    unlockReq.at(0).ShowRank(*feature);
    unlockReq.at(1).ShowRoomsAndCells(*feature);
}

void LaundryItemUpgradeUiGrid::ShowOffer(const BusinessFeatureUpgradeTier& next,
                                         Ref<LaundryItemUpgradeUiScreen> screen) {
    // Dropping the earlier action keeps one click from asking several times after repeated
    // refreshes.
    upgradeBtn->onClick.RemoveAll();
    upgradeBtn->onClick.Add(this, [this, screen] { screen->ClickUpgradeFeature(featureID); });
    upgradeBtnText->SetStringIDText(
        "staff-ui-upgrade-btn",
        {{"{price}", GameManager::Instance()->GetFormattedCurrencyBuyPrice(next.upgradePrice)}});
    const int rank = next.laundryRankRequirement;
    // A rank above the highest tier reads as coming soon, since naming it would set the player a
    // goal out of reach. The level is passed in both cases.
    upgradeBtnReqDescText->SetStringIDText(IsRankOnOffer(rank) ? "blueprint-unlock-req-lvl" : "coming-soon",
                                           {{"{level}", rank}});
}

void HoverableLaundryFeatureStat::Describe(Type<HoverableLaundryFeatureStat>& type) {
    type.Field("featureID", &HoverableLaundryFeatureStat::featureID).Required();
    type.Field("featureStat", &HoverableLaundryFeatureStat::featureStat);
    type.Operation("SetDisplay", &HoverableLaundryFeatureStat::SetDisplay);
}

void HoverableLaundryFeatureStat::SetDisplay() {
    const BusinessUpgradeFeatureContainer* feature = BusinessUpgradeManager::Instance()->GetFeature(featureID);
    // Unlike a row, this display stays as it was when the feature is unknown, and it shows the
    // tier without asking whether the feature is unlocked.
    if (feature) ShowTier(featureStat, feature->currTier, feature->GetCurrUpgradeTier());
}

}  // namespace pundo
