/*
 * Sells tool upgrades and celebrates each one with a timed fanfare. A row calls
 * OpenConfirmUpgradePopup, which remembers that row; Upgrade then buys the tier for it, redraws it
 * and starts the fanfare. Until HideFanfares runs, escape is held and the back button does
 * nothing.
 */
#include "game/devices/apps/UIAppUpgradeTool.h"

#include "engine/ui/Image.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/tools/ToolsManager.h"
#include "game/quests/Tutorials.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

constexpr float kFanfareLeadIn = 0.5f;  // real seconds
// Of its hold of escape while the fanfare shows.
constexpr const char* kFanfareSource = "tool upgrade fanfare";

// While the tutorial awaits an upgrade, opening the app and opening the confirm popup each show
// the blocker for their own button.
bool IsToolLesson() {
    return Tutorials::Await(Deed::ToolUpgraded);
}

}  // namespace

void UIAppUpgradeTool::Describe(Type<UIAppUpgradeTool>& type) {
    using Self = UIAppUpgradeTool;
    type.Base<PcApp>();
    type.Field("toolList", &Self::toolList);
    type.Field("entryPrefab", &Self::entryPrefab).Required();
    type.Field("toolEntryRoot", &Self::toolEntryRoot).Required();
    type.Field("fanFaresPopup", &Self::fanFaresPopup).Required();
    type.Field("currLevelText", &Self::currLevelText).Required();
    type.Field("nextLevelText", &Self::nextLevelText).Required();
    type.Field("fanfaresToolName", &Self::fanfaresToolName).Required();
    type.Field("fanfaresToolIcon", &Self::fanfaresToolIcon).Required();
    type.Field("fanfaresDuration", &Self::fanfaresDuration);
    type.Field("confirmPurchaseStringID", &Self::confirmPurchaseStringID).Names("text");
    type.Field("confirmPurhcaseText", &Self::confirmPurhcaseText).Required();
    type.Field("confirmUpgradePopup", &Self::confirmUpgradePopup).Required();
    type.Field("noMoneyPopup", &Self::noMoneyPopup).Required();
    type.Operation("Upgrade", &Self::Upgrade);
}

void UIAppUpgradeTool::OpenMenu() {
    PcApp::OpenMenu();
    InitializeUI();
    if (IsToolLesson()) ShowBlocker(TutorialUIBlockerIDEnum::toolsUpgradeBtn);
}

void UIAppUpgradeTool::BackBtnPressed() {
    // Going back in mid-fanfare would close the app beneath the popup, so the press is dropped.
    if (!fanfareEnd.IsRunning()) PcApp::BackBtnPressed();
}

void UIAppUpgradeTool::InitializeUI() {
    // The rows are built on the first opening only; later openings keep them and just refresh what
    // they show.
    if (toolEntryList.Empty()) {
        toolEntryList.Show(Count(toolList), entryPrefab, toolEntryRoot,
                           [&](int i, UIUpgradeToolEntry& entry) { entry.InitializeEntry(toolList[i], this); });
    }
    for (const auto& entry : toolEntryList) entry->RefreshEntry();
}

// The next tier is dereferenced untested, so the entry's tool must be below its top tier.
// UpgradeButton makes sure of that before it calls.
void UIAppUpgradeTool::OpenConfirmUpgradePopup(Ref<UIUpgradeToolEntry> entry) {
    const ToolsContainerClass& tool = entry->Tool();
    const std::string price =
        GameManager::Instance()->GetFormattedCurrencyBuyPrice(tool.GetNextTierStats()->unlockPrice);
    confirmPurhcaseText->SetStringIDText(
        confirmPurchaseStringID, {{"{price}", price}, SubstituteText::OfText("{tool}", EnumName(tool.typeEnum))});
    currentSelectedTool = entry;
    confirmUpgradePopup->OpenMenu();
    if (IsToolLesson()) ShowBlocker(TutorialUIBlockerIDEnum::toolsConfirmBtn);
}

void UIAppUpgradeTool::OpenNoMoneyPopup() {
    RefuseWith(*noMoneyPopup);
}

void UIAppUpgradeTool::Upgrade() {
    if (!currentSelectedTool) return;
    const ToolsContainerClass& tool = currentSelectedTool->Tool();
    // Read before the purchase, because tool refers to the manager's own container, whose tier the
    // upgrade can move on. Levels shown count from 1, so going from tier 0 to tier 1 is announced
    // as 1 to 2.
    const int level = tool.currTier + 1;
    // A failed purchase leaves the popup and the selection as they were, so the player can confirm
    // again.
    if (!ToolsManager::Instance()->UpgradeTool(tool.typeEnum)) return;

    fanfaresToolName->SetStringIDText(tool.GetCurrTool()->itemNameID);
    fanfaresToolIcon->SetSprite(tool.GetCurrTool()->ItemSprite());
    // Empties the selection in the same step as it redraws the row, so a second press on confirm
    // returns at the top instead of buying another tier.
    std::exchange(currentSelectedTool, {})->UpdateVisual();
    confirmUpgradePopup->CloseMenu();
    ShowFanfares(level, level + 1);
}

void UIAppUpgradeTool::ShowFanfares(int currentLevel, int nextLevel) {
    ScreenHolds::HoldEscape(kFanfareSource);
    currLevelText->SetText(ToolTierView::LevelText(currentLevel));
    nextLevelText->SetText(ToolTierView::LevelText(nextLevel));
    fanFaresPopup->OpenMenu();
    PlaySFX("Upgrade");
    const Ref<SceneObject> newLevel = nextLevelText->Object();
    // The new level starts at no size, waits half a second and grows for another half, so it is
    // full after 1 second. With the default fanfaresDuration of 2.5 the popup closes after 3.
    newLevel->SetLocalScale(Vec3(0));
    Tween::Scale(newLevel, Vec3(1), kFanfareLeadIn).After(kFanfareLeadIn).With(Ease::OutBack).RealTime();
    // A delayed call runs on when the PC is left, so the escape key always comes back.
    fanfareEnd = Delay(kFanfareLeadIn + fanfaresDuration, &UIAppUpgradeTool::HideFanfares).RealTime();
}

void UIAppUpgradeTool::HideFanfares() {
    fanFaresPopup->CloseMenu();
    // The source must be the same one that ShowFanfares passed to HoldEscape, or that hold would
    // remain.
    ScreenHolds::ReleaseEscape(kFanfareSource);
}

}  // namespace pundo
