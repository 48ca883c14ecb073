#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/progression/daily/DailyChallengeClass.h"

namespace pundo {

class ChallengeAppSmartphoneUiScreen;
class Image;
class LanguageText;
class Rect;
class Slider;

// One daily challenge, with its progress and its claim button.
class TaskCard : public Component {
public:
    static void Describe(Type<TaskCard>& type);

    void AssignCard(const DailyChallengeInProgressClass& newChallenge, Ref<ChallengeAppSmartphoneUiScreen> owner);
    void OnClickClaimRewardBtn();

private:
    void UpdateStatus();
    void UpdateProgress();

    Ref<Image> objIcon;
    Ref<LanguageText> questName;
    Ref<LanguageText> questProgress;
    Ref<Slider> questProgressBar;
    Ref<SceneObject> completedPanel;
    Ref<SceneObject> numCompletedPanel;
    Ref<SceneObject> claimRewardBtn;
    Ref<SceneObject> rewardClaimedIndicator;
    DailyChallengeInProgressClass challenge;
    Ref<ChallengeAppSmartphoneUiScreen> app;
};

// The heading of the daily challenges: the time that is left, and whether they are tracked.
class TaskCardGroupHeader : public Component {
public:
    static void Describe(Type<TaskCardGroupHeader>& type);

    void AssignCard(Ref<ChallengeAppSmartphoneUiScreen> owner);
    void RefreshHeader();
    void OnClickTrackBtn();
    void OnClickUntrackBtn();

private:
    Ref<LanguageText> questName;
    Ref<LanguageText> questDesc;
    Ref<SceneObject> trackBtn;
    Ref<SceneObject> trackedIndicator;
    Ref<SceneObject> completeIndicator;
    Ref<ChallengeAppSmartphoneUiScreen> app;
};

// The daily page's header and its cards.
class TaskCardGroup : public Component {
public:
    static void Describe(Type<TaskCardGroup>& type);

    void Init(Ref<ChallengeAppSmartphoneUiScreen> owner);
    // Shows the challenges as they stand, a card for each.
    void SortCard();

private:
    Routine StretchLine(Ref<TaskCard> lastCard);

    Ref<TaskCardGroupHeader> header;
    Ref<TaskCard> cardPrefab;
    Ref<SceneObject> questCardPanel;
    Ref<Rect> line;  // hangs from the header
    PooledComponent<TaskCard> questCardsList;
    Ref<ChallengeAppSmartphoneUiScreen> app;
};

}  // namespace pundo
