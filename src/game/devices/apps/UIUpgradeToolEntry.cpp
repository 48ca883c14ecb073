/*
 * Draws one tool's row in the upgrade app and decides what a press on its button leads to.
 * InitializeEntry gives the row its tool type, its app and its fixed looks, and must come first.
 * ShowTier then reads the tool's present state from ToolsManager and fills in the current tier,
 * the next one, the price and the lock. UpgradeButton buys nothing itself: it checks the price and
 * has the app open the matching popup.
 */
#include "game/devices/apps/UIUpgradeToolEntry.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/devices/apps/UIAppUpgradeTool.h"
#include "game/framework/GameManager.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/tools/ToolsManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/level/LevelXPManager.h"

namespace pundo {
namespace {

constexpr float TWEENING_DUR = 0.25f;  // real seconds
constexpr float kBackgroundAlpha = 0.3f;

}  // namespace

void UIToolEntryConfig::Describe(Type<UIToolEntryConfig>& type) {
    using Self = UIToolEntryConfig;
    type.Field("toolType", &Self::toolType);
    type.Field("highlightColor", &Self::highlightColor);
    type.Field("backgroundColor", &Self::backgroundColor);
    type.Field("statIcon", &Self::statIcon);
    type.Field("toolUsageStringID", &Self::toolUsageStringID).Names("text");
    type.Field("upgradeDescriptionStringID", &Self::upgradeDescriptionStringID).Names("text");
}

void ToolTierView::Describe(Type<ToolTierView>& type) {
    type.Field("bar", &ToolTierView::bar).Required();
    type.Field("barFill", &ToolTierView::barFill).Required();
    type.Field("statIcon", &ToolTierView::statIcon).Required();
    type.Field("statText", &ToolTierView::statText).Required();
    type.Field("levelText", &ToolTierView::levelText).Required();
}

// Sets what belongs to the tool and stays the same at every tier, so it is done once and Show
// leaves it alone.
void ToolTierView::Wear(const UIToolEntryConfig& config) {
    barFill->SetColor(config.highlightColor);
    statIcon->SetSprite(config.statIcon);
}

// The tier is an index from 0, and at() throws if it is past the last one. The bar runs up to the
// last tier's value, so both views share one scale: with displayed values of 10, 20 and 40, tier 1
// is labelled as level 2 and fills half the bar.
void ToolTierView::Show(const ToolsContainerClass& tool, int tier, bool animate) {
    const auto stat = static_cast<float>(tool.tiers.at(tier).displayedValue);
    levelText->SetText(LevelText(tier + 1));
    statText->SetStringIDText(tool.upgradeAttributeStringID, {{"{stat}", stat}});
    bar->SetRange(0, static_cast<float>(tool.tiers.back().displayedValue));
    if (!animate) return bar->SetValue(stat);
    // Starts from wherever the bar stands now, so after an upgrade it slides from the old value to
    // the new one. It runs in real time and so does not depend on the speed of the game's clock.
    Tween::Value(Object(), bar->Value(), stat, TWEENING_DUR, {bar, &Slider::SetValue}).RealTime();
}

void UIUpgradeToolEntry::Describe(Type<UIUpgradeToolEntry>& type) {
    using Self = UIUpgradeToolEntry;
    type.Field("toolName", &Self::toolName).Required();
    type.Field("toolUsage", &Self::toolUsage).Required();
    type.Field("upgradeDescription", &Self::upgradeDescription).Required();
    type.Field("toolIcon", &Self::toolIcon).Required();
    type.Field("baseBackground", &Self::baseBackground).Required();
    type.Field("highlights", &Self::highlights);
    type.Field("currentTier", &Self::currentTier).Required();
    type.Field("nextTier", &Self::nextTier).Required();
    type.Field("upgradeParts", &Self::upgradeParts);
    type.Field("maxLevelLabel", &Self::maxLevelLabel).Required();
    type.Field("upgradeLockIndicator", &Self::upgradeLockIndicator).Required();
    type.Field("upgradeLockDescription", &Self::upgradeLockDescription).Required();
    type.Field("upgradeText", &Self::upgradeText).Required();
    type.Field("upgradeTextID", &Self::upgradeTextID).Names("text");
    type.Field("unlockDescription", &Self::unlockDescription).Names("text");
    type.Operation("UpgradeButton", &Self::UpgradeButton);
}

void UIUpgradeToolEntry::InitializeEntry(const UIToolEntryConfig& config, Ref<UIAppUpgradeTool> app) {
    toolType = config.toolType;
    uiManager = app;
    Object()->SetName(fmt::format("{} Row", EnumName(toolType)));
    for (const auto& graphic : highlights) graphic->SetColor(config.highlightColor);
    // Replaces the alpha of the configured colour, so whatever transparency the config gives has
    // no effect here.
    baseBackground->SetColor(config.backgroundColor.WithAlpha(kBackgroundAlpha));
    toolUsage->SetStringIDText(config.toolUsageStringID);
    upgradeDescription->SetStringIDText(config.upgradeDescriptionStringID);
    currentTier->Wear(config);
    nextTier->Wear(config);
}

// Looks the tool up anew on each call rather than keeping a pointer. An unknown type throws, so
// callers can use the reference without a test.
const ToolsContainerClass& UIUpgradeToolEntry::Tool() const {
    const ToolsContainerClass* tool = ToolsManager::Instance()->GetToolContainer(toolType);
    if (!tool) throw std::invalid_argument(fmt::format("there is no tool {}", EnumName(toolType)));
    return *tool;
}

void UIUpgradeToolEntry::ShowTier(bool animate) {
    const ToolsContainerClass& tool = Tool();
    toolName->SetStringIDText(tool.GetCurrTool()->itemNameID);
    toolIcon->SetSprite(tool.GetCurrTool()->ItemSprite());
    currentTier->Show(tool, tool.currTier, animate);
    // At the top tier there is no next one, so the next view and the price text are not written.
    // The upgrade parts are switched off below and the label for the highest level takes their
    // place.
    if (const ToolsTiers* next = tool.GetNextTierStats()) {
        nextTier->Show(tool, tool.currTier + 1, animate);
        upgradeText->SetStringIDText(
            upgradeTextID, {{"{price}", GameManager::Instance()->GetFormattedCurrencyBuyPrice(next->unlockPrice)}});
    }
    // Exactly one of the two shows, as both follow the same test.
    SetAllActive(upgradeParts, !tool.isToolMaxTier());
    maxLevelLabel->SetActive(tool.isToolMaxTier());
    CheckForUnlockStatus();
}

void UIUpgradeToolEntry::CheckForUnlockStatus() {
    const bool isLocked = !Tool().isToolUpgradeable();
    upgradeLockIndicator->SetActive(isLocked);
    // The description is written only for a locked tool, and names the business rank that the next
    // tier's price asks for.
    if (!isLocked) return;
    upgradeLockDescription->SetStringIDText(unlockDescription,
                                            {{"{value}", Tool().GetNextTierStats()->unlockPrice.businessRankReqToBuy}});
}

void UIUpgradeToolEntry::UpgradeButton() {
    const ToolsTiers* next = Tool().GetNextTierStats();
    // At the top tier a press does nothing. This test also lets OpenConfirmUpgradePopup rely on
    // there being a next tier.
    if (!next) return;
    const ItemPrice& price = next->unlockPrice;
    // The balance is taken in the price's own currency and checked together with the player's
    // level and business rank. Only Allowed leads to the confirm popup; every other result goes to
    // OpenNoMoneyPopup.
    const PurchaseCheck check = price.CheckPurchase(GameManager::Instance()->GetCurrency(price.moneyType),
                                                    LevelXPManager::Instance()->currPlayerLevel(), Ledger::Rank());
    check == PurchaseCheck::Allowed ? uiManager->OpenConfirmUpgradePopup(this) : uiManager->OpenNoMoneyPopup();
}

}  // namespace pundo
