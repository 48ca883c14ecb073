/*
 * Sets the player up and combines what many systems ask of it into one state. The cursor, look,
 * movement and action switches record a request under its source and then apply the combined
 * result, so one system letting go does not undo another's hold. Set-up goes in stages:
 * InitializeAwake finds components, OnFirstFrame applies the cursor and look, and Initialize runs
 * once the game manager is ready. The constants at the end hand lambdas to the save, the kits and
 * the screens during static initialization; these look the player up afresh on each call, because
 * there may be none.
 */
#include "game/player/PlayerScript.h"

#include "engine/animation/Animator.h"
#include "engine/animation/CameraDirector.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/customisation/skins/PlayerSkinManager.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/devices/phone/calls/PlayerHandCallingScript.h"
#include "game/framework/GameManager.h"
#include "game/framework/ThePlayer.h"
#include "game/framework/input/InputManager.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/player/PlayerModelController.h"
#include "game/player/buffs/PlayerBuffManager.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/view/SmoothLook.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/hands/PlayerPunchScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/progression/skills/SkillManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/ScreenOpening.h"

namespace pundo {

// The hub's set-up, its switches, and the player's looks. Input, cameras and movement have a file each.

void PlayerScript::Describe(Type<PlayerScript>& type) {
    using Self = PlayerScript;
    // Not marked Required, as InitializeAwake looks for this one and playerInteractScript on the
    // player's own object when they are unset.
    type.Field("pickupScript", &Self::pickupScript);
    type.Field("playerInteractScript", &Self::playerInteractScript);
    type.Field("playerPunchScript", &Self::playerPunchScript).Required();
    type.Field("playerBuffManager", &Self::playerBuffManager).Required();
    type.Field("playerHealth", &Self::playerHealth).Required();
    type.Field("playerMovementScript", &Self::playerMovementScript).Required();
    type.Field("playerModelController", &Self::playerModelController);
    type.Field("playerAnimController", &Self::playerAnimController);
    type.Field("_playerSkinApplier", &Self::_playerSkinApplier);
    type.Field("mainPlayerHand", &Self::mainPlayerHand).Required();
    type.Field("mainPlayerHandAnimator", &Self::mainPlayerHandAnimator).Required();
    type.Field("smartphoneSystem", &PlayerScript::smartphoneSystem);
    type.Field("playerHandCallScript", &PlayerScript::playerHandCallScript);
    type.Field("fishingRod", &PlayerScript::fishingRod);
    type.Field("navMeshObsctacle", &Self::navMeshObsctacle).Required();
    type.Field("teleporterParticle", &Self::teleporterParticle).Required();
    type.Field("toggleF1Objects", &Self::toggleF1Objects);
    type.Field("teleporterDisabled", &Self::teleporterDisabled);
    type.Field("crouchIcon", &Self::crouchIcon);
    type.Field("sprintIcon", &Self::sprintIcon);
    type.Field("crouchSprintIconActiveColor", &Self::crouchSprintIconActiveColor);
    type.Field("OnF1Toggle", &Self::OnF1Toggle);
    type.Field("OnCursorEnabledChanged", &Self::OnCursorEnabledChanged);
    type.Operation("SetPlayerHandVisible", &Self::SetPlayerHandVisible);
    type.Operation("SetOverrideDisableNavObstacle", &Self::SetOverrideDisableNavObstacle);
    type.Operation("SetTeleporterDisabled", [](Self& player, bool disabled) { player.teleporterDisabled = disabled; });
    // A member pointer would lose the default sourceID, so a lambda makes the call. Holds taken
    // through this operation therefore belong to SourceList::kDefault.
    type.Operation("SetControls", [](Self& player, bool enabled) { player.SetControls(enabled); });
    DescribeCameras(type);
}

void PlayerScript::InitializeAwake() {
    // References that are already set win; the lookups only fill the gaps.
    if (!playerCamera) playerCamera = Get<Camera>();
    if (!pickupScript) pickupScript = Get<PickupPlaceScript>();
    if (!playerInteractScript) playerInteractScript = Get<PlayerInteractScript>();
    _inputManager = InputManager::Instance();
    dialogueCameraRigBrain = dialogueCamera->Get<CameraDirector>();
    // Remembers the rig's starting blend, since setCameraRigBlendBack lets a screen ask for a
    // different one later.
    dialogueCamRigBrainDefaultBlendTime = dialogueCameraRigBrain->defaultBlend;
    navMeshObsctacle->SetEnabled(false);
}

void PlayerScript::OnFirstFrame() {
    // The input layer and the cursor are as the last scene left them.
    ApplyLook(!lookDisabledSourceList.IsHeld());
    ApplyCursor();
    _inputManager->SwitchActionMapBuildMode(false);
    // Keeps the mask that the world camera starts with. The list must hold at least one camera,
    // because at() throws on an empty one.
    normalCameraLayerMask = mainCameras.at(0)->cullingMask;
    // Speeds and skills have to wait for the game to load, so walkSpeed and sprintSpeed are still
    // 0 until Initialize has run.
    GameManager::WaitUntilInitialize({this, &PlayerScript::Initialize});
}

void PlayerScript::Initialize() {
    // The base speeds must be taken before the skill buff is worked out, because they stand for
    // the speeds without any modifier.
    CaptureBaseSpeeds();
    RecalculateSkillBuff();
    // Both managers are optional here: without one, its subscription is skipped and the rest of
    // the set-up goes on.
    if (const auto skills = SkillManager::Existing()) {
        skills->OnTotalStatBuffChanged.Add(this, &PlayerScript::RecalculateSkillBuff);
    }
    if (const auto business = BusinessManager::Existing()) {
        // The handler is registered with pickupScript as its owner, not with this object, so
        // removing this object's handlers would not remove it.
        business->OnBusinessOpenStatusChanged.Add(pickupScript, &PickupPlaceScript::LaundryOpenCloseListener);
    }
    WardrobeSkinChanged();
}

void PlayerScript::OnDestroy() {
    // Only the current instance unlocks the cursor. One that has already been replaced must not
    // change the lock that its successor has set.
    if (Existing() == this) World<Input>().SetCursorLocked(false);
    SingletonSceneSpecific::OnDestroy();
}

void PlayerScript::SetCursor(bool isCursorVisible, std::string_view sourceID) {
    // This list holds requests to show the cursor, so the flag goes in as it is and the cursor
    // stays visible while at least one source wants it.
    cursorEnabledSourceList.Set(isCursorVisible, sourceID);
    ApplyCursor();
}

void PlayerScript::DisableGamepadCursor(bool isDisabled, std::string_view sourceID) {
    gamepadCursorDisabledSourceList.Set(isDisabled, sourceID);
    ApplyCursor();
}

// Brings the lock, the gamepad pointer and the action map in line with the lists. The event comes
// last, so listeners find the new state in place. It is raised on each call, even if nothing
// changed, so listeners must put up with repeats.
void PlayerScript::ApplyCursor() {
    World<Input>().SetCursorLocked(!IsCursorEnabled());
    World<Input>().SetGamepadPointerAllowed(!IsGamepadCursorDisabled());
    _inputManager->SwitchActionMap(IsCursorEnabled() ? InputManager::ActionMapEnum::UI
                                                     : InputManager::ActionMapEnum::Main);
    OnCursorEnabledChanged.Raise();
}

void PlayerScript::SetLook(bool isLookEnabled, std::string_view sourceID) {
    // The list records who is disabling look, hence the inverted flag. If A and B both disable it
    // and A enables it again, B still holds it and look stays off.
    lookDisabledSourceList.Set(!isLookEnabled, sourceID);
    ApplyLook(!lookDisabledSourceList.IsHeld());
}

void PlayerScript::ApplyLook(bool isLookEnabled) {
    _inputManager->disableMouseLook = !isLookEnabled;
}

void PlayerScript::SetPlayerCanMove(bool canMove, std::string_view sourceID) {
    movementDisabledSourceList.Set(!canMove, sourceID);
    ApplyPlayerCanMove(!movementDisabledSourceList.IsHeld());
}

// CanHandsAct reads the applied flag and not the list. A direct ApplyPlayerActions therefore
// overrides the sources until the next SetPlayerActions works the flag out from the list again.
void PlayerScript::SetPlayerActions(bool playerActionsEnabled, std::string_view sourceID) {
    playerActionsDisabledSourceList.Set(!playerActionsEnabled, sourceID);
    ApplyPlayerActions(!playerActionsDisabledSourceList.IsHeld());
}

// Puts the same source into three separate lists. Undo it with the same sourceID; a lone
// SetLook(true) under that ID would free look early and leave movement and actions held.
void PlayerScript::SetControls(bool enabled, std::string_view sourceID) {
    SetPlayerCanMove(enabled, sourceID);
    SetLook(enabled, sourceID);
    SetPlayerActions(enabled, sourceID);
}

// Actions are left alone, unlike in SetControls. The cursor list takes on directly, while look and
// movement take its opposite, so turning the mode off withdraws this source from all three.
void PlayerScript::SetPointerMode(bool on, std::string_view sourceID) {
    SetCursor(on, sourceID);
    SetLook(!on, sourceID);
    SetPlayerCanMove(!on, sourceID);
}

void PlayerScript::SetOverrideDisableNavObstacle(bool disabled) {
    overrideDisableNavObstacle = disabled;
    // Passing false switches the obstacle on at once, even if it was off before, as
    // InitializeAwake leaves it.
    navMeshObsctacle->SetEnabled(!disabled);
}

bool PlayerScript::IsPhoneOpen() const {
    // A player without a phone system counts as having the phone closed.
    return smartphoneSystem && smartphoneSystem->IsSmartphoneOpen();
}

bool PlayerScript::IsAtCashier() const {
    return CashierManager::IsPlayerAtCashier();
}

bool PlayerScript::CanHandsAct() const {
    // One failed condition is enough to stop the hands. pickupScript and playerPunchScript must be
    // set before this is called, whereas the phone may be missing.
    return pickupScript->CanPickupThrowSwitch() && !playerActionsDisabled && !playerPunchScript->isPunching &&
           !pickupScript->isHeldInteractInteracting() && !pickupScript->isHeldInteractSecondaryInteracting() &&
           !IsPhoneOpen();
}

void PlayerScript::SetPlayerHandVisible(bool isHandModelVisible) {
    mainPlayerHand->SetActive(isHandModelVisible);
    // The held item hangs under a separate parent, which has to be switched along with the hand or
    // the item would stay visible without it.
    pickupScript->objectParent->SetActive(isHandModelVisible);
}

void PlayerScript::StartHandInteractPickableAnim(std::string_view animTriggerName, std::string_view speedModifierName,
                                                 float speedModifier) {
    mainPlayerHandAnimator->SetTrigger(animTriggerName);
    // With no modifier name, speedModifier is ignored and the animator's speed parameters keep the
    // values that earlier calls gave them.
    if (!speedModifierName.empty()) mainPlayerHandAnimator->SetFloat(speedModifierName, speedModifier);
}

void PlayerScript::SetHandAnimHoldingItemIdleType(float type) {
    mainPlayerHandAnimator->SetFloat("idleType", type);
}

void PlayerScript::PlayTeleporterParticle() {
    teleporterParticle->Play();
}

void PlayerScript::WardrobeSkinChanged() {
    // The wardrobe may not be ready yet, so dressing is put off until it is. The equipped colour
    // and skins are read inside the lambda, which means that the player gets what is equipped at
    // that moment, not what was equipped when the call was made.
    const auto dress = [this] {
        const auto wardrobe = PlayerSkinManager::Instance();
        WardrobeSkinChanged(SkinModelTypeEnum::Player, wardrobe->EquippedSkinColorID(), wardrobe->GetEquippedSkinIds());
    };
    PlayerSkinManager::WaitUntilInitialize({this, dress});
}

void PlayerScript::WardrobeSkinChanged(SkinModelTypeEnum skinModelType, const std::string& equippedSkinColorID,
                                       const std::vector<std::string>& listEquippedSkinID) {
    // The applier is optional; without one the body keeps its present looks.
    if (!_playerSkinApplier) return;
    _playerSkinApplier->InstantiateEquippedSkin(skinModelType, equippedSkinColorID, listEquippedSkinID);
    // Has to follow the instantiation, so that the newly made skin is there to receive the
    // parent's layer.
    _playerSkinApplier->MatchParentLayer();
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "player",
    .load =
        [](OfflineDataManager& save) {
            if (const auto player = PlayerScript::Existing()) {
                player->pickupScript->LoadObjectsInHand();
                // The saved maximum is already in place when LoadHealth runs.
                player->playerHealth->LoadMaxHealth(save.currMaxHealth);
                player->playerHealth->LoadHealth(save.currHealth);
            }
        },
    .gatherEverySave =
        [](OfflineDataManager& save) {
            // With no player in the scene, the save keeps the health values it already has.
            if (const auto player = PlayerScript::Existing()) {
                save.currHealth = player->playerHealth->SaveHealth();
                save.currMaxHealth = player->playerHealth->SaveMaxHealth();
            }
        },
});

}  // namespace

namespace {

// What the kits ask of the player (framework/ThePlayer.h).
[[maybe_unused]] const bool answers = ThePlayer::Answer({
    .exists = [] { return static_cast<bool>(PlayerScript::Existing()); },
    .body = []() -> Ref<SceneObject> {
        const auto player = PlayerScript::Existing();
        return player ? player->Body() : nullptr;
    },
    .placeAt =
        [](Vec3 position, Vec3 eulerAngles, bool fixStandingHeight) {
            if (const auto player = PlayerScript::Existing())
                player->TeleportPlayer(position, eulerAngles, true, fixStandingHeight);
        },
    .setPointerMode =
        [](bool on) {
            // Uses the default source, so all callers of this answer share a single hold, and one
            // call with false ends it for all of them.
            if (const auto player = PlayerScript::Existing()) player->SetPointerMode(on);
        },
    .isCursorEnabled =
        [] {
            const auto player = PlayerScript::Existing();
            return player && player->IsCursorEnabled();
        },
    .setInDialogue =
        [](bool inDialogue) {
            if (const auto player = PlayerScript::Existing()) player->ChangeDialogueCamCullMask(inDialogue);
        },
    .isAtCashier =
        [] {
            const auto player = PlayerScript::Existing();
            return player && player->IsAtCashier();
        },
    .isBuilding =
        [] {
            const auto player = PlayerScript::Existing();
            return player && player->pickupScript->isBuildMode;
        },
    .setFree =
        [](bool isFree) {
            if (const auto player = PlayerScript::Existing()) {
                // Shares the default source with setPointerMode. Freeing the player here also ends
                // the movement and look holds taken there, but leaves the cursor as it was.
                // Actions are not touched.
                player->SetPlayerCanMove(isFree);
                player->SetLook(isFree);
            }
        },
    .refreshHeldItem =
        [] {
            if (const auto player = PlayerScript::Existing()) player->pickupScript->RefreshHeldItem();
        },
    .cameras =
        [] {
            const auto player = PlayerScript::Existing();
            // Hands out a copy of the list: adding or removing entries does not affect
            // mainCameras, though the entries refer to the same cameras. Without a player the list
            // is empty.
            return player ? player->mainCameras : std::vector<Ref<Camera>>{};
        },
    .setFieldOfView =
        [](float degrees) {
            if (const auto player = PlayerScript::Existing()) player->SetMainCamFov(degrees);
        },
    .setLookSensitivity =
        [](float sensitivity) {
            if (const auto player = PlayerScript::Existing()) {
                player->playerMovementScript->smoothLook->sensitivityMouse = sensitivity;
                // The stick gets five times the mouse value: a setting of 2 gives 2 for the mouse
                // and 10 for the gamepad.
                player->playerMovementScript->smoothLook->sensitivityGamepad = sensitivity * 5;
            }
        },
    .setInvertedLook =
        [](bool inverted) {
            if (const auto player = PlayerScript::Existing())
                player->playerMovementScript->smoothLook->verticalSensitivityMultiplier = inverted ? -1 : 1;
        },
});

// No player counts as a closed phone, so in that case the PhoneClosed judge answers true and the
// PhoneOpen judge false.
bool PhoneIsOpen() {
    const auto player = PlayerScript::Existing();
    return player && player->IsPhoneOpen();
}

// What of the player refuses a screen (ui/ScreenOpening.h).
[[maybe_unused]] const bool judged =
    ScreenOpening::Judge(ScreenRefusal::HandsBusy,
                         [] {
                             const auto player = PlayerScript::Existing();
                             // An open phone also counts as busy hands, so this judge answers true
                             // whenever the PhoneOpen one does.
                             return PhoneIsOpen() || (player && player->pickupScript->isHeldInteractInteracting());
                         }) &&
    ScreenOpening::Judge(ScreenRefusal::PhoneOpen, &PhoneIsOpen) &&
    ScreenOpening::Judge(ScreenRefusal::PhoneClosed, [] { return !PhoneIsOpen(); });

// What the screens ask of the player (ui/GameUIScreensManager.h).
[[maybe_unused]] const bool answersTheScreens = GameUIScreensManager::AnswerPlayer({
    .hasPutTheHudAway =
        [] {
            const auto player = PlayerScript::Existing();
            return player && player->IsF1ObjActive();
        },
    .enterCameraRig =
        [] {
            if (const auto player = PlayerScript::Existing()) {
                player->SetDialogueCam(true);
                player->pickupScript->AnimHandDown();
            }
        },
    .leaveCameraRig =
        [] {
            if (const auto player = PlayerScript::Existing()) {
                // Undoes enterCameraRig: the rig goes off, the blend returns to its default in
                // case setCameraRigBlendBack changed it, and the lowered hand comes up again.
                player->SetDialogueCam(false);
                player->ResetDialogueCamRigDefaultBlendDur();
                player->pickupScript->AnimHandUp();
            }
        },
    .setCameraRigBlendBack =
        [](float seconds) {
            if (const auto player = PlayerScript::Existing()) player->SetDialogueCamRigDefaultBlendDur(seconds);
        },
    .clearTriggers =
        [] {
            if (const auto player = PlayerScript::Existing()) player->playerInteractScript->ClearAllTriggerEvents();
        },
});

}  // namespace

}  // namespace pundo
