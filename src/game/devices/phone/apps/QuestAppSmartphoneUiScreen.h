#pragma once

#include "game/devices/phone/PhoneApp.h"
#include "game/devices/phone/apps/CardGroupList.h"
#include "game/quests/journal/QuestCardGroup.h"

namespace pundo {

enum class QuestType;

// One of the quest app's three pages.
struct QuestAppTab {
    static void Describe(Type<QuestAppTab>& type);

    // Chains in progress, those not started, those that the player's level locks, and then the finished ones.
    void Sort(bool collapse) const;

    Ref<SceneObject> panel;
    Ref<SceneObject> redIndicator;
    CardGroupList list;
};

// The quest app: every available chain, to be tracked and to have its rewards claimed.
class QuestAppSmartphoneUiScreen : public PhoneApp, public IQuestListApp {
public:
    static void Describe(Type<QuestAppSmartphoneUiScreen>& type);

    // It opens on the buttons of the three pages.
    void OpenMenu() override;
    void CloseMenu() override;
    void BackBtnPressed() override;
    void OnClickTutorialBtn() { OpenTab(tutorialTab); }
    void OnClickQuestBtn() { OpenTab(questTab); }
    void OnClickSideQuestBtn() { OpenTab(sideQuestTab); }
    void OnClickBackBtn();
    void CheckRedNotification();
    void SortAllCards() { SortTabs(true); }

    void TrackQuest(Ref<QuestNPCHolder> chain) override;
    void Untrack(Ref<QuestNPCHolder> chain) override;
    void ClaimReward(Ref<QuestNPCHolder> chain) override;
    void RefreshAllContentSizeFitter() override;

private:
    void OnFirstFrame() override;
    void AddChain(Ref<QuestNPCHolder> chain);
    QuestAppTab& TabOf(QuestType kind);
    void OpenTab(const QuestAppTab& tab);
    void SortTabs(bool collapse);

    QuestAppTab tutorialTab;
    QuestAppTab questTab;
    QuestAppTab sideQuestTab;
    Ref<SceneObject> backBtn;       // shown while a page is open
    Ref<SceneObject> redIndicator;  // on the home screen
};

}  // namespace pundo
