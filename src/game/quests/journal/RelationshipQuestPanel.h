#pragma once

#include "game/quests/journal/QuestJournalMainSideQuestPanel.h"

namespace pundo {

class Image;
class LanguageText;
class Slider;
class Text;
struct QuestStatBuff;

// Fills as a friend's steps are claimed, and has a numbered mark at each step that grants a bonus.
class RelationshipQuestFriendshipBar : public Component {
public:
    static void Describe(Type<RelationshipQuestFriendshipBar>& type);

    void SetUI(const QuestNPCHolder& holder);

private:
    Ref<Slider> friendshipBar;
    std::vector<Ref<SceneObject>> buffIconsOnBar;  // the children of each: not reached, reached, and the number
    Color colorFilled;
    Color colorUnFilled;
};

// The bonus of one level of friendship.
class RelationshipQuestBuffListGrid : public Component {
public:
    static void Describe(Type<RelationshipQuestBuffListGrid>& type);

    // Only the first bonus is described.
    void SetUI(int idx, const std::vector<QuestStatBuff>& buffs);

private:
    Ref<Text> lvlText;
    Ref<LanguageText> buffText;
};

// The journal's tab of friends, which also shows who the selected one is and what the friendship brings.
class RelationshipQuestPanel : public QuestJournalMainSideQuestPanel {
public:
    static void Describe(Type<RelationshipQuestPanel>& type);

    void SelectQuestChain(Ref<QuestNPCHolder> holder) override;

private:
    Ref<QuestChainCard> DefaultEntry() const override;

    Ref<LanguageText> npcNameText;
    Ref<Image> npcIconImage;
    Ref<RelationshipQuestFriendshipBar> friendshipBar;
    std::vector<Ref<RelationshipQuestBuffListGrid>> buffListGrid;
};

}  // namespace pundo
