/*
 * Builds one entry for each one-time pop-up when the screen first opens, and sorts and redraws the
 * entries on each later opening. A click on an entry passes its content to the screen, which fills
 * the page windows, shows the first, marks the pop-up as read and sorts the list again. The
 * buttons and the navigation actions turn pages through the same method, which relies on the page
 * count set when the pop-up was chosen.
 */
#include "game/quests/tutorial/TutorialPopupCollectionScreen.h"

#include "engine/core/EnumNames.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {
namespace {

constexpr float kReadAlpha = 0.4f;

}  // namespace

void TutorialPopupCollectionGrid::Describe(Type<TutorialPopupCollectionGrid>& type) {
    using Self = TutorialPopupCollectionGrid;
    type.Field("nameText", &Self::nameText).Required();
    type.Field("selectedObject", &Self::selectedObject).Required();
    type.Field("notReadPanel", &Self::notReadPanel);
    type.Field("hasReadPanel", &Self::hasReadPanel);
    type.Operation("OnClickBtnOpen", &Self::OnClickBtnOpen);
}

void TutorialPopupCollectionGrid::SetContent(const OneTimePopUpContent& popup,
                                             Ref<TutorialPopupCollectionScreen> owner) {
    content = popup;
    screen = owner;
    // The enumerator's name doubles as the text ID, here and in the title, so renaming an
    // enumerator changes which text is looked up.
    nameText->SetStringIDText(EnumName(content.type));
}

void TutorialPopupCollectionGrid::OnClickBtnOpen() {
    screen->SetRightPanel(content);
    // Must come after SetRightPanel, which clears the highlight and would otherwise remove this
    // one.
    screen->SetSelectedPanel(selectedObject);
}

void TutorialPopupCollectionGrid::RefreshUI() {
    // A pop-up that is neither read nor waiting to be read has not been met, so its entry stays
    // hidden.
    SetActive(content.HasPopupShown() || content.IsPopupNotRead());
    SetHasReadState(content.HasPopupShown());
}

void TutorialPopupCollectionGrid::SetHasReadState(bool read) {
    SetAllActive(hasReadPanel, read);
    SetAllActive(notReadPanel, !read);
    nameText->SetColor(kWhite.WithAlpha(read ? kReadAlpha : 1));
}

void TutorialPopupCollectionScreen::Describe(Type<TutorialPopupCollectionScreen>& type) {
    using Self = TutorialPopupCollectionScreen;
    type.Base<AnimatedScreen>();
    type.Field("gridPrefab", &Self::gridPrefab).Required();
    type.Field("gridParent", &Self::gridParent).Required();
    type.Field("titleTutorial", &Self::titleTutorial).Required();
    type.Field("pageText", &Self::pageText).Required();
    type.Field("rightPanel", &Self::rightPanel).Required();
    type.Field("noSelecetedPanel", &Self::noSelecetedPanel).Required();
    type.Field("noTipsYet", &Self::noTipsYet);
    type.Field("popUpWindowPages", &Self::popUpWindowPages).Required();
    type.Field("popUpWindowPageNavBtns", &Self::popUpWindowPageNavBtns).Required();
    type.Operation("NavigatePopUpContentPage", &Self::NavigatePopUpContentPage);
}

void TutorialPopupCollectionScreen::OpenMenu() {
    AnimatedScreen::OpenMenu();
    Init();
}

void TutorialPopupCollectionScreen::Init() {
    if (initializedGrids.Empty()) {
        const std::vector<OneTimePopUpContent>& popups = OneTimePopUpManagers::Instance()->popupsList;
        initializedGrids.Show(Count(popups), gridPrefab, gridParent,
                              [&](int i, TutorialPopupCollectionGrid& grid) { grid.SetContent(popups[i], this); });
    }
    // Runs on every opening, as pop-ups may have been met while the screen was closed.
    RefreshGrids();
}

void TutorialPopupCollectionScreen::RefreshGrids() {
    auto grids = initializedGrids.ListUsedMono();
    // Unread entries go first and each group keeps its own order: with B and D unread, A B C D
    // becomes B D A C.
    std::ranges::stable_partition(grids, [](const auto& grid) { return grid->IsUnread(); });
    for (const auto& grid : grids) {
        grid->RefreshUI();
        // Sending each entry to the end in turn leaves the siblings in the order of the sorted
        // list.
        grid->Object()->SetAsLastSibling();
    }
    // An empty shelf says so, rather than standing bare.
    if (noTipsYet)
        noTipsYet->SetActive(std::ranges::none_of(grids, [](const auto& grid) { return grid->Object()->IsActive(); }));
}

void TutorialPopupCollectionScreen::SetRightPanel(const OneTimePopUpContent& content) {
    SetSelectedPanel(nullptr);
    noSelecetedPanel->SetActive(false);
    rightPanel->SetActive(true);
    titleTutorial->SetStringIDText(EnumName(content.type));

    const std::vector<PopUpWindowContent>& pages = content.popupContent.PopUpContent();
    // Pages beyond the available windows are left out: five pages with three windows give a length
    // of 3. ShowPage prints this length, so it is set first.
    popUpPageLength = std::min(Count(pages), Count(popUpWindowPages));
    popUpWindowPageNavBtns->SetActive(Count(pages) > 1);
    for (int i = 0; i < popUpPageLength; ++i) popUpWindowPages[i]->SetUI(pages[i]);
    ShowPage(0);

    // Marked before the refresh, so that the entry dims and moves behind the unread ones at once.
    content.MarkRead();
    RefreshGrids();
}

void TutorialPopupCollectionScreen::SetSelectedPanel(Ref<SceneObject> highlight) {
    if (_selectedObj) _selectedObj->SetActive(false);
    _selectedObj = highlight;
    if (_selectedObj) _selectedObj->SetActive(true);
}

void TutorialPopupCollectionScreen::OnFrame() {
    const auto input = InputManager::Instance();
    if (input->navigateLeftAction->Pressed()) {
        NavigatePopUpContentPage(false);
    } else if (input->navigateRightAction->Pressed()) {
        NavigatePopUpContentPage(true);
    }
}

void TutorialPopupCollectionScreen::NavigatePopUpContentPage(bool isNext) {
    // Adding the length keeps the sum from going negative: of three pages, back from index 0 gives
    // (0 + 3 - 1) % 3 = 2, and on from 2 gives 0. Before a pop-up is chosen the length is 0, and
    // the test avoids dividing by it.
    if (popUpPageLength > 0) ShowPage((currPopUpPageIdx + popUpPageLength + (isNext ? 1 : -1)) % popUpPageLength);
}

void TutorialPopupCollectionScreen::ShowPage(int index) {
    currPopUpPageIdx = index;
    // Goes through all windows, not just those in use, so that pages of a longer pop-up shown
    // earlier are hidden too.
    for (int i = 0; i < Count(popUpWindowPages); ++i) popUpWindowPages[i]->SetActive(i == index);
    pageText->SetText(fmt::format("{} / {}", index + 1, popUpPageLength));
}

}  // namespace pundo
