#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/quests/journal/QuestCard.h"
#include "game/quests/journal/QuestCardGroupHeader.h"

namespace pundo {

class Rect;

// What a list of quest chains does for the buttons of its groups.
class IQuestListApp {
public:
    virtual ~IQuestListApp() = default;

    virtual void TrackQuest(Ref<QuestNPCHolder> holder) = 0;
    virtual void Untrack(Ref<QuestNPCHolder> holder) = 0;
    virtual void ClaimReward(Ref<QuestNPCHolder> holder) = 0;
    virtual void RefreshAllContentSizeFitter() = 0;
};

// The same for a list of ranks.
class IChallengeListApp {
public:
    virtual ~IChallengeListApp() = default;

    virtual void TrackChallenge() = 0;
    virtual void UntrackChallenge() = 0;
    virtual void ClaimRank() = 0;
    virtual void RefreshAllContentSizeFitter() = 0;
};

// A block of a list on the phone: the header of a chain or a rank, and cards below it that fold away. The app that
// owns it makes the cards.
class QuestCardGroup : public Component {
public:
    static void Describe(Type<QuestCardGroup>& type);

    void Init(Ref<QuestNPCHolder> questNPCHolder, Ref<IQuestListApp> app);
    // The highest rank has no tier.
    void Init(int level, const BusinessTierContainer* tier, Ref<IChallengeListApp> app);

    void SortCard();
    void SortChallengeCard();

    void ShowQuestCardPanel() { SetExpanded(true); }
    void HideQuestCardPanel() { SetExpanded(false); }
    void ToggleQuestCardPanel() { SetExpanded(!questCardPanel->IsActive()); }

    // These go by the cards as they were last sorted.
    bool IsQuestChainCompleted() const;
    bool IsQuestChainActive() const;
    bool IsFirstQuestLevelRequirementMet() const;
    bool IsFirstQuestAvailable() const;
    bool IsCurrentTier() const { return header->IsCurrentTier(); }
    bool IsTierCompleted() const { return header->IsTierCompleted(); }
    bool IsRewardReadyToClaim() const { return header && header->OffersClaim(); }

    void TrackQuest(Ref<QuestNPCHolder> holder) { questApp->TrackQuest(holder); }
    void ClaimReward(Ref<QuestNPCHolder> holder) { questApp->ClaimReward(holder); }
    void TrackChallenge() { challengeApp->TrackChallenge(); }
    void ClaimRank() { challengeApp->ClaimRank(); }
    void Untrack(Ref<QuestNPCHolder> holder);

    Ref<QuestCardGroupHeader> header;
    Ref<SceneObject> questCardPanel;
    PooledComponent<QuestCard> questCardsList;  // in the order of the steps or challenges

private:
    void SetExpanded(bool expanded);
    void PlaceCards();

    Ref<Rect> line;  // hangs from the header
    Ref<IChallengeListApp> challengeApp;
    Ref<IQuestListApp> questApp;
    Ref<QuestCard> lastCard;  // where the line ends
};

}  // namespace pundo
