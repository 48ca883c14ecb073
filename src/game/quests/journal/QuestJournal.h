#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/ui/AnimatedScreen.h"

namespace pundo {

class OpenClosePopUp;
class QuestJournalMainSideQuestPanel;
class RelationshipQuestPanel;
class UITabButton;

// The screen that lists the main quests, the side quests and the friendships. Tutorials are not in it.
class QuestJournal : public AnimatedScreen {
public:
    static void Describe(Type<QuestJournal>& type);

    // Refused during the first-day tutorial.
    void OpenMenu() override;

    void SwitchTab(int index);
    void ChangeTab(int tab, bool forceRefreshTab);
    void SortCard();
    void RefreshAllContentSizeFitter();

    // Asks whether to track a step; SetMarker is the yes.
    void ShowMarkQuestPopup(const std::string& questID, bool isAvailableTime);
    void CloseMarkQuestPopup();
    void SetMarker();
    void ClearMapMarker();
    void OpenMarkQuestNotAvailablePopUp();
    void CloseMarkQuestNotAvailablePopUp();

    Ref<QuestJournalMainSideQuestPanel> mainQuest;
    Ref<QuestJournalMainSideQuestPanel> sideQuest;
    Ref<RelationshipQuestPanel> relationshipQuest;

private:
    static constexpr int kNoTab = -1;  // no tab chosen yet

    void OnFirstFrame() override;
    // In the order of the tabs, which is also that of QuestType.
    std::array<Ref<QuestJournalMainSideQuestPanel>, 3> Panels() const;

    std::vector<Ref<UITabButton>> tabButtons;
    int TabSelected = kNoTab;  // index into tabButtons, or kNoTab
    Ref<OpenClosePopUp> markQuestPopUp;
    Ref<SceneObject> markQuestPopupNormalConfirmationText;
    Ref<SceneObject> markQuestPopupNotAvailableTimeConfirmationText;
    std::string markQuestID;
    Ref<OpenClosePopUp> markQuestNotAvailablePopUp;
    Ref<SceneObject> clearMarkerBtn;
};

}  // namespace pundo
