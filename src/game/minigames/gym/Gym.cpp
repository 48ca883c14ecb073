/*
 * Runs the gym's tapping exercise and the stations that start it. A station hands its type, its
 * surroundings and, if it overrides them, its score and time to PlayroomMiniGameManager, then
 * starts the game through it. In the game each tap raises the score and the speed of the model's
 * animation, while a pause lets both sink again. A full counter is a success: the gain in health
 * is shown first, and only then does the state become END, which the next frame answers with the
 * fade back to the player. The day's use of a station is kept by its id in the saved
 * dailyStringList, which both kinds of station and the gym's NPC consult or fill.
 */
#include "game/minigames/gym/Gym.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/framework/utility/EntityEnumFlag.h"
#include "game/minigames/playroom/ScoreCounterMiniGame.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/skins/PlayerHandSkin.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/progression/skills/SkillManager.h"
#include "game/quests/Quests.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

constexpr int kDefaultMaxScore = 100;
constexpr float kRayReach = 10;

// Null when there is no player or the player has no health system. Callers have to test for it.
PlayerHealthSystem* Health() {
    const auto player = PlayerScript::Existing();
    return player && player->playerHealth ? player->playerHealth.Get() : nullptr;
}

bool UsedToday(const std::string& id) {
    const auto& used = OfflineDataManager::Instance()->dailyStringList;
    return std::ranges::find(used, id) != used.end();
}

void MarkUsedToday(const std::string& id) {
    // The test keeps an id from being listed twice, however often a station is marked in one day.
    if (!UsedToday(id)) OfflineDataManager::Instance()->dailyStringList.push_back(id);
}

// What both kinds of station push into the gym before it runs.
void SetUpGym(MiniGameType type, int& maxScore, bool overrideValues, float perTap, float seconds) {
    const auto games = PlayroomMiniGameManager::Instance();
    games->SetType(type);
    // maxScore is a reference to the station's own field, so the default of 100 stays in the
    // station after this call. It is filled in even when the values are not overridden and nothing
    // more is passed on.
    if (maxScore <= 0) maxScore = kDefaultMaxScore;
    if (!overrideValues) return;
    games->SetMaxScore(maxScore);
    games->SetValueScore(perTap);
    games->SetTimer(seconds);
}

}  // namespace

void GymTapObject::Describe(Type<GymTapObject>& type) {
    type.Field("target", &GymTapObject::target);
    type.Field("OnClicked", &GymTapObject::OnClicked);
    type.Operation("Tap", &GymTapObject::Tap);
}

// The animator is looked up here, so the target must be in place before the value is set. The
// speed also goes back to 1, which is the floor that SlowDown keeps.
void GymTapObject::Set(float value) {
    animator = target ? target->Get<Animator>() : nullptr;
    defaultScore = value;
    counterAddSpeed = 1;
    if (animator) animator->SetFloat("animSpeed", 1);
    // The divisor rises with the value, so that large scores do not speed up the animation in full
    // proportion. A tap worth 5 adds 5/50 = 0.1 to the speed, one worth 10 adds 10/55, about 0.18,
    // and one worth 20 adds 20/60, about 0.33. Values above 20, and those of zero or less, are
    // divided by 70.
    dividedSpeed = value > 0 && value <= 5 ? 50 : value > 5 && value <= 10 ? 55 : value > 10 && value <= 20 ? 60 : 70;
}

// Taps are dropped while the object is inactive, which is how the game shuts them out during the
// fade and after a win. With a score of 5 the speed goes 1, 1.1, 1.2 and so on up to
// LIMIT_SPEED_ANIMATION. The score itself is not touched here: OnClicked carries the tap to
// GymMiniGame::OnTapped.
void GymTapObject::Tap() {
    if (!active) return;
    counterAddSpeed = std::min(LIMIT_SPEED_ANIMATION, counterAddSpeed + defaultScore / dividedSpeed);
    if (animator) {
        animator->SetTrigger("move");
        animator->SetFloat("animSpeed", counterAddSpeed);
    }
    PlaySFX("gym-barbel-training");
    OnClicked.Raise();
}

void GymTapObject::SlowDown(float by) {
    counterAddSpeed = std::max(1.0f, counterAddSpeed - by);
    if (animator) animator->SetFloat("animSpeed", counterAddSpeed);
}

void GymTapObject::SetTargetActive(bool shown) {
    if (target) target->SetActive(shown);
}

void GymUIVisualHP::Describe(Type<GymUIVisualHP>& type) {
    type.Field("target", &GymUIVisualHP::target);
    type.Field("sliderVisual", &GymUIVisualHP::sliderVisual).Required();
    type.Field("hpText", &GymUIVisualHP::hpText).Required();
    type.Field("healthIncreaseText", &GymUIVisualHP::healthIncreaseText);
}

// Keeps the slider's layout from before any animation. Action leaves the slider at its target, and
// Show needs these values to put it back for the next run, so Init must run before the first Show.
void GymUIVisualHP::Init() {
    tempAnchorPosVisual = sliderVisual->Offset();
    tempSizeDeltaVisual = sliderVisual->SizeOffset();
    Object()->SetActive(false);
}

// Sets the starting point of the count while the panel may still be hidden; Action is what makes
// it visible. The maximum health is taken at the start of a run, so the count begins at the old
// value.
void GymUIVisualHP::Show(float maxHealth) {
    initHp = maxHealth;
    hpText->SetText(std::to_string(static_cast<int>(std::floor(initHp))));
    sliderVisual->SetOffset(tempAnchorPosVisual);
    sliderVisual->SetSizeOffset(tempSizeDeltaVisual);
}

// Plays the gain and then calls onDone. This is display alone: no health is added here. With a
// starting maximum of 100, a gain of 10 and a limit of 200, the text counts from 100 to 110 beside
// "+ 10". A player already at the limit sees "+ 0" and the limit itself. Without a station the
// gain is 0.
void GymUIVisualHP::Action(Callback<> onDone) {
    Object()->SetActive(true);
    const auto station = InteractedGymNPC::Existing();
    const int gain = station ? station->GetHealthIncreaseValue() : 0;
    const PlayerHealthSystem* health = Health();
    const bool belowLimit = health && health->maxHealthPoint() < health->maxHealthPointLimit();
    const float finalHp =
        belowLimit ? initHp + static_cast<float>(gain) : (health ? health->maxHealthPointLimit() : initHp);
    if (healthIncreaseText) healthIncreaseText->SetText("+ " + std::to_string(belowLimit ? gain : 0));
    // One tween drives three values so that they stay in step: x is the slider's horizontal
    // offset, y its horizontal size and z the health number.
    const Vec3 from{sliderVisual->Offset().x, sliderVisual->SizeOffset().x, initHp};
    Tween::Value(Object(), from, Vec3{target.x, target.y, finalHp}, 1,
                 Callback<Vec3>(this,
                                [this](Vec3 now) {
                                    sliderVisual->SetOffset({now.x, sliderVisual->Offset().y});
                                    sliderVisual->SetSizeOffset({now.y, sliderVisual->SizeOffset().y});
                                    hpText->SetText(std::to_string(static_cast<int>(std::floor(now.z))));
                                }))
        .OnComplete({this, [this, onDone] {
                         // The final number stays up for a moment. The panel is hidden before
                         // onDone, so whatever follows starts without it.
                         Delay(0.5f, [this, onDone] {
                             Object()->SetActive(false);
                             onDone();
                         });
                     }});
}

const std::string& GymUIVisualHP::GainText() const {
    // The result is a reference, so the empty text must outlive the call; a static one does.
    static const std::string none;
    return healthIncreaseText ? healthIncreaseText->GetText() : none;
}

// uiVisualTimer, infoObj and closeButton are not Required, so each use of them tests for null
// first.
void GymMiniGame::Describe(Type<GymMiniGame>& type) {
    using Self = GymMiniGame;
    type.Base<BaseMiniGame>();
    type.Field("gymTapObject", &Self::gymTapObject).Required();
    type.Field("uiVisualHP", &Self::uiVisualHP).Required();
    type.Field("uiVisualTimer", &Self::uiVisualTimer);
    type.Field("infoObj", &Self::infoObj);
    type.Field("closeButton", &Self::closeButton);
    type.Field("sfxIdToPlayOnInteract", &Self::sfxIdToPlayOnInteract).Names("sound");
    type.Field("valueScore", &Self::valueScore);
    type.Operation("ExitMiniGame", &Self::ExitMiniGame);
}

void GymMiniGame::Init() {
    BaseMiniGame::Init();
    uiVisualHP->Init();
    if (closeButton) closeButton->Object()->SetActive(false);
}

// Takes over what belongs to one station: camera, model, fade and hands. It has to happen before
// Call, which already reads the fade setting and hides the model. A station without a model leaves
// handSkin null, and Begin then skips the skin.
void GymMiniGame::SetGym(const GymStation& station) {
    gymRoomCamera = station.CameraRig();
    gymTapObject->SetTarget(station.GymObject());
    isUsingFade = station.IsUsingFade();
    handSkin = station.GymObject() ? station.GymObject()->GetInChildren<PlayerHandSkin>() : nullptr;
}

// One value serves twice: as the points for a tap, and in GymTapObject as the base of the
// animation's speed-up.
void GymMiniGame::SetValueScore(float value) {
    valueScore = value;
    gymTapObject->Set(value);
}

void GymMiniGame::SetMaxScore(int value) {
    if (scoreCounter) scoreCounter->SetMaxScore(value);
}

float GymMiniGame::Score() const {
    return scoreCounter ? scoreCounter->GetCurrent() : 0;
}

void GymMiniGame::ResetState(bool isPlayerOnMiniGame) {
    BaseMiniGame::ResetState(isPlayerOnMiniGame);
    if (gymRoomCamera) gymRoomCamera->SetActive(isPlayerOnMiniGame);
}

// Puts the game back to its starting state and leads the player in. The base may turn the call
// down, and then nothing of this class is changed, so a run in progress keeps its score and state.
void GymMiniGame::Call() {
    BaseMiniGame::Call();
    if (!IsCallAccepted()) return;
    if (scoreCounter) {
        scoreCounter->Set(0);
        scoreCounter->SetActive(false);
    }
    if (infoObj) infoObj->SetActive(false);
    if (uiVisualTimer) uiVisualTimer->SetActive(false);
    miniGameState = MiniGameState::START;
    isActive = true;
    onFinish = false;
    // Taps may pause this many seconds before score and speed begin to fall.
    timerToDecreaseScore = 1;
    counterTimer = 0;
    if (const PlayerHealthSystem* health = Health()) uiVisualHP->Show(health->maxHealthPoint());
    gymTapObject->SetIsActive(false);
    // The game object is used again for later runs. Removing the old handler first leaves exactly
    // one, so a tap is not counted twice.
    gymTapObject->OnClicked.RemoveOwner(this);
    gymTapObject->OnClicked.Add(this, &GymMiniGame::OnTapped);
    // The model stays hidden until Begin shows it, which with a fade is when the screen is dark.
    gymTapObject->SetTargetActive(false);
    // Without a fade both steps run at once. With one, Begin waits for the dark screen and
    // StartGame for the picture to return, so the move to the station is not seen and no tap
    // counts before the player can see.
    if (!isUsingFade) {
        Begin();
        return StartGame();
    }
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this, &GymMiniGame::Begin},
                                                  .onFadeOutDone = {this, [this] { StartGame(); }},
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::OutSine,
                                                  .fadeInDur = 0.5f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 0.5f});
}

// While the screen is black: the player at the station, and the station's model out.
void GymMiniGame::Begin() {
    ResetState(true);
    gymTapObject->SetTargetActive(true);
    // The model's hands take no skin of the player's own.
    if (handSkin) handSkin->ChangeSkinColor(Material{});
}

// Taps count from here on; Call had switched them off.
void GymMiniGame::StartGame() {
    gymTapObject->SetIsActive(true);
    if (closeButton) closeButton->Object()->SetActive(true);
    if (uiVisualTimer) uiVisualTimer->SetActive(true);
    if (infoObj) infoObj->SetActive(true);
    StartState();
}

// Watches for the end, for a wish to quit and for idle time. Once onFinish is set, the quit keys
// and the drain are passed over, so a win can no longer be cancelled or lose points while its gain
// is shown.
void GymMiniGame::OnFrame() {
    if (!isActive) return;
    // ExitMiniGame clears isActive at once, so this runs a single time although the state stays at
    // END until the screen is dark.
    if (miniGameState == MiniGameState::END) return ExitMiniGame();
    if (miniGameState != MiniGameState::GAME || onFinish) return;
    const auto input = InputManager::Existing();
    const bool quit = input && ((input->menuInputAction && input->menuInputAction->Pressed()) ||
                                (input->closeMenuAction && input->closeMenuAction->Pressed()));
    if (quit) ExitMiniGame();
    TimeDeplete();
    // The counter stays at its threshold until a tap sets it to zero, so the drain goes on without
    // a break. It takes one point a second: after 3 seconds without a tap, about 2 points have
    // been taken off, and the animation's speed has fallen by up to 2, though not below 1.
    if (counterTimer >= timerToDecreaseScore) {
        gymTapObject->SlowDown(Time::Delta());
        if (scoreCounter) scoreCounter->Add(-Time::Delta());
    } else {
        counterTimer += Time::Delta();
    }
}

// Each tap restarts the idle clock, even when there is no score counter. With a slider maximum of
// 100 and a valueScore of 5, twenty taps without a pause fill it.
void GymMiniGame::OnTapped() {
    counterTimer = 0;
    if (!scoreCounter) return;
    if (scoreCounter->GetCurrent() < scoreCounter->SliderMaxValue()) scoreCounter->Add(valueScore);
    if (scoreCounter->GetCurrent() >= scoreCounter->SliderMaxValue() && !onFinish) {
        // Must be set before EndGame, since CheckScore tells a win from a failure by this flag
        // alone. It also keeps a further tap from ending the game again.
        onFinish = true;
        gymTapObject->SetIsActive(false);
        EndGame();
    }
}

void GymMiniGame::EndGame() {
    CheckScore();
}

// Settles the result. A win is recorded at once, but END is held back until the health display is
// done, because OnFrame leaves the game as soon as it sees END. Without a full counter the game
// fails and ends straight away.
void GymMiniGame::CheckScore() {
    if (onFinish) {
        miniGameResult = MiniGameResult::SUCCESS;
        if (!sfxIdToPlayOnInteract.empty()) PlaySFX(sfxIdToPlayOnInteract);
        Delay(0.5f, [this] {
            uiVisualHP->Action({this, [this] {
                                    miniGameState = MiniGameState::END;
                                    AddAchievement();
                                }});
        });
        return;
    }
    miniGameState = MiniGameState::END;
    miniGameResult = MiniGameResult::FAILED;
}

// Leaves the game by way of a fade. The clearing up waits for the dark screen, so the player does
// not see the camera change and the model vanish.
void GymMiniGame::ExitMiniGame() {
    isActive = false;
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this,
                                                                   [this] {
                                                                       // This goes before the base's exit, so that the
                                                                       // result is final and the state is NONE by the time
                                                                       // the base runs.
                                                                       BackToGame();
                                                                       BaseMiniGame::ExitMiniGame();
                                                                       ResetState(false);
                                                                       gymTapObject->SetIsActive(false);
                                                                       gymTapObject->OnClicked.RemoveOwner(this);
                                                                       gymTapObject->SetTargetActive(false);
                                                                   }},
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::OutSine,
                                                  .fadeInDur = 1,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 1});
}

void GymMiniGame::BackToGame() {
    if (closeButton) closeButton->Object()->SetActive(false);
    Object()->SetActive(false);
    // Leaving in any state but END means the player broke off, and the result becomes CANCELLED.
    // The state must be read before the next line clears it; a win or a failure has reached END
    // and keeps its result.
    if (miniGameState != MiniGameState::END) miniGameResult = MiniGameResult::CANCELLED;
    miniGameState = MiniGameState::NONE;
}

void InteractedGymNPC::Describe(Type<InteractedGymNPC>& type) {
    using Self = InteractedGymNPC;
    type.Field("miniGameType", &Self::miniGameType);
    type.Field("payment", &Self::payment);
    type.Field("defaultScore", &Self::defaultScore);
    type.Field("id", &Self::id);
    type.Field("overrideThisValue", &Self::overrideThisValue);
    type.Field("maxScore", &Self::maxScore);
    type.Field("timer", &Self::timer);
    type.Field("isUsingFade", &Self::isUsingFade);
    type.Field("cameraRig", &Self::cameraRig).Required();
    type.Field("gymObject", &Self::gymObject).Required();
    type.Field("defaultHealthIncrease", &Self::defaultHealthIncrease);
    type.Field("OnPerfect", &Self::OnPerfect);
    type.Field("OnSuccess", &Self::OnSuccess);
    type.Field("OnFailed", &Self::OnFailed);
    type.Field("OnCancelled", &Self::OnCancelled);
    type.Operation("Execute", &Self::Execute);
    type.Operation("AddHP", &Self::AddHP);
}

// The skills are read only once the game has initialised. After that the buff follows their
// changes; without a SkillManager it stays 0 and no handler is added.
void InteractedGymNPC::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, [this] {
                                          RecalculateBuff();
                                          if (const auto skills = SkillManager::Existing()) {
                                              skills->OnTotalStatBuffChanged.Add(this,
                                                                                 &InteractedGymNPC::OnBuffChanged);
                                          }
                                      }});
}

void InteractedGymNPC::OnBuffChanged(SkillStatBuffTypeEnum type) {
    if (type == SkillStatBuffTypeEnum::BuffPlayerHealth) RecalculateBuff();
}

// Starts again from 0, so a buff that has gone leaves nothing behind. Only entries with the first
// value type, the enum's zero, are used. They are not summed: if several match, the last one
// stands.
void InteractedGymNPC::RecalculateBuff() {
    addHpSkillBuff = 0;
    const auto skills = SkillManager::Existing();
    if (!skills) return;
    for (const SkillStatBuff& buff : skills->GetStatBuff(SkillStatBuffTypeEnum::BuffPlayerHealth)) {
        if (buff.valueType == SkillStatBuffValueType{}) addHpSkillBuff = buff.value;
    }
}

// The type and the surroundings are set before the values, and all of them before Call, which
// starts from what it finds. The four outcomes are then passed on to this station's own events.
void InteractedGymNPC::Execute() {
    const auto games = PlayroomMiniGameManager::Instance();
    games->SetType(miniGameType);
    games->SetGymEnvironment(*this);
    SetUpGym(miniGameType, maxScore, overrideThisValue, defaultScore, timer);
    games->Call();
    games->SetEvent({this, [this] { OnPerfect.Raise(); }}, {this, [this] { OnSuccess.Raise(); }},
                    {this, [this] { OnFailed.Raise(); }}, {this, [this] { OnCancelled.Raise(); }});
}

// The whole number for display. A default of 5 with a buff of 2.5 shows 7, while AddHP adds the
// full 7.5.
int InteractedGymNPC::GetHealthIncreaseValue() const {
    return static_cast<int>(std::floor(addHpSkillBuff + static_cast<float>(defaultHealthIncrease)));
}

// Gives the reward and marks the station as used today. As Execute does not mark it, a run that
// does not lead to this call leaves the station open for another try. The mark is set even when
// there is no health system to add to.
void InteractedGymNPC::AddHP() {
    const float gain = addHpSkillBuff + static_cast<float>(defaultHealthIncrease);
    if (PlayerHealthSystem* health = Health()) {
        // The maximum goes up first, so that the added health is measured against the new one.
        health->AddMaxHealt(gain);
        health->AddHealth(gain);
    }
    MarkUsedToday(id);
}

// Goes to the shared game manager; the station's own defaultScore stays as it was, and a later
// Execute that overrides values sends that one again.
void InteractedGymNPC::SetValueScore(float value) {
    PlayroomMiniGameManager::Instance()->SetValueScore(value);
}

void InteractedGymNPC::SetTime(float seconds) {
    PlayroomMiniGameManager::Instance()->SetTimer(seconds);
}

void InteractedGymNPC::SetSpeed(float value) {
    PlayroomMiniGameManager::Instance()->SetSpeed(value);
}

void OnTriggerInteractGymMiniGame::Describe(Type<OnTriggerInteractGymMiniGame>& type) {
    using Self = OnTriggerInteractGymMiniGame;
    type.Base<OnTriggerInteractMiniGame>();
    type.Field("raycastLayerMask", &Self::raycastLayerMask);
    type.Field("defaultScore", &Self::defaultScore);
    type.Field("id", &Self::id);
    type.Field("isUsingFade", &Self::isUsingFade);
    type.Field("overrideThisValue", &Self::overrideThisValue);
    type.Field("maxScore", &Self::maxScore);
    type.Field("timer", &Self::timer);
    type.Field("cameraRig", &Self::cameraRig).Required();
    type.Field("gymObject", &Self::gymObject).Required();
    type.Operation("AddHP", &Self::AddHP);
}

// Tells whether the equipment stands in a sleeping area. The ray starts one unit above the object,
// so that it does not begin inside the floor, and runs 10 units along the object's own downward
// direction: for an upright object that reaches 9 units below its position. Hitting nothing counts
// as a no.
bool OnTriggerInteractGymMiniGame::CheckRaycastAreaTidur() const {
    const RayHit hit = Physics::Raycast({Position() + kUp, -Object()->Up()}, kRayReach, raycastLayerMask);
    return hit && EntityEnumFlag::IsOn(*hit.object, EntityEnum::SleepArea);
}

// The place is checked before the day's use, so equipment in the wrong spot is refused without
// using up the day. The mark is set before the game starts, so here a failed or cancelled run
// counts as the day's use too, unlike at the NPC's station.
void OnTriggerInteractGymMiniGame::Execute() {
    if (!CheckRaycastAreaTidur()) return Refuse("popup-gym-home-equipment-cant-do");
    if (UsedToday(id)) return Refuse("popup-gym-home-equipment");
    MarkUsedToday(id);
    const auto games = PlayroomMiniGameManager::Instance();
    games->SetType(miniGameType);
    games->SetGymEnvironment(*this);
    SetUpGym(miniGameType, maxScore, overrideThisValue, defaultScore, timer);
    OnTriggerInteractMiniGame::Execute();
}

// The caller gives the amount, and no skill buff is added to it. Nothing is marked either, since
// Execute has already done that.
void OnTriggerInteractGymMiniGame::AddHP(int amount) {
    if (PlayerHealthSystem* health = Health()) {
        health->AddMaxHealt(static_cast<float>(amount));
        health->AddHealth(static_cast<float>(amount));
    }
}

void OnTriggerInteractGymMiniGame::SetValueScore(float value) {
    PlayroomMiniGameManager::Instance()->SetValueScore(value);
}

void OnTriggerInteractGymMiniGame::SetTime(float seconds) {
    PlayroomMiniGameManager::Instance()->SetTimer(seconds);
}

void OnTriggerInteractGymMiniGame::SetSpeed(float value) {
    PlayroomMiniGameManager::Instance()->SetSpeed(value);
}

void NPCGym::Describe(Type<NPCGym>& type) {
    using Self = NPCGym;
    type.Field("dialogScript", &Self::dialogScript).Required();
    type.Field("dumbellGym", &Self::dumbellGym).Required();
    type.Field("playerPos", &Self::playerPos).Required();
    type.Field("interactionTrigger", &Self::interactionTrigger);
    type.Operation("Interact", &Self::Interact);
    type.Operation("GivePayment", &Self::GivePayment);
    type.Operation("TeleportToDumbell", &Self::TeleportToDumbell);
    type.Operation("ExecuteMiniGame", &Self::ExecuteMiniGame);
    type.Operation("SetInteractionTrigger", &Self::SetInteractionTrigger);
}

void NPCGym::Interact() {
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    CheckAndStartDialogue();
}

// Picks one dialogue, and the first reason to say no wins: used today, then health at its limit,
// then too little money. Without a health system the limit is passed over. Having exactly the
// price is enough, so 500 held pays for 500. No money is taken here; that is left to GivePayment.
void NPCGym::CheckAndStartDialogue() {
    const Substitutions money = {{"{money}", TextFormat::CurrencyMoney(static_cast<float>(dumbellGym->Payment()))}};
    const PlayerHealthSystem* health = Health();
    if (UsedToday(dumbellGym->ID())) return dialogScript->StartStartingCutscene("npc-gym-maaf-dialogue");
    if (health && health->maxHealthPoint() >= health->maxHealthPointLimit()) {
        return dialogScript->StartStartingCutscene("npc-gym-temp-limit-dialogue");
    }
    const bool canPay =
        GameManager::Instance()->GetCurrency(MoneyType::Lp) >= static_cast<float>(dumbellGym->Payment());
    dialogScript->StartStartingCutscene(canPay ? "npc-gym-dialogue" : "npc-gym-nomoney-dialogue",
                                        {.additionalSubstituteText = money});
}

// A false does nothing, so the call can be made with either answer.
void NPCGym::GivePayment(bool pay) {
    if (pay) GameManager::Instance()->ReduceCurrency(MoneyType::Lp, static_cast<float>(dumbellGym->Payment()));
}

void NPCGym::TeleportToDumbell() {
    PlayerScript::Instance()->TeleportPlayer(playerPos->Position(), playerPos->Euler());
}

// Hides the trigger before the game begins, so the NPC cannot be spoken to through it meanwhile.
// Nothing here brings it back; that takes a call of SetInteractionTrigger with true.
void NPCGym::ExecuteMiniGame() {
    SetInteractionTrigger(false);
    ResetState(true);
    dumbellGym->Execute();
}

void NPCGym::SetInteractionTrigger(bool shown) {
    if (interactionTrigger) interactionTrigger->SetActive(shown);
}

// The HUD follows only if HandPlayerTo reports success, so a handover that did not take place
// leaves it as it was.
void NPCGym::ResetState(bool isPlayerOnMiniGame) {
    if (BaseMiniGame::HandPlayerTo(isPlayerOnMiniGame))
        GameInputManager::Instance()->SetIsHUDDisabled(isPlayerOnMiniGame);
}

void GymPickableCameraPosition::Describe(Type<GymPickableCameraPosition>& type) {
    type.Register();
}

// Copies the pose of the player's camera once at each enabling and does not follow it afterwards.
// Without a player or camera the object keeps the pose it had.
void GymPickableCameraPosition::OnEnable() {
    if (const auto player = PlayerScript::Existing(); player && player->playerCamera) {
        Object()->SetPose(player->playerCamera->Object()->Position(), player->playerCamera->Object()->Rotation());
    }
}

}  // namespace pundo
