/*
 * Runs the skill app: it switches tabs, keeps one node selected, shows that node's details and
 * takes the player through buying it. Each tab switch selects the tab's default node, and each
 * selection refills the details. Buying has two steps, a request that opens the confirmation and a
 * confirmation that calls SkillManager. The nodes and details read their state from SkillManager,
 * so they are refreshed after a purchase. While the skill lesson is due, a tutorial blocker
 * follows the player from one step to the next.
 */
#include "game/progression/skills/SkillUIScreen.h"

#include "engine/core/EnumNames.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "game/framework/GameManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/skills/SkillUIGrid.h"
#include "game/quests/Tutorials.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

namespace {

bool IsLessonDue() {
    return Tutorials::Due(Lesson::SkillUpgrade);
}

}  // namespace

void SkillTab::Describe(Type<SkillTab>& type) {
    type.Field("button", &SkillTab::button).Required();
    type.Field("panel", &SkillTab::panel).Required();
    type.Field("defaultSelected", &SkillTab::defaultSelected).Required();
}

void SkillUIScreen::Describe(Type<SkillUIScreen>& type) {
    using Self = SkillUIScreen;
    type.Base<PurchaseApp>();
    type.Field("tabs", &Self::tabs);
    type.Field("skillIcon", &Self::skillIcon).Required();
    type.Field("skillNameText", &Self::skillNameText).Required();
    type.Field("requirementText", &Self::requirementText).Required();
    type.Field("descriptionText", &Self::descriptionText).Required();
    type.Field("priceIcon", &Self::priceIcon).Required();
    type.Field("priceText", &Self::priceText).Required();
    type.Field("upgradeButton", &Self::upgradeButton).Required();
    type.Field("boughtIndicator", &Self::boughtIndicator).Required();
    type.Operation("SwitchTab", &Self::SwitchTab);
    type.Operation("NextPrevTab", &Self::NextPrevTab);
    type.Operation("OnClickUpgradeButton", &Self::OnClickUpgradeButton);
    type.Operation("OnClickConfirmUpgrade", &Self::OnClickConfirmUpgrade);
}

void SkillUIScreen::OpenMenu() {
    PurchaseApp::OpenMenu();
    // The nodes are gathered on the first opening only. Inactive ones are included because the
    // tabs not shown are switched off.
    if (nodes.empty()) {
        nodes = Object()->GetAllInChildren<SkillUIGrid>(Search::WithInactive);
        for (const Ref<SkillUIGrid>& node : nodes) node->Init(this);
    }
    // Needed on later openings too, as the player's rank may have changed since the last one.
    RefreshNodes();
    // Reopens the tab last shown, but with its default node selected, not the one chosen before.
    SwitchTab(tabSelected);
    if (IsLessonDue()) ShowBlocker(TutorialUIBlockerIDEnum::skillUpgradeButton);
}

void SkillUIScreen::OnFrame() {
    const bool confirming = _confirmPopup->Object()->IsActiveSelf();
    // The selection stays put while the player is being asked about it.
    if (const int step = PressedTabStep(); step != 0 && !confirming) NextPrevTab(step > 0);
    // One input serves both steps. The popup's state was read above, so a press that opens the
    // popup cannot also confirm it in the same frame.
    if (InputManager::Instance()->additionalUiConfirmAction->Pressed()) {
        confirming ? OnClickConfirmUpgrade() : OnClickUpgradeButton();
    }
}

void SkillUIScreen::RefreshNodes() {
    for (const Ref<SkillUIGrid>& node : nodes) node->RefreshUI();
}

void SkillUIScreen::SwitchTab(int index) {
    tabSelected = index;
    for (int tab = 0; tab < Count(tabs); ++tab) {
        tabs[tab].button->SetSelected(tab == index);
        tabs[tab].panel->SetActive(tab == index);
    }
    SelectSkill(tabs.at(index).defaultSelected);
}

void SkillUIScreen::NextPrevTab(bool isNext) {
    // Going back adds one less than the tab count, which keeps the sum from turning negative. With
    // three tabs, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3 % 3 = 0.
    SwitchTab((tabSelected + (isNext ? 1 : Count(tabs) - 1)) % Count(tabs));
}

void SkillUIScreen::SelectSkill(Ref<SkillUIGrid> node) {
    // Nothing is selected before the first tab switch. The old node is cleared before the new one
    // is marked, so selecting the same node again leaves it marked.
    if (selected) selected->SetSelected(false);
    selected = node;
    selected->SetSelected(true);
    ShowDetails();
}

bool SkillUIScreen::AreRequirementsMet() const {
    const auto skills = SkillManager::Instance();
    return skills->IsSkillLevelRequirementMet(*selected->skill) &&
           skills->IsSkillUnlockedRequirementMet(*selected->skill);
}

bool SkillUIScreen::IsBought() const {
    return SkillManager::Instance()->IsSkillUnlocked(selected->skill->skillID);
}

void SkillUIScreen::ShowDetails() {
    const SkillData& skill = *selected->skill;
    skillIcon->SetSprite(skill.skillIconSprite);
    skillIcon->SetColor(skill.iconColor);
    skillNameText->SetStringID(EnumName(skill.skillID));
    // A missing earlier skill takes precedence over the rank. Once that is settled the rank line
    // is shown, even if the player already has the rank.
    if (SkillManager::Instance()->IsSkillUnlockedRequirementMet(skill)) {
        requirementText->SetStringIDText("minimal-rank-buy", {{"{value}", skill.price.businessRankReqToBuy}});
    } else {
        requirementText->SetStringIDText("ui-skill-purchase-previous-skill");
    }
    // The text takes its value from the first buff, so a skill shown here must have at least one.
    descriptionText->SetStringIDText(skill.skillDesc, {{"{value}", skill.statBuff.at(0).value}});
    priceIcon->SetSprite(GameManager::Instance()->GetSpriteCurrency(skill.price.moneyType));
    priceText->SetText(GameManager::Instance()->GetFormattedCurrencyBuyPrice(skill.price));
    upgradeButton->SetActive(AreRequirementsMet() && !IsBought());
    boughtIndicator->SetActive(AreRequirementsMet() && IsBought());
}

void SkillUIScreen::OnClickUpgradeButton() {
    // The confirm input reaches this handler even while the button is hidden, so the button's
    // conditions are tested again.
    if (!AreRequirementsMet() || IsBought()) return;
    const SkillData& skill = *selected->skill;
    // AskToBuy stands first so that the question is put whether or not the lesson is due. The
    // blocker moves on only if it returns true.
    if (AskToBuy(skill.price, "ui-skill-confirm-popup-buy", Localize(EnumName(skill.skillID))) && IsLessonDue()) {
        ShowBlocker(TutorialUIBlockerIDEnum::skillUpgradeConfirmButton);
    }
}

void SkillUIScreen::OnClickConfirmUpgrade() {
    // On a refusal the popup stays open and no deed is reported.
    if (!SkillManager::Instance()->BuySkill(selected->skill->skillID)) return;
    // Refreshes all nodes, not just the bought one, since the purchase may meet the requirements
    // of others.
    RefreshNodes();
    ShowDetails();
    Tutorials::Report(Deed::SkillUpgraded);
    _confirmPopup->CloseMenu();
}

}  // namespace pundo
