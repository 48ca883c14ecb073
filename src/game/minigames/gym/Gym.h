#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Layers.h"
#include "game/framework/Singleton.h"
#include "game/minigames/playroom/BaseMiniGame.h"
#include "game/minigames/playroom/OnTriggerInteractMiniGame.h"

namespace pundo {

class Animator;
class Button;
class PlayerHandSkin;
class QuestDialogScript;
class Rect;
class Text;
enum class SkillStatBuffTypeEnum;

// What the player taps while lifting: each tap speeds the lift up and counts.
class GymTapObject : public Component {
public:
    static constexpr float LIMIT_SPEED_ANIMATION = 3;  // times the lift's plain animation speed

    static void Describe(Type<GymTapObject>& type);

    void Set(float value);
    void Tap();
    bool isActive() const { return active; }
    void SetIsActive(bool on) { active = on; }
    void SetTargetActive(bool shown);
    Ref<SceneObject> Target() const { return target; }
    void SetTarget(Ref<SceneObject> model) { target = model; }
    // The lift slows while no tap comes, never below its plain speed.
    void SlowDown(float by);
    float Speed() const { return counterAddSpeed; }

    Event<> OnClicked;

private:
    Ref<SceneObject> target;
    Ref<Animator> animator;
    bool active = false;
    float defaultScore = 0;     // points a tap
    float dividedSpeed = 70;    // points of taps that add 1 to the speed factor
    float counterAddSpeed = 1;  // times the plain animation speed
};

// The panel that shows the gain in health.
class GymUIVisualHP : public Component {
public:
    static void Describe(Type<GymUIVisualHP>& type);

    void Init();
    void Show(float maxHealth);
    void Action(Callback<> onDone);
    const std::string& GainText() const;

private:
    Vec2 target{0};  // the bar's final anchored x and width
    Ref<Rect> sliderVisual;
    Ref<Text> hpText;
    Ref<Text> healthIncreaseText;
    float initHp = 0;  // health points
    Vec2 tempAnchorPosVisual{0};
    Vec2 tempSizeDeltaVisual{0};
};

// A gym station: the camera and the model a game at it shows.
class GymStation {
public:
    virtual ~GymStation() = default;
    virtual Ref<SceneObject> CameraRig() const = 0;
    virtual Ref<SceneObject> GymObject() const = 0;
    virtual bool IsUsingFade() const = 0;
};

// The tapping game that raises the player's maximum health.
class GymMiniGame : public BaseMiniGame {
public:
    static void Describe(Type<GymMiniGame>& type);

    void Init() override;
    void Call() override;
    void ResetState(bool isPlayerOnMiniGame) override;
    void CheckScore() override;
    void SetValueScore(float value) override;
    void SetMaxScore(int value) override;
    void StartGame() override;
    void EndGame() override;
    void ExitMiniGame() override;
    void BackToGame() override;

    void SetGym(const GymStation& station);
    void OnTapped();
    float Score() const;
    bool Finished() const { return onFinish; }
    Ref<GymTapObject> TapObject() const { return gymTapObject; }

private:
    void OnFrame() override;
    void Begin();

    Ref<SceneObject> gymRoomCamera;
    Ref<GymTapObject> gymTapObject;
    Ref<GymUIVisualHP> uiVisualHP;
    Ref<SceneObject> uiVisualTimer;
    Ref<SceneObject> infoObj;
    Ref<Button> closeButton;
    std::string sfxIdToPlayOnInteract;
    float valueScore = 1;            // points a tap
    float timerToDecreaseScore = 1;  // seconds after the last tap before the meter drains
    float counterTimer = 0;          // seconds since the last tap
    bool onFinish = false;
    bool isUsingFade = false;
    Ref<PlayerHandSkin> handSkin;
};

// The trainer's dumbbell: paid for once a day, it runs the gym game and gives its gain.
class InteractedGymNPC : public SceneInstance<InteractedGymNPC>, public GymStation {
public:
    static void Describe(Type<InteractedGymNPC>& type);

    void Execute();
    void AddHP();
    int GetHealthIncreaseValue() const;
    void SetValueScore(float value);
    void SetTime(float seconds);
    void SetSpeed(float value);
    int Payment() const { return payment; }
    const std::string& ID() const { return id; }
    Ref<SceneObject> CameraRig() const override { return cameraRig; }
    Ref<SceneObject> GymObject() const override { return gymObject; }
    bool IsUsingFade() const override { return isUsingFade; }

    Event<> OnPerfect;
    Event<> OnSuccess;
    Event<> OnFailed;
    Event<> OnCancelled;

private:
    void OnFirstFrame() override;
    void RecalculateBuff();
    void OnBuffChanged(SkillStatBuffTypeEnum type);

    MiniGameType miniGameType = MiniGameType::Gym;
    int payment = 0;         // Lp
    float defaultScore = 5;  // points a tap
    std::string id;
    bool overrideThisValue = false;
    int maxScore = 0;  // points of the meter
    float timer = 0;   // seconds
    bool isUsingFade = false;
    Ref<SceneObject> cameraRig;
    Ref<SceneObject> gymObject;
    int defaultHealthIncrease = 2;  // health points
    float addHpSkillBuff = 0;       // health points added by the skill tree
};

// Gym equipment at home, which works only where it stands in a sleeping area, once a day.
class OnTriggerInteractGymMiniGame : public OnTriggerInteractMiniGame, public GymStation {
public:
    static void Describe(Type<OnTriggerInteractGymMiniGame>& type);

    void Execute() override;
    bool CheckRaycastAreaTidur() const;
    void AddHP(int amount);
    void SetValueScore(float value);
    void SetTime(float seconds);
    void SetSpeed(float value);
    Ref<SceneObject> CameraRig() const override { return cameraRig; }
    Ref<SceneObject> GymObject() const override { return gymObject; }
    bool IsUsingFade() const override { return isUsingFade; }

private:
    LayerMask raycastLayerMask;
    float defaultScore = 5;  // points a tap
    std::string id;
    bool isUsingFade = false;
    bool overrideThisValue = false;
    int maxScore = 0;  // points of the meter
    float timer = 0;   // seconds
    Ref<SceneObject> cameraRig;
    Ref<SceneObject> gymObject;
};

// The trainer, who talks the player into a paid lift.
class NPCGym : public Component {
public:
    static void Describe(Type<NPCGym>& type);

    void Interact();
    void CheckAndStartDialogue();
    void GivePayment(bool pay);
    void TeleportToDumbell();
    void ExecuteMiniGame();
    void SetInteractionTrigger(bool shown);
    void ResetState(bool isPlayerOnMiniGame);

private:
    Ref<QuestDialogScript> dialogScript;
    Ref<InteractedGymNPC> dumbellGym;
    Ref<SceneObject> playerPos;
    Ref<SceneObject> interactionTrigger;
};

// Keeps itself where the player's camera root is, whenever it is switched on.
class GymPickableCameraPosition : public Component {
public:
    static void Describe(Type<GymPickableCameraPosition>& type);

private:
    void OnEnable() override;
};

}  // namespace pundo
