/*
 * Runs the journal screen: three quest panels shown as tabs, and the popups for marking a quest on
 * the map. OnFirstFrame shares out the chains among the panels and subscribes to quest changes,
 * each of which sorts all panels again. The position in Panels() serves as tab index and as quest
 * type, so these must stay in step. markQuestID carries the chosen quest from ShowMarkQuestPopup
 * to SetMarker.
 */
#include "game/quests/journal/QuestJournal.h"

#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/journal/RelationshipQuestPanel.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {
namespace {

// Tells the player why the action is refused and returns true, so the caller can stop.
bool RefuseInTutorial() {
    if (Quests::InTutorial()) Refuse("finish-tutorial-first");
    return Quests::InTutorial();
}

}  // namespace

void QuestJournal::Describe(Type<QuestJournal>& type) {
    using Self = QuestJournal;
    type.Base<AnimatedScreen>();
    type.Field("tabButtons", &Self::tabButtons);
    type.Field("mainQuest", &Self::mainQuest).Required();
    type.Field("sideQuest", &Self::sideQuest).Required();
    type.Field("relationshipQuest", &Self::relationshipQuest).Required();
    type.Field("markQuestPopUp", &Self::markQuestPopUp).Required();
    type.Field("markQuestPopupNormalConfirmationText", &Self::markQuestPopupNormalConfirmationText).Required();
    type.Field("markQuestPopupNotAvailableTimeConfirmationText", &Self::markQuestPopupNotAvailableTimeConfirmationText)
        .Required();
    type.Field("markQuestNotAvailablePopUp", &Self::markQuestNotAvailablePopUp).Required();
    type.Field("clearMarkerBtn", &Self::clearMarkerBtn).Required();
    type.Operation("SwitchTab", &Self::SwitchTab);
    type.Operation("SetMarker", &Self::SetMarker);
    type.Operation("ClearMapMarker", &Self::ClearMapMarker);
    type.Operation("CloseMarkQuestPopup", &Self::CloseMarkQuestPopup);
    type.Operation("OpenMarkQuestNotAvailablePopUp", &Self::OpenMarkQuestNotAvailablePopUp);
    type.Operation("CloseMarkQuestNotAvailablePopUp", &Self::CloseMarkQuestNotAvailablePopUp);
}

// OnFirstFrame casts a position in this array to a QuestType, so reordering it would hand the
// panels the wrong chains.
std::array<Ref<QuestJournalMainSideQuestPanel>, 3> QuestJournal::Panels() const {
    return {mainQuest, sideQuest, relationshipQuest};
}

void QuestJournal::OnFirstFrame() {
    const auto quests = QuestManager::Instance();
    const auto panels = Panels();
    for (int tab = 0; tab < Count(panels); ++tab) {
        // Takes a fresh list for each tab, since the filter below removes the chains of the other
        // types. Tab 1 keeps just those whose first step has the quest type with value 1.
        auto chains = quests->QuestNPCHolderList();
        std::erase_if(chains,
                      [&](const auto& chain) { return chain->First().questType != static_cast<QuestType>(tab); });
        panels[tab]->Initialize(chains);
    }
    SortCard();
    // The handler ignores the quest ID, as one change can affect the status of other cards.
    for (StringEvent* change : {&quests->OnQuestStart, &quests->OnAddProgress, &quests->OnQuestClaimed})
        change->Add(this, [this](const std::string&) { SortCard(); });
    // Comes after the panels have received their chains, because it activates one of them.
    SwitchTab(0);
}

void QuestJournal::OpenMenu() {
    if (RefuseInTutorial()) return;
    AnimatedScreen::OpenMenu();
    // Drops the quest left over from an earlier popup, so SetMarker cannot use it by mistake.
    markQuestID.clear();
    markQuestPopUp->SetActive(false);
    clearMarkerBtn->SetActive(!QuestManager::TrackedID(QuestType::MainQuest).empty());
    // The tab itself has not changed, so the refresh is forced to pick up what happened while the
    // journal was closed. Before any tab is chosen, all panels are sorted instead.
    TabSelected == kNoTab ? SortCard() : ChangeTab(TabSelected, true);
}

void QuestJournal::SwitchTab(int index) {
    // std::exchange stores the new index and returns the old one. Going from tab 0 to 2 changes
    // the panel; pressing 2 again returns 2 and skips the change, though the buttons are still
    // updated.
    if (std::exchange(TabSelected, index) != index) ChangeTab(index, false);
    for (int tab = 0; tab < Count(tabButtons); ++tab) tabButtons[tab]->SetSelected(tab == index);
}

void QuestJournal::ChangeTab(int tab, bool forceRefreshTab) {
    const auto panels = Panels();
    // An index outside the panels leaves the visible one in place.
    if (!HasIndex(panels, tab)) return;
    for (const auto& panel : panels) panel->SetActive(panel == panels[tab]);
    panels[tab]->ChangedTabToThis(forceRefreshTab);
}

// Covers the hidden panels too, so they are already sorted when their tab is opened.
void QuestJournal::SortCard() {
    for (const auto& panel : Panels()) panel->RefreshAndSortCards();
}

void QuestJournal::RefreshAllContentSizeFitter() {
    for (const auto& panel : Panels()) panel->RebuildLayout();
}

void QuestJournal::ShowMarkQuestPopup(const std::string& questID, bool isAvailableTime) {
    // SetMarker takes no argument, so the ID waits here until the player confirms.
    markQuestID = questID;
    markQuestPopupNormalConfirmationText->SetActive(isAvailableTime);
    markQuestPopupNotAvailableTimeConfirmationText->SetActive(!isAvailableTime);
    markQuestPopUp->OpenMenu();
}

void QuestJournal::CloseMarkQuestPopup() {
    markQuestPopUp->CloseMenu();
}

void QuestJournal::SetMarker() {
    const QuestNPC* step = QuestManager::Instance()->GetQuestNPC(markQuestID);
    // An ID without a step leaves both the map and the clear button as they were.
    if (!step) return;
    MapScreenScript::Instance()->SetMapMarkerForQuest(*step);
    clearMarkerBtn->SetActive(true);
}

void QuestJournal::ClearMapMarker() {
    MapScreenScript::Instance()->ClearMarkedQuest();
    clearMarkerBtn->SetActive(false);
}

void QuestJournal::OpenMarkQuestNotAvailablePopUp() {
    markQuestNotAvailablePopUp->OpenMenu();
}

void QuestJournal::CloseMarkQuestNotAvailablePopUp() {
    markQuestNotAvailablePopUp->CloseMenu();
}

}  // namespace pundo
