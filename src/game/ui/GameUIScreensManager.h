#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/framework/Singleton.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/utility/SourceList.h"
#include "game/items/screen/InventoryUIScript.h"
#include "game/ui/IUIScreen.h"
#include "game/ui/ScreenOpening.h"

namespace pundo {

class AnimationOpenClose;
class ControlButtonEntry;
class Image;
class LanguageText;
class Rect;
struct RewardData;
class Slider;
class StoreData;
struct ControlButtonSaveData;
enum class ToolTypeEnum;

// The part of the HUD that belongs to one hand tool.
struct ToolHUDContainer {
    static void Describe(Type<ToolHUDContainer>& type);

    ToolTypeEnum toolType{};
    Ref<SceneObject> hudPanel;
};

// Owns the game scene's full screens, of which one is current at a time, and the HUD. It finds a screen by the id of
// its ScreenOpening, which also says how the screen opens: Screen<QuestJournal>("questLogScreen").
class GameUIScreensManager : public SingletonSceneSpecific<GameUIScreensManager> {
public:
    static void Describe(Type<GameUIScreensManager>& type);

    // What may be done to a screen that is about to open, once nothing refuses it.
    struct OpenOptions {
        Ref<SceneObject> cameraRig;  // in place of the screen's own
        std::function<void()> prepare;
    };
    // The one way to open a screen: as its ScreenOpening says. False when something refuses it.
    bool Open(ScreenOpening& screen, const OpenOptions& options = {});
    bool Open(std::string_view id, const OpenOptions& options = {});
    // The screen of that id, or none: Screen<SettingsScript>("settingsScreen").
    Ref<IUIScreen> Screen(std::string_view id);
    template <class T>
    Ref<T> Screen(std::string_view id) {
        return Screen(id).As<T>();
    }
    Ref<ScreenOpening> OpeningOf(std::string_view id);
    bool IsCurrent(std::string_view id) const;
    // The id of the current screen; empty when none is open, or it has no ScreenOpening.
    std::string CurrentId() const;
    // Makes known a screen that was built dormant after the scene's load. The last of an id wins.
    void Register(Ref<ScreenOpening> screen);

    // Replaces the current screen without closing it. False when the tutorial forbids the screen, or there is none.
    bool OpenScreen(Ref<IUIScreen> openedScreen, bool isPauseGame, Ref<SceneObject> cameraRig = {},
                    CameraRigUITweenDurEnum cameraRigTweenDur = CameraRigUITweenDurEnum::Tween0_25s);
    void CloseCurrOpenedScreen();
    Ref<IUIScreen> CurrOpenScreen() const { return _currOpenScreen; }
    bool IsScreenOpen() const { return static_cast<bool>(_currOpenScreen); }
    bool IsPausedByScreen() const { return IsScreenOpen() && currScreenPauses; }
    bool IsInventoryOpen() const { return IsCurrent("inventoryScreen"); }

    // The screens that the game and its data open by name, each through Open with the screen's id.
    void OpenPauseScreen();
    void OpenInventoryScreen();
    void OpenChestScreen();
    void OpenSettingsScreen() { Open("settingsScreen"); }
    void OpenPhotoMode() { Open("photoModeScreen"); }
    // Shows rewards that have been granted already, over any other screen.
    void OpenRewardScreen(const std::vector<RewardData>& data);
    // Without a store, the shop keeps the one that it last showed.
    void OpenShopScreen(Ref<StoreData> store = {});
    void OpenExclusiveScreen(int page = 0);
    void OpenTutorialCollectionScreen();
    void OpenPermanentPopupPanelScreen() {
        if (!ScreenOpening::Holds(ScreenRefusal::PhoneOpen)) Open("permanentPopupPanelScreen");
    }
    void OpenPermanentPopupPanelScreenThroughSmartphone() {
        if (ScreenOpening::Holds(ScreenRefusal::PhoneOpen)) Open("permanentPopupPanelScreen");
    }
    void OpenToolsWheelScreen() { Open("toolsWheelScreen"); }
    void OpenTeleporterToolScreen() { Open("teleporterToolScreen"); }
    void OpenNewspaperScreen() { Open("newspaperScreen"); }
    void OpenCalendarScreen() { Open("calendarScreen"); }
    void OpenMenuPundoScreen() { Open("pundoMenuScreen"); }
    void OpenDailyReportScreen() { Open("dailyReportScreen"); }
    void OpenMilestoneBoardScreen() { Open("milestoneBoardScreen"); }
    void OpenBoostCustScreen() { Open("boostCustScreen"); }
    void OpenAtmScreen() { Open("atmScreen"); }
    void OpenWardrobeScreen() { Open("uiWardrobe"); }
    void OpenUICustomize() { Open("uiCustomize"); }
    void OpenPcOpScreen(Ref<SceneObject> cameraRig) { Open("pcOpScreen", {.cameraRig = cameraRig}); }
    // The editor opens over the settings and does not become the current screen.
    void OpenCustomizeControlMenu();

    // The pause panel's actions.
    void MainMenu();
    void GoToMainMenu();
    void ManualSaveBtn();
    void UnstuckPlayer();
    void OnClickSecretBtnSkipTutorial();
    void OnClickOKSkipTutorial();
    void OnClickOKSkipAllQuests();

    // Each of these four parts shows only while no source hides it.
    void SetHUD(bool hudEnabled, std::string_view sourceID);
    void SetHotbar(bool hotbarEnabled, std::string_view sourceID);
    void SetCrosshair(bool crosshairEnabled, std::string_view sourceID);
    void SetPcHintPanel(bool hintsEnabled, std::string_view sourceID);
    bool IsHudDisabled() const { return hudDisabledSourceList.IsHeld(); }
    bool IsHotbarEnabled() const { return !hotbarDisabledSourceList.IsHeld(); }
    bool IsCrosshairEnabled() const { return !crosshairDisabledSourceList.IsHeld(); }
    bool IsPcHintEnabled() const { return !pcHintPanelDisabledSourceList.IsHeld(); }

    // The action buttons and the mouse hints. An empty icon stands for the default one.
    void SetPlaceUIMobile(bool active);
    void SetThrowUIMobile(bool active);
    void SetRotationUIMobile(bool active);
    void SetPickupBtnMobile(bool active);
    void SetInteractBtnMobile(bool active);
    void SetInteractBtnIcon(Sprite icon);
    void SetMainInteractablePickableBtn(bool active, const Sprite& icon = {});
    void SetSecondaryInteractablePickableBtn(bool active, const Sprite& icon = {});
    void SetMouse1PCHint(bool active);
    void SetMouse2PCHint(bool active);
    void SetMouse1HintStringID(const std::string& stringID);
    void SetMouse2HintStringID(const std::string& stringID);  // an empty id hides the hint
    void ResetMouse1HintStringID();
    void ResetMouse2HintStringID();

    // The text id of the held item's name; empty for an empty hand.
    void SetHotbarItemNameText(const std::string& itemNameID);
    // Counts only when the component is on the held object.
    void UpdateHotbarItemCounter(int counter, const Component& component);

    Ref<SceneObject> GetToolHUD(ToolTypeEnum toolType) const;
    void DeactivateAllToolHUDs();
    void ActivateToolHUD(ToolTypeEnum toolType);
    void ActivateToolHUD(int hotbarSlot);

    // What the player tracks. Two special ids stand for the rank challenge and the daily challenge.
    void SetMarkedQuestHUD(const std::string& questID);
    void ClearMarkedQuestHUD();
    void SetMarkedTutorialHud(const std::string& questID);
    void ClearMarkedTutorialHud();
    void SetMarkedChallengeHud();
    void ClearMarkedChallengeHud();
    void SetMarkedDailyChallengeHud();
    void ClearMarkedDailyChallengeHud();

    // The marks for unread tutorials and for standing warnings.
    void RefreshBadges();
    void CloseMotorHudPanel();
    // Moves and sizes the on-screen controls as the layout editor says.
    void OnControlSetupMenuChangesCallback(const std::vector<ControlButtonSaveData>& layout);

    Event<> OnPaused;
    Event<> OnUnpaused;  // on every full close, also of a screen that did not pause

    Ref<AnimationOpenClose> hudPanel;
    Ref<SceneObject> mobileControls;
    Ref<SceneObject> topRightButtons;
    Ref<SceneObject> hotbarPanel;
    Ref<Image> crosshair;
    Ref<LanguageText> hotbarItemNameText;
    Ref<LanguageText> itemNameText;  // of the object looked at
    Ref<AnimationOpenClose> itemNameAnim;
    Ref<Slider> pickupHoldSlider;
    Ref<Rect> UIGameCanvasRect;
    ObjectsToActivateDeactivate objectsDuringBossFight;
    ObjectsToActivateDeactivate objectsDuringCashier;
    ObjectsToActivateDeactivate objectsDuringBasket;

    // Parts of the HUD that other folders build. Ask each for its component:
    // bossHealthHUD->Get<EnemyBossHealthDisplay>().
    Ref<SceneObject> moneyDisplayHUD;
    Ref<SceneObject> hudCurrencyDisplay;
    Ref<SceneObject> bossHealthHUD;
    Ref<SceneObject> playerHitIndicatorHUD;
    Ref<SceneObject> playerHealthHUD;
    Ref<SceneObject> playerBuffUIManager;
    Ref<SceneObject> markedTutorialHUD;
    Ref<SceneObject> markedQuestHUD;
    Ref<SceneObject> markedChallengeHUD;
    Ref<SceneObject> markedDailyChallengeHUD;
    Ref<SceneObject> tutorialNotificationHud;
    Ref<SceneObject> permanentPopupNotifyHud;
    Ref<SceneObject> interactionDisplay;
    Ref<SceneObject> tutorialUIBlocker;
    Ref<SceneObject> tutorialHudInstruction;
    Ref<SceneObject> skipTimelineUi;
    std::vector<Ref<SceneObject>> hotbarButtons;
    std::vector<Ref<ControlButtonEntry>> listControlButtonEntry;
    // For walking and for riding; CloseMotorHudPanel goes back to walking.
    std::vector<Ref<SceneObject>> onFootHUD;
    std::vector<Ref<SceneObject>> onMotorHUD;

private:
    static void DescribeHud(Type<GameUIScreensManager>& type);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnGameInitialized();
    void ResetHud();
    // The usual way to open a screen: not over another one, and with its sound.
    bool IsRefusedByWhatIsOpen(ScreenOver over) const;
    bool OpenOnPc(ScreenOpening& app);
    bool OpenOnPhone(ScreenOpening& app);
    void FindScreens();
    bool IsForbiddenByTutorial(const ScreenOpening* screen) const;
    Routine ActivateUIWorldCam(Ref<SceneObject> cameraRig, CameraRigUITweenDurEnum tweenDur);
    void BlendBackFromCameraRig(bool clearsTriggers);
    void LeaveUiMode(bool clearsTriggers);
    void OpenInventory(InventoryUIScript::Window window);
    void LeaveForMainMenu();

    Ref<IUIScreen> _currOpenScreen;
    Ref<ScreenOpening> currOpening;                // of the current screen, where it has one
    std::vector<Ref<ScreenOpening>> foundScreens;  // in the scenes' trees, looked for again after each load
    std::vector<Ref<ScreenOpening>> registeredScreens;
    int foundOnFrame = -1;  // frame number of the last search, -1 before any
    bool currScreenPauses = false;
    int closedOnFrame = -1;  // frame number of the last close, -1 before any
    Ref<SceneObject> currOpenScreenCameraRig;
    CameraRigUITweenDurEnum currCameraRigTweenEnum = CameraRigUITweenDurEnum::Tween0_25s;

    SourceList hudDisabledSourceList;
    SourceList hotbarDisabledSourceList;
    SourceList pcHintPanelDisabledSourceList;
    SourceList crosshairDisabledSourceList;
    std::vector<ToolHUDContainer> toolHUDPanels;
    Ref<SceneObject> hotbarItemParent;
    Ref<SceneObject> placeUIMobile;
    Ref<SceneObject> throwUIMobile;
    Ref<SceneObject> rotationUIMobile;
    Ref<SceneObject> pickupButtonMobile;
    Ref<SceneObject> interactUIMobile;
    std::vector<Ref<Image>> interactBtnIcon;
    Ref<SceneObject> mainInteractablePickableBtn;
    Ref<Image> mainInteractablePickableBtnIcon;
    Sprite mainInteractablePickableDefaultSprite;
    Ref<SceneObject> secondaryInteractablePickableBtn;
    Ref<Image> secondaryInteractablePickableBtnIcon;
    Sprite secondaryInteractablePickableDefaultSprite;
    Ref<SceneObject> pcHintPanel;
    Ref<SceneObject> pcHintMouse1Panel;
    Ref<LanguageText> pcHintMouse1Text;
    std::string defaultMouse1HintStringID;
    Ref<SceneObject> pcHintMouse2;
    Ref<LanguageText> pcHintMouse2Text;
    std::string defaultMouse2HintStringID;
};

}  // namespace pundo
