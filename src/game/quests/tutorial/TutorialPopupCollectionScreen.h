#pragma once

#include <vector>

#include "game/framework/pools/PooledComponent.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

class LanguageText;
class Text;
class TutorialPopupCollectionScreen;

// A one-time pop-up's entry in the collection. It is hidden until the player has met the pop-up.
class TutorialPopupCollectionGrid : public Component {
public:
    static void Describe(Type<TutorialPopupCollectionGrid>& type);

    void SetContent(const OneTimePopUpContent& popup, Ref<TutorialPopupCollectionScreen> owner);
    void OnClickBtnOpen();
    void RefreshUI();
    void SetHasReadState(bool read);
    bool IsUnread() const { return content.IsPopupNotRead(); }

private:
    Ref<LanguageText> nameText;
    Ref<SceneObject> selectedObject;
    std::vector<Ref<SceneObject>> notReadPanel;
    std::vector<Ref<SceneObject>> hasReadPanel;
    OneTimePopUpContent content;
    Ref<TutorialPopupCollectionScreen> screen;
};

// Lists the one-time pop-ups that the player has met, the unread ones first, and shows any of them again.
class TutorialPopupCollectionScreen : public AnimatedScreen {
public:
    static void Describe(Type<TutorialPopupCollectionScreen>& type);

    void OpenMenu() override;
    void RefreshGrids();
    // Shows the pop-up's first page, and files it as read.
    void SetRightPanel(const OneTimePopUpContent& content);
    void SetSelectedPanel(Ref<SceneObject> highlight);
    // Goes round at both ends.
    void NavigatePopUpContentPage(bool isNext);

private:
    void OnFrame() override;
    void Init();
    void ShowPage(int index);

    Ref<TutorialPopupCollectionGrid> gridPrefab;
    Ref<SceneObject> gridParent;
    Ref<LanguageText> titleTutorial;
    Ref<Text> pageText;
    Ref<SceneObject> rightPanel;
    Ref<SceneObject> noSelecetedPanel;
    Ref<SceneObject> noTipsYet;  // the shelf's line while no tip has been met
    std::vector<Ref<PopUpWindowPageScript>> popUpWindowPages;
    Ref<SceneObject> popUpWindowPageNavBtns;

    PooledComponent<TutorialPopupCollectionGrid> initializedGrids;  // in the order of creation
    Ref<SceneObject> _selectedObj;
    int currPopUpPageIdx = 0;  // index of the page shown
    int popUpPageLength = 0;   // pages
};

}  // namespace pundo
