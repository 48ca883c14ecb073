/*
 * Switches the parts of the HUD on and off for the rest of the game. The whole HUD, the hotbar,
 * the crosshair and the key hints each have a list of the sources that hide them, while the other
 * switches simply follow the last call. The setters for the pickable buttons and the hint texts
 * also drive the matching mouse hint. Marks that live elsewhere register in a list shared by the
 * whole program, and are refreshed once the game manager is ready.
 */
#include "game/ui/hud/GameHud.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/save/controls/ControlButtonEntry.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/PopupTextManager.h"
#include "game/ui/tips/TutorialPopupNotificationHUD.h"

namespace pundo {
namespace {

// Takes scene objects and components alike, as both have SetActive. The null check here spares the
// setters one of their own.
template <class Part>
void Show(const Ref<Part>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// A static inside a function is built at its first use, so static initialisers in other source
// files can add to it in whatever order they run. It outlives any one HUD, and nothing is taken
// out of it.
std::vector<void (*)()>& Badges() {
    static std::vector<void (*)()> badges;
    return badges;
}

}  // namespace

void GameHud::Describe(Type<GameHud>& type) {
    using Self = GameHud;
    type.Field("hudPanel", &Self::hudPanel);
    type.Field("mobileControls", &Self::mobileControls);
    type.Field("topRightButtons", &Self::topRightButtons);
    type.Field("onFootHUD", &Self::onFootHUD);
    type.Field("onMotorHUD", &Self::onMotorHUD);
    type.Field("moneyDisplayHUD", &Self::moneyDisplayHUD);
    type.Field("hudCurrencyDisplay", &Self::hudCurrencyDisplay);
    type.Field("hotbarItemNameText", &Self::hotbarItemNameText);
    type.Field("hotbarItemParent", &Self::hotbarItemParent);
    type.Field("objectsDuringBossFight", &Self::objectsDuringBossFight);
    type.Field("objectsDuringCashier", &Self::objectsDuringCashier);
    type.Field("objectsDuringBasket", &Self::objectsDuringBasket);
    type.Field("bossHealthHUD", &Self::bossHealthHUD);
    type.Field("playerHitIndicatorHUD", &Self::playerHitIndicatorHUD);
    type.Field("playerHealthHUD", &Self::playerHealthHUD);
    type.Field("playerBuffUIManager", &Self::playerBuffUIManager);
    type.Field("tutorialNotificationHud", &Self::tutorialNotificationHud);
    type.Field("permanentPopupNotifyHud", &Self::permanentPopupNotifyHud);
    type.Field("listControlButtonEntry", &Self::listControlButtonEntry);
    type.Field("crosshair", &Self::crosshair);
    type.Field("itemNameText", &Self::itemNameText);
    type.Field("itemNameAnim", &Self::itemNameAnim);
    type.Field("pickupHoldSlider", &Self::pickupHoldSlider);
    type.Field("interactionDisplay", &Self::interactionDisplay);
    type.Field("hotbarPanel", &Self::hotbarPanel);
    type.Field("hotbarButtons", &Self::hotbarButtons);
    type.Field("placeUIMobile", &Self::placeUIMobile);
    type.Field("throwUIMobile", &Self::throwUIMobile);
    type.Field("rotationUIMobile", &Self::rotationUIMobile);
    type.Field("pickupButtonMobile", &Self::pickupButtonMobile);
    type.Field("interactUIMobile", &Self::interactUIMobile);
    type.Field("interactBtnIcon", &Self::interactBtnIcon);
    type.Field("mainInteractablePickableBtn", &Self::mainInteractablePickableBtn);
    type.Field("mainInteractablePickableBtnIcon", &Self::mainInteractablePickableBtnIcon);
    type.Field("mainInteractablePickableDefaultSprite", &Self::mainInteractablePickableDefaultSprite);
    type.Field("secondaryInteractablePickableBtn", &Self::secondaryInteractablePickableBtn);
    type.Field("secondaryInteractablePickableBtnIcon", &Self::secondaryInteractablePickableBtnIcon);
    type.Field("secondaryInteractablePickableDefaultSprite", &Self::secondaryInteractablePickableDefaultSprite);
    type.Field("pcHintPanel", &Self::pcHintPanel);
    type.Field("pcHintMouse1Panel", &Self::pcHintMouse1Panel);
    type.Field("pcHintMouse1Text", &Self::pcHintMouse1Text);
    type.Field("pcHintMouse2", &Self::pcHintMouse2);
    type.Field("pcHintMouse2Text", &Self::pcHintMouse2Text);
    type.Field("defaultMouse1HintStringID", &Self::defaultMouse1HintStringID).Names("text");
    type.Field("defaultMouse2HintStringID", &Self::defaultMouse2HintStringID).Names("text");
    type.Operation("OnControlSetupMenuChangesCallback", &Self::OnControlSetupMenuChangesCallback);
    type.Operation("CloseMotorHudPanel", &Self::CloseMotorHudPanel);
}

void GameHud::OnFirstFrame() {
    // The marks wait for the game manager, whereas the reset below does not.
    GameManager::WaitUntilInitialize({this, &GameHud::RefreshBadges});
    ResetHud();
}

void GameHud::RefreshBadges() {
    if (tutorialNotificationHud) tutorialNotificationHud->Get<TutorialPopupNotificationHUD>()->RefreshNotif();
    // These are plain functions that are handed nothing, so each has to find its own mark. They
    // run in the order in which they were added.
    for (const auto refresh : Badges()) refresh();
}

// The result carries no news: it gives a static variable something to be initialised with, which
// is what makes the call run at start-up.
bool GameHud::AddBadge(void (*refresh)()) {
    Badges().push_back(refresh);
    return true;
}

void GameHud::ResetHud() {
    // Switching the on-screen controls off and on makes them let go of whatever they held.
    Show(mobileControls, false);
    Show(mobileControls, true);
    Show(interactionDisplay, false);
}

// Acts only when the HUD as a whole changes between shown and hidden. If two sources hide it, the
// first plays the closing animation and the second does nothing; it opens again when the last of
// them lets go.
void GameHud::SetHUD(bool hudEnabled, std::string_view sourceID) {
    // Has to be read before the list changes, as it is what the new state is compared with.
    const bool wasHidden = IsHudDisabled();
    // The list holds those who hide the HUD, hence the negation.
    hudDisabledSourceList.Set(!hudEnabled, sourceID);
    const bool hidden = IsHudDisabled();
    // Without this return a repeated call would flip StopNotify below a second time and undo the
    // first.
    if (hidden == wasHidden) return;

    if (hudPanel) hidden ? hudPanel->ButtonAnimationClose() : hudPanel->ButtonAnimationOpen();
    if (const auto notices = PopupTextManager::Existing()) {
        notices->HideAllActivePopup(hidden);
        // Inverted rather than set: the player's own key for hiding the HUD flips the same flag.
        notices->StopNotify = !notices->StopNotify;
    }
}

void GameHud::SetHotbar(bool hotbarEnabled, std::string_view sourceID) {
    hotbarDisabledSourceList.Set(!hotbarEnabled, sourceID);
    // Shown by the list and not by the argument: a source that enables the hotbar does not bring
    // it back while another still hides it. The crosshair and the hint panel work the same way.
    Show(hotbarPanel, IsHotbarEnabled());
}

void GameHud::SetCrosshair(bool crosshairEnabled, std::string_view sourceID) {
    crosshairDisabledSourceList.Set(!crosshairEnabled, sourceID);
    Show(crosshair, IsCrosshairEnabled());
}

void GameHud::SetPcHintPanel(bool hintsEnabled, std::string_view sourceID) {
    pcHintPanelDisabledSourceList.Set(!hintsEnabled, sourceID);
    Show(pcHintPanel, IsPcHintEnabled());
}

// This switch and the similar ones below keep no list of sources, so the last caller decides.
void GameHud::SetPlaceUIMobile(bool active) {
    Show(placeUIMobile, active);
}

void GameHud::SetThrowUIMobile(bool active) {
    Show(throwUIMobile, active);
}

void GameHud::SetRotationUIMobile(bool active) {
    Show(rotationUIMobile, active);
}

void GameHud::SetPickupBtnMobile(bool active) {
    Show(pickupButtonMobile, active);
}

void GameHud::SetInteractBtnMobile(bool active) {
    Show(interactUIMobile, active);
}

// One icon goes to all the images of the button. An empty one is passed on as it is, with no
// default to take its place.
void GameHud::SetInteractBtnIcon(const Sprite& icon) {
    for (const auto& image : interactBtnIcon) {
        if (image) image->SetSprite(icon);
    }
}

void GameHud::SetMainInteractablePickableBtn(bool active, const Sprite& icon) {
    Show(mainInteractablePickableBtn, active);
    // Switching the button off leaves its last icon in place; the next switching on sets it
    // afresh.
    if (active && mainInteractablePickableBtnIcon) {
        mainInteractablePickableBtnIcon->SetSprite(icon ? icon : mainInteractablePickableDefaultSprite);
    }
    // The mouse hint follows the button, even in a scene that has no such button.
    SetMouse1PCHint(active);
}

void GameHud::SetSecondaryInteractablePickableBtn(bool active, const Sprite& icon) {
    Show(secondaryInteractablePickableBtn, active);
    if (active && secondaryInteractablePickableBtnIcon) {
        secondaryInteractablePickableBtnIcon->SetSprite(icon ? icon : secondaryInteractablePickableDefaultSprite);
    }
    SetMouse2PCHint(active);
}

void GameHud::SetMouse1PCHint(bool active) {
    Show(pcHintMouse1Panel, active);
}

void GameHud::SetMouse2PCHint(bool active) {
    Show(pcHintMouse2, active);
}

// Shows the hint whatever the id, an empty one included, unlike its counterpart for the second
// button. Without a text to write to, the panel is left as it was.
void GameHud::SetMouse1HintStringID(const std::string& stringID) {
    if (!pcHintMouse1Text) return;
    SetMouse1PCHint(true);
    pcHintMouse1Text->SetRawText("");
    pcHintMouse1Text->SetStringID(stringID);
}

void GameHud::SetMouse2HintStringID(const std::string& stringID) {
    if (!pcHintMouse2Text) return;
    SetMouse2PCHint(!stringID.empty());
    pcHintMouse2Text->SetStringID(stringID);
}

// Goes through the setter, so it also shows the hint if it was hidden.
void GameHud::ResetMouse1HintStringID() {
    SetMouse1HintStringID(defaultMouse1HintStringID);
}

// Also goes through the setter: a default id brings the hint back, and an empty default hides it.
void GameHud::ResetMouse2HintStringID() {
    SetMouse2HintStringID(defaultMouse2HintStringID);
}

void GameHud::SetHotbarItemNameText(const std::string& itemNameID) {
    // Comes before the check for the text, so that an empty hand hides the parent even where the
    // scene has no name text.
    Show(hotbarItemParent, !itemNameID.empty());
    if (!hotbarItemNameText) return;
    hotbarItemNameText->SetRawText("");
    hotbarItemNameText->SetStringIDText(itemNameID);
}

// Pairs saved entries with controls by ControlID, not by position. A saved entry without a control
// is ignored, and a control without an entry keeps its place and size. If an id is saved twice,
// the later entry is loaded last. The list of controls must hold no empty references.
void GameHud::OnControlSetupMenuChangesCallback(const std::vector<ControlButtonSaveData>& layout) {
    for (const ControlButtonSaveData& saved : layout) {
        for (const auto& control : listControlButtonEntry) {
            if (control->ControlID == saved.ControlID) control->LoadButtonData(saved);
        }
    }
}

// Sets both groups outright, so calling it while already on foot does no harm.
void GameHud::CloseMotorHudPanel() {
    SetAllActive(onFootHUD, true);
    SetAllActive(onMotorHUD, false);
}

}  // namespace pundo
