/*
 * Adds to the journal tab the selected friend's name, picture, friendship bar and list of bonuses.
 * Selecting a chain runs the base selection first, then hands the same holder's data to the bar
 * and to the rows. Marks and rows are fixed sets of scene objects matched to the data by index:
 * those without data are hidden, and data beyond the last of them is not shown.
 */
#include "game/quests/journal/RelationshipQuestPanel.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/quests/core/QuestNPCHolder.h"
#include "game/quests/journal/QuestChainCard.h"

namespace pundo {

void RelationshipQuestFriendshipBar::Describe(Type<RelationshipQuestFriendshipBar>& type) {
    using Self = RelationshipQuestFriendshipBar;
    type.Field("friendshipBar", &Self::friendshipBar).Required();
    type.Field("buffIconsOnBar", &Self::buffIconsOnBar);
    type.Field("colorFilled", &Self::colorFilled);
    type.Field("colorUnFilled", &Self::colorUnFilled);
}

void RelationshipQuestFriendshipBar::SetUI(const QuestNPCHolder& holder) {
    const float progress = holder.GetChainCompletionPercentage();
    // Positions share the scale of the progress and are fractions of the bar's width. At 0.5 on a
    // bar 400 wide, the mark sits at 200, and a progress of exactly 0.5 already counts as reached.
    const std::vector<float> positions = holder.GetBuffPositions();
    friendshipBar->SetValue(progress);
    for (int i = 0; i < Count(buffIconsOnBar); ++i) {
        const auto mark = buffIconsOnBar[i];
        mark->SetActive(HasIndex(positions, i));
        if (!HasIndex(positions, i)) continue;

        const bool reached = progress >= positions[i];
        mark->Get<Rect>()->SetOffset({positions[i] * friendshipBar->Get<Rect>()->Width(), 0});
        mark->Child(0)->SetActive(!reached);
        mark->Child(1)->SetActive(reached);
        // The search takes in inactive objects, so the number is found even under something that
        // is switched off.
        const auto number = mark->GetInChildren<Text>(Search::WithInactive);
        number->SetText(std::to_string(i + 1));
        number->SetColor(reached ? colorFilled : colorUnFilled);
    }
}

void RelationshipQuestBuffListGrid::Describe(Type<RelationshipQuestBuffListGrid>& type) {
    type.Field("lvlText", &RelationshipQuestBuffListGrid::lvlText).Required();
    type.Field("buffText", &RelationshipQuestBuffListGrid::buffText).Required();
}

void RelationshipQuestBuffListGrid::SetUI(int idx, const std::vector<QuestStatBuff>& buffs) {
    // Levels are shown from 1, as on the bar: index 0 reads "Lvl 1" and belongs to the mark
    // numbered 1.
    lvlText->SetText(fmt::format("Lvl {}", idx + 1));
    // A level must come with at least one bonus, because at() throws on an empty list.
    const QuestStatBuff& buff = buffs.at(0);
    // Only a value given in points is written out, followed by its unit; for other value types the
    // placeholder is replaced with nothing.
    const auto points = [&](const char* unit) -> Substitutions {
        return {{"%point%", buff.valueType == QuestStatBuffValueType::Point ? FormatNumber(buff.value) + unit : ""}};
    };
    if (buff.type == QuestStatBuffTypeEnum::InventorySlot) {
        buffText->SetStringIDText("relationship-quest-log-buff-inventory", points(" Slot"));
    } else if (buff.type == QuestStatBuffTypeEnum::MaxHP) {
        buffText->SetStringIDText("relationship-quest-log-buff-hp", points(""));
    } else {
        // The remaining types use the name of the enum value as the text's ID, so a new type needs
        // a text under that name.
        buffText->SetStringIDText(EnumName(buff.type));
    }
}

void RelationshipQuestPanel::Describe(Type<RelationshipQuestPanel>& type) {
    type.Base<QuestJournalMainSideQuestPanel>();
    type.Field("npcNameText", &RelationshipQuestPanel::npcNameText).Required();
    type.Field("npcIconImage", &RelationshipQuestPanel::npcIconImage).Required();
    type.Field("friendshipBar", &RelationshipQuestPanel::friendshipBar).Required();
    type.Field("buffListGrid", &RelationshipQuestPanel::buffListGrid);
}

void RelationshipQuestPanel::SelectQuestChain(Ref<QuestNPCHolder> holder) {
    QuestJournalMainSideQuestPanel::SelectQuestChain(holder);
    // The chain's ID doubles as the ID of the friend's name in the texts.
    npcNameText->SetStringIDText(holder->questChainStringID);
    npcIconImage->SetSprite(holder->questChainIcon);
    friendshipBar->SetUI(*holder);

    const auto bonuses = holder->GetBuffList();
    // The loop runs over the rows rather than the bonuses, so rows left from a friend with more
    // bonuses are switched off.
    for (int i = 0; i < Count(buffListGrid); ++i) {
        buffListGrid[i]->SetActive(HasIndex(bonuses, i));
        if (HasIndex(bonuses, i)) buffListGrid[i]->SetUI(i, bonuses[i]);
    }
}

Ref<QuestChainCard> RelationshipQuestPanel::DefaultEntry() const {
    const auto unfinished = QuestJournalMainSideQuestPanel::DefaultEntry();
    // Falls back on the first completed chain, so a tab where each listed friendship is finished
    // still opens with one selected. The result is null only when no chain is listed.
    return unfinished || completedCardGroups.empty() ? unfinished : completedCardGroups.front();
}

}  // namespace pundo
