#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

class Button;
class Text;
class TutorialUIBlockerScript;

// The PC's desktop. It remembers which app is in front, hands the back button on to it, and closes it with itself.
class PcOpScreen : public Component, public IUIScreen {
public:
    static void Describe(Type<PcOpScreen>& type);
    // Open or not; empty in a scene without a PC.
    static Ref<PcOpScreen> Existing();

    void OpenMenu() override;
    void CloseMenu() override;
    void CloseUI() override;
    void BackBtnPressed() override;
    void RefreshUI();

    void OpenApp(Ref<IUIScreen> app) { currOpenApp = app; }
    // Only forgets the app.
    void CloseApp() { currOpenApp = nullptr; }
    Ref<IUIScreen> CurrOpenApp() const { return currOpenApp; }

    void RefreshWarnetOpenStatus();
    void OnClickToggleWarnetOpenStatus();
    // A power cut.
    void SetMatiListrik(bool state);
    void SetScreenAsPC(bool state);
    void DisableExit(bool state);
    // Moves the desktop onto the monitor in the world.
    void SetToWorldCanvas();
    void OpenPhotoMode();
    void ClosePhotoMode();

    Ref<TutorialUIBlockerScript> tutorialUiBlocker;
    Ref<IUIScreen> laundryBillUIScreen;
    Ref<IUIScreen> customizeBannerPanel;
    Event<bool> OnOpenPC;

private:
    void OnCreate() override;
    void ShowMoney();

    Ref<SceneObject> worldPCCanvas;
    bool isPCOpen = true;
    ObjectsToActivateDeactivate activeOnStatusWarnetOpen;
    Ref<SceneObject> matiListrikScreen;
    bool isMatiListrik = false;
    std::vector<Ref<SceneObject>> disableOnLootbox;
    Ref<Button> btnSound;  // the exit button
    Ref<Text> moneyText;
    Ref<IUIScreen> currOpenApp;
};

}  // namespace pundo
