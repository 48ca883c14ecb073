#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/framework/Singleton.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/utility/SourceList.h"

namespace pundo {

class AnimationOpenClose;
class ControlButtonEntry;
class Image;
class LanguageText;
class Slider;
struct ControlButtonSaveData;

// The game scene's HUD, beside its screens: which of its parts show, the hotbar and the held item's name, the thing
// looked at, the on-screen buttons, the key hints and the marks. A part that the scene lacks is passed over. The parts
// that a feature owns are that feature's components on the same object, as the tools' panels (ToolPanels) and the
// quests' (QuestsHud).
class GameHud : public SingletonSceneSpecific<GameHud> {
public:
    static void Describe(Type<GameHud>& type);

    // Each of these four parts shows only while no source hides it.
    void SetHUD(bool hudEnabled, std::string_view sourceID);
    void SetHotbar(bool hotbarEnabled, std::string_view sourceID);
    void SetCrosshair(bool crosshairEnabled, std::string_view sourceID);
    void SetPcHintPanel(bool hintsEnabled, std::string_view sourceID);
    bool IsHudDisabled() const { return hudDisabledSourceList.IsHeld(); }
    bool IsHotbarEnabled() const { return !hotbarDisabledSourceList.IsHeld(); }
    bool IsCrosshairEnabled() const { return !crosshairDisabledSourceList.IsHeld(); }
    bool IsPcHintEnabled() const { return !pcHintPanelDisabledSourceList.IsHeld(); }

    // The action buttons and the mouse hints. An empty icon on a pickable's button stands for its default one.
    void SetPlaceUIMobile(bool active);
    void SetThrowUIMobile(bool active);
    void SetRotationUIMobile(bool active);
    void SetPickupBtnMobile(bool active);
    void SetInteractBtnMobile(bool active);
    void SetInteractBtnIcon(const Sprite& icon);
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

    // The marks for unread tutorials, and those that other folders keep, as the standing warnings' mark.
    void RefreshBadges();
    // For a static initialiser beside a mark that another folder keeps on the HUD.
    static bool AddBadge(void (*refresh)());
    void CloseMotorHudPanel();
    // Moves and sizes the on-screen controls as the layout editor says.
    void OnControlSetupMenuChangesCallback(const std::vector<ControlButtonSaveData>& layout);

    Ref<AnimationOpenClose> hudPanel;
    Ref<SceneObject> mobileControls;
    Ref<SceneObject> topRightButtons;
    Ref<SceneObject> hotbarPanel;
    Ref<Image> crosshair;
    Ref<LanguageText> hotbarItemNameText;
    Ref<LanguageText> itemNameText;  // of the object looked at
    Ref<AnimationOpenClose> itemNameAnim;
    Ref<Slider> pickupHoldSlider;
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
    Ref<SceneObject> tutorialNotificationHud;
    Ref<SceneObject> permanentPopupNotifyHud;
    Ref<SceneObject> interactionDisplay;
    std::vector<Ref<SceneObject>> hotbarButtons;
    std::vector<Ref<ControlButtonEntry>> listControlButtonEntry;
    // For walking and for riding; CloseMotorHudPanel goes back to walking.
    std::vector<Ref<SceneObject>> onFootHUD;
    std::vector<Ref<SceneObject>> onMotorHUD;

private:
    void OnFirstFrame() override;
    void ResetHud();

    SourceList hudDisabledSourceList;
    SourceList hotbarDisabledSourceList;
    SourceList pcHintPanelDisabledSourceList;
    SourceList crosshairDisabledSourceList;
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
