/*
 * Shows one node of the skill tree and draws the lines that lead from it to other nodes. The
 * screen initialises each node once, which sets the parts that come from the skill's data, and
 * later calls RefreshUI for those that depend on rank and purchases. Clicks go back to the screen,
 * which owns the selection. The lines are laid out separately, on the node's first frame.
 */
#include "game/progression/skills/SkillUIGrid.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/skills/SkillUIScreen.h"

namespace pundo {

namespace {

// Both the thickness of a piece and the amount by which it is lengthened to close the corners.
constexpr float kLineWidth = 6;

}  // namespace

void SkillConnectorLine::Describe(Type<SkillConnectorLine>& type) {
    type.Field("line", &SkillConnectorLine::line);
    type.Field("target", &SkillConnectorLine::target);
}

void SkillUIGrid::Describe(Type<SkillUIGrid>& type) {
    using Self = SkillUIGrid;
    type.Field("skill", &Self::skill).Required();
    type.Field("icon", &Self::icon).Required();
    type.Field("levelText", &Self::levelText).Required();
    type.Field("pricePanel", &Self::pricePanel).Required();
    type.Field("priceIcon", &Self::priceIcon).Required();
    type.Field("priceText", &Self::priceText).Required();
    type.Field("rankLockedPanel", &Self::rankLockedPanel).Required();
    type.Field("minLevelText", &Self::minLevelText).Required();
    type.Field("prevSkillLockedPanel", &Self::prevSkillLockedPanel).Required();
    type.Field("boughtIndicator", &Self::boughtIndicator).Required();
    type.Field("selectedBorder", &Self::selectedBorder).Required();
    type.Field("prevSkillLineConnectPoint", &Self::prevSkillLineConnectPoint).Required();
    type.Field("lines", &Self::lines);
    type.Operation("OnClick", &Self::OnClick);
}

void SkillUIGrid::Init(Ref<SkillUIScreen> owner) {
    // Must be set before the node can be clicked, as OnClick calls through it.
    screen = owner;
    icon->SetSprite(skill->skillIconSprite);
    icon->SetColor(skill->iconColor);
    levelText->SetActive(skill->skillLevel > 0);
    levelText->SetText(fmt::format("Lv.{}", skill->skillLevel));
    priceIcon->SetSprite(GameManager::Instance()->GetSpriteCurrency(skill->price.moneyType));
    priceText->SetText(GameManager::Instance()->GetFormattedCurrencyBuyPrice(skill->price));
    minLevelText->SetSubText({"{value}", skill->price.businessRankReqToBuy});
    RefreshUI();
    SetSelected(false);
}

void SkillUIGrid::RefreshUI() {
    const auto skills = SkillManager::Instance();
    // The two locks are independent, so both panels can show at once. The price needs both lifted
    // and the skill not yet bought.
    const bool hasRank = skills->IsSkillLevelRequirementMet(*skill);
    const bool hasPrevious = skills->IsSkillUnlockedRequirementMet(*skill);
    const bool bought = skills->IsSkillUnlocked(skill->skillID);
    rankLockedPanel->SetActive(!hasRank);
    prevSkillLockedPanel->SetActive(!hasPrevious);
    pricePanel->SetActive(hasRank && hasPrevious && !bought);
    boughtIndicator->SetActive(bought);
}

void SkillUIGrid::OnClick() {
    screen->SelectSkill(this);
}

// A tab's nodes have their places only once it has been shown.
void SkillUIGrid::OnFirstFrame() {
    for (const SkillConnectorLine& connector : lines) {
        if (!connector.line) return;
        if (!connector.target) return connector.line->SetActive(false);
        Draw(connector);
    }
}

void SkillUIGrid::Draw(const SkillConnectorLine& connector) {
    const Ref<Rect> goal = connector.target->prevSkillLineConnectPoint;
    // Both rects are laid out first, because the positions read below would otherwise be out of
    // date.
    connector.line->LayOutNow();
    goal->LayOutNow();
    // In the line's own space its start is the origin, so this point is also the distance to
    // cover.
    const Vec2 end(connector.line->Object()->PointToLocal(goal->Position()));
    // The path goes across, then up or down, then across again, turning halfway. An end of (100,
    // 40) gives (0, 0), (50, 0), (50, 40) and (100, 40).
    const std::array<Vec2, 4> corners{Vec2(0), Vec2(end.x / 2, 0), Vec2(end.x / 2, end.y), end};
    for (int i = 0; i + 1 < Count(corners); ++i) {
        const Ref<Rect> piece = connector.line->Children().at(i);
        // For that end the first piece is 56 by 6 around (25, 0) and the second 6 by 46 around
        // (50, 20). The extra 3 at each end makes the pieces overlap at the corners without gaps.
        piece->SetSize(glm::abs(corners[i + 1] - corners[i]) + kLineWidth);
        piece->SetOffset((corners[i] + corners[i + 1]) / 2.0f);
    }
}

}  // namespace pundo
