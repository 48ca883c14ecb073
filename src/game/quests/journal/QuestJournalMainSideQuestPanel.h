#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class QuestCard;
class QuestChainCard;
class QuestNPCHolder;
class ScrollView;

// A tab of the journal: its chains on one side, and the steps of the selected one on the other.
class QuestJournalMainSideQuestPanel : public Component {
public:
    static void Describe(Type<QuestJournalMainSideQuestPanel>& type);

    void Initialize(const std::vector<Ref<QuestNPCHolder>>& chains);
    // Active chains come first, then upcoming and completed ones; those not yet available are put away.
    void RefreshAndSortCards();
    // Without the flag, a selection that the tab has already is kept.
    void ChangedTabToThis(bool forceRefresh);
    virtual void SelectQuestChain(Ref<QuestNPCHolder> holder);
    void RebuildLayout();

protected:
    using Entries = std::vector<Ref<QuestChainCard>>;

    // The entry that is selected when the tab opens, if any.
    virtual Ref<QuestChainCard> DefaultEntry() const;

    Entries completedCardGroups;

private:
    void PlaceEntries(const Entries& entries);
    void PlaceDivider(int index, const Entries& above, const Entries& below);
    void PlaceCards();

    Ref<QuestChainCard> questChainCardPrefab;
    Ref<QuestCard> questCardPrefab;
    Ref<SceneObject> questChainParent;
    Ref<SceneObject> hiddenQuestChainParent;
    Ref<ScrollView> questChainScrollRect;
    std::vector<Ref<SceneObject>> questChainDivider;  // above the upcoming chains, and above the completed
    Ref<SceneObject> questCardParent;
    Ref<ScrollView> questCardScrollRect;
    Ref<SceneObject> noSelectionPanel;

    PooledComponent<QuestChainCard> questChainCardsList;  // in the order of creation
    Entries activeCardGroups;
    Entries upcomingCardGroups;
    PooledComponent<QuestCard> questCardsList;
};

}  // namespace pundo
