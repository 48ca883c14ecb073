#pragma once

#include "game/devices/phone/PhoneApp.h"
#include "game/devices/phone/apps/CardGroupList.h"
#include "game/quests/journal/QuestCardGroup.h"

namespace pundo {

enum class DailyChallengeObjEnum;
class LanguageText;
class TaskCardGroup;

// The challenge app. On one page the next rank is tracked and claimed, and on the other the daily challenges are.
class ChallengeAppSmartphoneUiScreen : public PhoneApp, public IChallengeListApp {
public:
    static void Describe(Type<ChallengeAppSmartphoneUiScreen>& type);

    // It opens on the buttons of the pages.
    void OpenMenu() override;
    void CloseMenu() override;
    void BackBtnPressed() override;
    void OnClickRankChallengeBtn();
    void OnClickDailyBtn();
    void OnClickTutorialBtn() { backBtn->SetActive(true); }
    void OnClickBackBtn();
    void OnClickRankUpOkBtn();
    void CheckRedNotification();

    void TrackChallenge() override;
    void UntrackChallenge() override { UntrackBtn(false); }
    void UntrackBtn(bool isDaily);
    void ClaimRank() override;
    void RefreshAllContentSizeFitter() override { rankList.LayOut(); }

    void TrackDaily();
    // It pays only after an advert.
    void ClaimRewardDailyChallenge(DailyChallengeObjEnum objective);
    void SortDailyCard();

private:
    void OnFirstFrame() override;
    void AddRank(int level, const BusinessTierContainer* tier);
    void SortRanks(bool collapse);
    void ShowRankUp();
    void InitTaskUi();
    void PayDailyChallenge(DailyChallengeObjEnum objective);

    Ref<SceneObject> rankChallengePanel;
    Ref<SceneObject> dailyPanel;
    Ref<SceneObject> backBtn;  // shown while a page is open
    Ref<SceneObject> dailyChallengeMenuBtn;
    CardGroupList rankList;
    Ref<AnimationOpenClose> rankUpAnim;
    Ref<LanguageText> rankUpText;
    Ref<SceneObject> rankUpOkBtn;
    Ref<TaskCardGroup> dailyChallengeCardGroupHeader;
    Ref<SceneObject> redIndicator;  // on the home screen
    Ref<SceneObject> redIndicatorChallenge;
    Ref<SceneObject> redIndicatorDailyChallenge;
    bool hasInitTask = false;
};

}  // namespace pundo
