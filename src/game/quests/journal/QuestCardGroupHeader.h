#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Button;
class Image;
class LanguageText;
class QuestCardGroup;
class QuestNPCHolder;
struct BusinessTierContainer;

// The top of a card group: the name of its chain or rank, and the buttons for tracking and claiming.
class QuestCardGroupHeader : public Component {
public:
    static void Describe(Type<QuestCardGroupHeader>& type);

    void AssignCard(Ref<QuestNPCHolder> holder, Ref<QuestCardGroup> group);
    // The tier holds the challenges that lead from this rank to the next.
    void AssignCard(int level, const BusinessTierContainer* tier, Ref<QuestCardGroup> group);
    void RefreshHeader();
    void SetInactiveStatus();

    void OnClickTrackBtn();
    void OnClickUntrackBtn();
    void OnClickClaimRewardBtn();

    bool IsCurrentTier() const;
    bool IsTierCompleted() const;
    bool OffersClaim() const { return claimRewardBtn && claimRewardBtn->IsActiveSelf(); }

private:
    // What the header offers; by default nothing.
    struct Look {
        bool locked = false;
        bool trackable = false;
        bool tracked = false;
        bool claimable = false;
        bool claimed = false;
    };

    void Join(Ref<QuestCardGroup> group);
    void OnClickShowHideBtn();
    bool IsTopRank() const;
    Look ChainLook() const;
    Look TierLook() const;
    void DescribeTier();
    void Wear(Look look);

    Ref<LanguageText> questName;
    Ref<LanguageText> questDesc;
    Ref<Image> questIcon;
    Ref<SceneObject> inactivePanel;
    Ref<Button> showHideQuestCardButton;
    Ref<SceneObject> trackBtn;
    Ref<SceneObject> untrackBtn;
    Ref<SceneObject> trackedIndicator;
    Ref<SceneObject> claimRewardBtn;
    Ref<SceneObject> rewardClaimedIndicator;
    Ref<SceneObject> levelLockedPanel;
    Ref<LanguageText> levelLockedText;

    Ref<QuestCardGroup> questCardGroup;
    Ref<QuestNPCHolder> questNpcHolder;  // empty for a rank
    int laundryLevel = 0;                // a business rank
    const BusinessTierContainer* laundryTier = nullptr;
};

}  // namespace pundo
