/*
 * Declares the app that sells tool tiers; its rows call back into it to confirm or refuse a
 * purchase, and it keeps the pending choice and the fanfare's timer between those calls.
 */
#pragma once

#include <string>
#include <vector>

#include "game/devices/apps/UIUpgradeToolEntry.h"
#include "game/devices/pc/PcApp.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

// The app that lists the hand tools, and sells the next tier of each.
class UIAppUpgradeTool : public PcApp {
public:
    static void Describe(Type<UIAppUpgradeTool>& type);

    void OpenMenu() override;
    void BackBtnPressed() override;

    void OpenConfirmUpgradePopup(Ref<UIUpgradeToolEntry> entry);
    void OpenNoMoneyPopup();
    void Upgrade();

private:
    void InitializeUI();
    void ShowFanfares(int currentLevel, int nextLevel);
    void HideFanfares();

    std::vector<UIToolEntryConfig> toolList;
    Ref<UIUpgradeToolEntry> entryPrefab;
    Ref<SceneObject> toolEntryRoot;
    Ref<OpenClosePopUp> fanFaresPopup;
    Ref<Text> currLevelText;
    Ref<Text> nextLevelText;
    Ref<LanguageText> fanfaresToolName;
    Ref<Image> fanfaresToolIcon;
    float fanfaresDuration = 2.5f;  // real seconds
    std::string confirmPurchaseStringID;
    Ref<LanguageText> confirmPurhcaseText;
    Ref<OpenClosePopUp> confirmUpgradePopup;
    Ref<OpenClosePopUp> noMoneyPopup;

    // Set by OpenConfirmUpgradePopup and emptied by a successful Upgrade, which does nothing while
    // it is empty.
    Ref<UIUpgradeToolEntry> currentSelectedTool;
    PooledComponent<UIUpgradeToolEntry> toolEntryList;
    // The delayed call to HideFanfares. BackBtnPressed asks whether it is still running.
    Tween fanfareEnd;
};

}  // namespace pundo
