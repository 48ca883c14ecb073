#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Layers.h"
#include "game/framework/Singleton.h"
#include "game/framework/utility/SourceList.h"

namespace pundo {

class Animator;
class Camera;
class CameraDirector;
class FishingRod;
class Image;
class InputManager;
class NavObstacle;
class NPCAnimatorControllerScript;
class ParticleEmitter;
class PickupPlaceScript;
class Player;
class PlayerBuffManager;
class PlayerHandCallingScript;
class PlayerHealthSystem;
class PlayerInteractScript;
class PlayerModelController;
class PlayerPunchScript;
class PlayerSkinApplier;
struct RayHit;
class SmartphoneSystem;
enum class SkinModelTypeEnum;

// The one way to the player. It leads to the player's parts, hands each frame's input to them, and keeps the lists
// of those who are holding movement, look, actions, the cursor or the cameras.
class PlayerScript : public SingletonSceneSpecific<PlayerScript> {
public:
    // As a view distance: the one that the settings ask for.
    static constexpr float kSettingsViewDistance = -1;  // the view distance the settings ask for

    static void Describe(Type<PlayerScript>& type);

    // Each switch is back to normal once every source has let go of it.
    void SetCursor(bool isCursorVisible, std::string_view sourceID = SourceList::kDefault);
    void DisableGamepadCursor(bool isDisabled, std::string_view sourceID = SourceList::kDefault);
    void SetLook(bool isLookEnabled, std::string_view sourceID = SourceList::kDefault);
    void SetPlayerCanMove(bool canMove, std::string_view sourceID = SourceList::kDefault);
    void SetPlayerActions(bool playerActionsEnabled, std::string_view sourceID = SourceList::kDefault);
    void SetMainCameras(bool isActive, std::string_view sourceID = SourceList::kDefault);
    // Movement, look and actions together, as for a fade.
    void SetControls(bool enabled, std::string_view sourceID = SourceList::kDefault);
    // Frees the cursor and holds movement and look, as for a window; or undoes that.
    void SetPointerMode(bool on, std::string_view sourceID = SourceList::kDefault);

    // These apply a state at once and leave the sources as they are.
    void ApplyLook(bool isLookEnabled);
    void ApplyPlayerCanMove(bool canMove);
    void ApplyPlayerActions(bool playerActionsEnabled) { playerActionsDisabled = !playerActionsEnabled; }
    void ApplyMainCameras(bool isActive);

    bool IsCursorEnabled() const { return cursorEnabledSourceList.IsHeld(); }
    bool IsCursorHeldBy(std::string_view sourceID) const { return cursorEnabledSourceList.IsHeldBy(sourceID); }
    bool IsGamepadCursorDisabled() const { return gamepadCursorDisabledSourceList.IsHeld(); }
    bool PlayerActionsDisabled() const { return playerActionsDisabled; }
    bool OverrideDisableNavObstacle() const { return overrideDisableNavObstacle; }
    void SetOverrideDisableNavObstacle(bool disabled);
    // False while the player has hidden the HUD.
    bool IsF1ObjActive() const;
    bool isUsingGelangFigthing() const { return false; }
    bool IsPhoneOpen() const;
    bool IsAtCashier() const;
    // No switch, punch or tool is under way, actions are allowed and the phone is put away.
    bool CanHandsAct() const;

    void SetDialogueCam(bool isActive);
    void ResetDialougeCamTransform();
    void SetObjectDuringTimeline(bool isActive);
    void SetDialogueCamRigDefaultBlendDur(float dur);
    void ResetDialogueCamRigDefaultBlendDur();
    void ChangeDialogueCamCullMask(bool inDialogue);
    void ChangePhotoModeCamCullMask(bool playerModelVisible);
    void SetMainCamFov(float value);
    void OverrideCameraViewDistance(float viewDistance);
    // Turns the camera's smoothing back on at the end of the frame.
    void ResetCamSmoothSpeed();

    void SetPlayerHandVisible(bool isHandModelVisible);
    void StartHandInteractPickableAnim(std::string_view animTriggerName, std::string_view speedModifierName = {},
                                       float speedModifier = 1);
    void SetHandAnimHoldingItemIdleType(float type);
    void PlayTeleporterParticle();
    // Dresses the body in what the wardrobe has equipped.
    void WardrobeSkinChanged();
    void WardrobeSkinChanged(SkinModelTypeEnum skinModelType, const std::string& equippedSkinColorID,
                             const std::vector<std::string>& listEquippedSkinID);

    // The object that walks. Its origin is the middle of the capsule.
    Ref<SceneObject> Body() const;
    // The position is the body's, unless fixStandingHeight sets the feet on the ground below it.
    void TeleportPlayer(Vec3 pos, Vec3 rot, bool setRotation = true, bool fixStandingHeight = false);
    void SetPlayerScale(float scale);
    // From the eyes, level along the way the body faces.
    RayHit GetRaycastHitInFrontOfPlayer(float customRaycastDist, bool checkTrigger = true) const;

    // Percentages of different ids add up; an id that is there already is replaced.
    void AddMoveSpeedModifierPercentage(float modifier, const std::string& id, bool recalculate = true);
    void RemoveMoveSpeedModifierPercentage(const std::string& id, bool recalculate = true);
    void RecalculateMoveSpeed();
    void RecalculateSkillBuff();

    Event<bool> OnF1Toggle;  // carries whether the HUD is now shown
    Event<> OnCursorEnabledChanged;

    Ref<Camera> playerCamera;
    Ref<PickupPlaceScript> pickupScript;
    Ref<PlayerInteractScript> playerInteractScript;
    Ref<PlayerPunchScript> playerPunchScript;
    Ref<PlayerBuffManager> playerBuffManager;
    Ref<PlayerHealthSystem> playerHealth;
    Ref<Player> playerMovementScript;
    Ref<PlayerModelController> playerModelController;
    Ref<NPCAnimatorControllerScript> playerAnimController;
    Ref<PlayerSkinApplier> _playerSkinApplier;
    Ref<SceneObject> mainPlayerHand;
    Ref<Animator> mainPlayerHandAnimator;
    Ref<SmartphoneSystem> smartphoneSystem;
    Ref<PlayerHandCallingScript> playerHandCallScript;
    Ref<FishingRod> fishingRod;

    Ref<SceneObject> dialogueCamera;
    Ref<Camera> dialogueCameraComponent;
    Ref<SceneObject> dialogueCamRig;
    Ref<SceneObject> defaultDialoguePlayerTalkingStaticCam;
    std::vector<Ref<Camera>> mainCameras;  // the first shows the world
    Ref<Camera> photoModeCamera;
    Ref<SceneObject> photoModeCameraParent;
    Ref<SceneObject> playerHeadPos;

    bool teleporterDisabled = false;
    float jumpHeightIncrease = 0;  // percent, from skills

private:
    static void DescribeCameras(Type<PlayerScript>& type);

    void InitializeAwake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Initialize();
    void ApplyCursor();

    void FollowHeldControls();
    bool DispatchInput();
    void DispatchHandInput();
    void DispatchPlacerInput();
    bool DispatchInteraction();
    void UseMainAction();
    void ToggleF1();

    void CaptureBaseSpeeds();
    void FollowMovement();
    Routine ResumeSmoothing();

    Ref<InputManager> _inputManager;
    Ref<NavObstacle> navMeshObsctacle;
    Ref<CameraDirector> dialogueCameraRigBrain;
    float dialogueCamRigBrainDefaultBlendTime = 0;  // seconds
    LayerMask dialogueCamNormalLayerMask = LayerMask::All();
    LayerMask dialogueCamDialogueLayerMask = LayerMask::All();
    LayerMask f1CameraLayerMask = LayerMask::All();
    LayerMask normalCameraLayerMask = LayerMask::All();
    std::vector<Ref<SceneObject>> objectsToDeactivateDuringTimeline;
    std::vector<Ref<SceneObject>> toggleF1Objects;
    Ref<ParticleEmitter> teleporterParticle;
    Ref<Image> crouchIcon;
    Ref<Image> sprintIcon;
    Color crouchSprintIconActiveColor;

    float walkSpeed = 0;    // metres a second before any modifier; 0 until the game has loaded
    float sprintSpeed = 0;  // metres a second, as walkSpeed
    OrderedMap<std::string, float> moveSpeedModifierPercentageList;

    SourceList cursorEnabledSourceList;
    SourceList gamepadCursorDisabledSourceList;
    SourceList lookDisabledSourceList;
    SourceList movementDisabledSourceList;
    SourceList playerActionsDisabledSourceList;
    SourceList mainCamDisabledSourceList;
    bool playerActionsDisabled = false;
    bool overrideDisableNavObstacle = false;
};

}  // namespace pundo
