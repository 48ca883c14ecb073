/*
 * Runs a round of basketball from the request to the prize. StartGame checks the inventories and
 * fades the screen, SetUpCourt arranges the court in the dark, and the state machine then goes
 * through StartingGame, InGame and GameOver back to Idle. AddScore raises currentScore;
 * GameOverEnter copies it to finalScore, which outlives ResetSystem so that ClaimReward can use it
 * once the closing fade ends. ResetSystem also refills countdowntimer, so each round relies on the
 * reset before it.
 */
#include "game/minigames/basketball/MinigameBasketSystem.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/basketball/BasketParts.h"
#include "game/player/PlayerScript.h"
#include "game/quests/map/MapBarrier.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/rewards/claim/ClaimRewardScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

using Phase = MinigameBasketSystem::BasketBallState;
using Self = MinigameBasketSystem;

// Length of both the get-ready and the game-over pause. The get-ready message takes 1 + 1 + 0.4 =
// 2.4 seconds and fits; the closing one takes 1 + 2 + 0.4 = 3.4 and runs on into the fade.
constexpr float kPauseSeconds = 3;

// An unset reference is passed over, so optional court objects need no check at each call.
void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void MinigameBasketPrizes::Describe(Type<MinigameBasketPrizes>& type) {
    type.Field("prizes", &MinigameBasketPrizes::prizes);
    type.Field("specialRewardChance", &MinigameBasketPrizes::specialRewardChance);
    type.Field("specialReward", &MinigameBasketPrizes::specialReward);
}

// startPlayPos, infoText, infoTextCanvasGroup, timerCountdown and scoreCounter are used without a
// null check, so they have to stay Required. Optional references go through Show or are tested
// where they are used.
void MinigameBasketSystem::Describe(Type<MinigameBasketSystem>& type) {
    type.Field("minigameID", &Self::minigameID);
    type.Field("bolaBasketItem", &Self::bolaBasketItem).Names("item");
    type.Field("basketBallPos", &Self::basketBallPos);
    type.Field("startPlayPos", &Self::startPlayPos).Required();
    type.Field("triggerRingBasket", &Self::triggerRingBasket).Required();
    type.Field("ringBarrier", &Self::ringBarrier);
    type.Field("basketBallDetector", &Self::basketBallDetector);
    type.Field("basketRewardTrigger", &Self::basketRewardTrigger);
    type.Field("playAreaBarrier", &Self::playAreaBarrier);
    type.Field("playPointer", &Self::playPointer);
    type.Field("interactPlay", &Self::interactPlay);
    type.Field("OnScore", &Self::OnScore);
    type.Field("LowMobile", &Self::LowMobile);
    type.Field("LowPC", &Self::LowPC);
    type.Field("MediumMobile", &Self::MediumMobile);
    type.Field("MediumPC", &Self::MediumPC);
    type.Field("HighMobile", &Self::HighMobile);
    type.Field("HighPC", &Self::HighPC);
    type.Field("rewards", &Self::rewards);
    type.Field("pickableDeactivator", &Self::pickableDeactivator);
    type.Field("destroyItemArea", &Self::destroyItemArea);
    type.Field("destroyItemRing", &Self::destroyItemRing);
    type.Field("mobilePlayDuration", &Self::mobilePlayDuration);
    type.Field("pcPlayDuration", &Self::pcPlayDuration);
    type.Field("uiCanvas", &Self::uiCanvas).Required();
    type.Field("infoTextCanvasGroup", &Self::infoTextCanvasGroup).Required();
    type.Field("infoText", &Self::infoText).Required();
    type.Field("timerCountdown", &Self::timerCountdown).Required();
    type.Field("scoreCounter", &Self::scoreCounter).Required();
    type.Operation("StartGame", &Self::StartGame);
    type.Operation("InteractPlay", &Self::InteractPlay);
    type.Operation("AbortGame", &Self::AbortGame);
}

void MinigameBasketSystem::OnFirstFrame() {
    // Each row gives a state and its enter, update and exit handlers. InGame has no enter handler
    // because StartingGameExit and SetUpCourt have already prepared the round.
    fsm.Initialize(this,
                   {{Phase::Idle},
                    {Phase::StartingGame, &Self::StartingGameEnter, &Self::StartingGameUpdate, &Self::StartingGameExit},
                    {Phase::InGame, nullptr, &Self::InGameUpdate},
                    {Phase::GameOver, &Self::GameOverEnter, &Self::GameOverUpdate, &Self::GameOverExit}});
    fsm.ChangeState(Phase::Idle);
    // Gives countdowntimer its first value. Left at 0, it would make InGameUpdate return at once
    // and the round could not time out.
    ResetSystem();
}

void MinigameBasketSystem::OnFrame() {
    fsm.Update();
    const auto input = InputManager::Existing();
    if (input && input->menuInputAction->Pressed() && !ScreenHolds::IsEscapeHeld()) AbortGame();
}

bool MinigameBasketSystem::IsPlaying() const {
    return fsm.currentstate == Phase::StartingGame || fsm.currentstate == Phase::InGame;
}

// Puts the court at rest, on the first frame and again in the dark after each round. It leaves
// finalScore alone, because the prize has not been claimed yet at that point.
void MinigameBasketSystem::ResetSystem() {
    for (const auto& each : {destroyItemArea, destroyItemRing, basketBallDetector, uiCanvas}) Show(each, false);
    if (ringBarrier) ringBarrier->Object()->SetActive(false);
    for (const Ref<MapBarrier>& barrier : playAreaBarrier) barrier->Object()->SetActive(false);
    if (pickableDeactivator) pickableDeactivator->Object()->SetActive(false);
    if (basketRewardTrigger) basketRewardTrigger->SetEnabled(true);
    Show(playPointer, true);
    Show(interactPlay, true);
    currentScore = 0;
    gameStart = false;
    countdowntimer = mobilePlayDuration;
    infoText->SetText("");
    RefreshTexts();
}

void MinigameBasketSystem::StartGame() {
    // GameOver is not part of IsPlaying, but its pause still needs timer and finalScore, so a
    // start is refused then too.
    if (IsPlaying() || fsm.currentstate == Phase::GameOver) return;
    const auto bag = InventoryManager::Instance();
    // Both inventories are checked before anything changes, so a refused start leaves the court
    // and the minigame registry as they were.
    if (bag->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag, 1)) return Refuse("popup-inventory-full");
    if (bag->CheckInventoryIsFull(InventoryTypeEnum::Hand, 1)) return Refuse("popup-hand-inventory-full");
    if (const auto registry = MinigameManager::Existing()) registry->MinigamePlayed(minigameID);
    Show(playPointer, false);
    currentScore = 0;
    GameHud::Instance()->objectsDuringBasket.ActivateDeactivateObjects(true);
    // Loose items lying on the court are gathered while the screen goes dark.
    if (pickableDeactivator) pickableDeactivator->Object()->SetActive(true);
    // The court changes while the screen is dark. StartingGame waits until the picture is back, so
    // the player sees the whole get-ready pause.
    UIUtilityManager::Instance()->FadeTransition(
        {.onFadeInDone = {this, &Self::SetUpCourt},
         .onFadeOutDone = {this, [this] { fsm.ChangeState(Phase::StartingGame); }},
         .fadeInType = Ease::InSine,
         .fadeOutType = Ease::OutSine,
         .fadeInDur = 0.5f,
         .fadeOutStartDelay = 1,
         .fadeOutDur = 1});
}

void MinigameBasketSystem::SetUpCourt() {
    // Switched off before the balls are spawned, so that it does not gather and hide them as loose
    // items.
    if (pickableDeactivator) pickableDeactivator->Object()->SetActive(false);
    // The player stays held through the rest of the fade and the get-ready pause, until
    // StartingGameExit.
    SetPlayerFree(false);
    PlayerScript::Instance()->TeleportPlayer(startPlayPos->Position(), startPlayPos->Euler(), true, true);
    if (const Ref<BuildItem> ball = DataManager::Instance()->GetBuildItemData(bolaBasketItem); ball && ball->Prefab()) {
        for (const Ref<SceneObject>& point : basketBallPos) {
            // One ball for each point; the list is kept so that GameOverExit can destroy them.
            basketball.push_back(PlacedObjectStorage::Spawn(*ball, point->Position()));
        }
    }
    Show(triggerRingBasket, true);
    Show(basketBallDetector, true);
    if (ringBarrier) {
        ringBarrier->Object()->SetActive(true);
        ringBarrier->FadeToTransparant();
    }
    // Off for the length of the round; ResetSystem enables it again.
    if (basketRewardTrigger) basketRewardTrigger->SetEnabled(false);
    for (const Ref<MapBarrier>& barrier : playAreaBarrier) {
        barrier->Object()->SetActive(true);
        barrier->FadeToTransparant();
    }
    Show(interactPlay, false);
    Show(uiCanvas, true);
    // InGameUpdate and AbortGame both do nothing without this flag.
    gameStart = true;
}

void MinigameBasketSystem::StartingGameEnter() {
    Show(destroyItemArea, true);
    Show(destroyItemRing, true);
    timer = kPauseSeconds;
    currentScore = 0;
    RefreshTexts();
    DisplayGameInfoUI("basketball-get-ready-text", 1);
}

void MinigameBasketSystem::StartingGameUpdate() {
    timer -= Time::Delta();
    if (timer <= 0) fsm.ChangeState(Phase::InGame);
}

void MinigameBasketSystem::StartingGameExit() {
    SetPlayerFree(true);
    // Cleared here so that an aborted round shows the game-over text; InGameUpdate sets it again
    // when the clock runs out.
    isTimeUp = false;
    DisplayGameInfoUI("basketball-start-text", 1);
}

void MinigameBasketSystem::InGameUpdate() {
    if (countdowntimer <= 0 || !gameStart) return;
    countdowntimer -= Time::Delta();
    RefreshTexts();
    // The frame that takes the clock to zero or below ends the round. The text is refreshed first,
    // so the display has reached 00:00 by then.
    if (countdowntimer > 0) return;
    isTimeUp = true;
    fsm.ChangeState(Phase::GameOver);
}

void MinigameBasketSystem::GameOverEnter() {
    SetPlayerFree(false);
    finalScore = currentScore;
    DisplayGameInfoUI(isTimeUp ? "basketball-times-up-text" : "basketball-game-over-text", 2);
    // FinishGame runs this in the dark part of its fade, where the player does not see the court
    // being put back.
    onGameOverTransitionDone = {this, &Self::ResetSystem};
    timer = kPauseSeconds;
}

void MinigameBasketSystem::GameOverUpdate() {
    timer -= Time::Delta();
    if (timer <= 0) fsm.ChangeState(Phase::Idle);
}

// Both a timeout and an abort end here. FinishGame only starts its fade, so the balls are removed
// and the data saved before the fade's callbacks give the prize.
void MinigameBasketSystem::GameOverExit() {
    Show(destroyItemArea, false);
    Show(destroyItemRing, false);
    SetPlayerFree(true);
    FinishGame();
    for (const Ref<SceneObject>& ball : basketball) {
        if (ball) Destroy(ball);
    }
    const auto bag = InventoryManager::Instance();
    // Balls the player still carries are taken from both inventories, before the save so that it
    // does not keep them.
    bag->DestroyItemTypeAll(bolaBasketItem, InventoryTypeEnum::GlobalBag, ItemSourceChangeEnum::System);
    bag->DestroyItemTypeAll(bolaBasketItem, InventoryTypeEnum::Hand, ItemSourceChangeEnum::System);
    OfflineDataManager::Instance()->SaveAllData();
    basketball.clear();
}

void MinigameBasketSystem::FinishGame() {
    // Progress grows by the baskets of this round, so an aborted round counts as well.
    AchievementManager::Instance()->AddAchievementProgress(AchievementGroup::BasketballMinigame, finalScore);
    if (const auto registry = MinigameManager::Existing()) registry->MinigameStopPlayed(minigameID);
    const auto dark = [this] {
        GameHud::Instance()->objectsDuringBasket.ActivateDeactivateObjects(false);
        // The deactivator has been off since SetUpCourt, so it does not gather the returned items
        // again.
        if (pickableDeactivator) pickableDeactivator->ActivateAllObjectsAndResetList();
        // The callback is emptied before it is called, so it runs once for each round.
        if (const Callback<> done = std::exchange(onGameOverTransitionDone, {})) done();
    };
    const auto back = [this] {
        Show(playPointer, true);
        Show(interactPlay, true);
        // Takes the score and leaves 0 behind, so the same round cannot pay out twice.
        ClaimReward(std::exchange(finalScore, 0));
        VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialMinigameBasket);
    };
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this, dark},
                                                  .onFadeOutDone = {this, back},
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::OutSine,
                                                  .fadeInDur = 0.5f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 0.5f});
}

void MinigameBasketSystem::AddScore() {
    // Baskets outside a round are ignored. One during the get-ready pause counts, since the score
    // is cleared on entering that state and not on leaving it.
    if (!IsPlaying()) return;
    ++currentScore;
    OnScore.Raise();
    // With limits of 3 and 10, scores 1 to 3 play the first cheer, 4 to 9 the second, and 10 or
    // more the third. Medium plays no part here, unlike in PrizeTier.
    const char* cheer = currentScore <= Low() ? "Cheering1" : currentScore >= High() ? "Cheering3" : "Cheering2";
    PlaySFX(cheer);
    RefreshTexts();
}

// With Low 3 and Medium 6, a score of 3 gives tier 0, 4 to 6 give tier 1, and 7 gives tier 2.
int MinigameBasketSystem::PrizeTier(int score) const {
    if (score <= 0) return 3;
    if (score <= Low()) return 0;
    return score <= Medium() ? 1 : 2;
}

void MinigameBasketSystem::ClaimReward(int score) {
    const int tier = PrizeTier(score);
    // With three tables, the tier 3 of a scoreless round falls outside the list and earns nothing.
    // A fourth table would turn it into a prize for no points.
    if (tier >= static_cast<int>(rewards.size())) return;
    const Ref<BuildItem> prize = rewards[tier].prizes.GetRandomItem();
    if (!prize) return;
    const RewardData reward{.RewardType = RewardTypeEnum::Item, .RewardAmount = 1, .RewardID = prize->itemID};
    reward.ReceiveReward();
    // GameOverExit saved before this prize existed, so it is saved here, ahead of the claim
    // screen.
    OfflineDataManager::Instance()->SaveAllData();
    ClaimRewardScript::Show({reward});
}

void MinigameBasketSystem::AbortGame() {
    // The menu key can call this on many frames, so popupOpened keeps a second window from opening
    // over the first.
    if (fsm.currentstate != Phase::InGame || !gameStart || popupOpened) return;
    popupOpened = true;
    UIUtilityManager::Instance()->ShowPopUpWindow2Btns({.titleStringID = "ui-basketball-abort-game-title",
                                                        .contentStringID = "ui-basketball-abort-game-desc",
                                                        .OnYesBtnClicked = {this,
                                                                            [this] {
                                                                                popupOpened = false;
                                                                                RefreshTexts();
                                                                                // Goes through GameOver like a timeout, so the
                                                                                // points made so far still earn their prize.
                                                                                fsm.ChangeState(Phase::GameOver);
                                                                            }},
                                                        .OnNoBtnClicked = {this, [this] { popupOpened = false; }}});
}

void MinigameBasketSystem::RefreshTexts() {
    // Fractions are cut off, so 59.9 shows as 00:59 and the last second as 00:00. The lower bound
    // keeps a clock that overshot zero from showing a negative time.
    const int seconds = std::max(0, static_cast<int>(countdowntimer));
    timerCountdown->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    scoreCounter->SetText(fmt::format("{}", currentScore));
}

// The message fades in over 0.4 seconds while it shrinks from 2.5 times its size to normal in one
// second, then stays for the given seconds and fades out.
void MinigameBasketSystem::DisplayGameInfoUI(const std::string& textID, float seconds) {
    const Ref<SceneObject> text = infoText->Object();
    // The scaling runs on the text and the fades and delay on the group, so both are cancelled.
    // Otherwise an earlier message's pending fade-out could hide the new one.
    Tween::CancelAll(text);
    Tween::CancelAll(infoTextCanvasGroup->Object());
    infoText->SetStringIDText(textID);
    text->SetLocalScale(Vec3(2.5f));
    infoTextCanvasGroup->SetAlpha(0);
    Tween::Value(infoTextCanvasGroup->Object(), 0.0f, 1.0f, 0.4f,
                 {this, [this](float alpha) { infoTextCanvasGroup->SetAlpha(alpha); }})
        .With(Ease::InCubic);
    Tween::Scale(text, Vec3(1), 1)
        .With(Ease::InCubic)
        .OnComplete({this, [this, seconds] {
                         Tween::Delay(infoTextCanvasGroup->Object(), seconds,
                                      {this, [this] {
                                           Tween::Value(
                                               infoTextCanvasGroup->Object(), 1.0f, 0.0f, 0.4f,
                                               {this, [this](float alpha) { infoTextCanvasGroup->SetAlpha(alpha); }})
                                               .With(Ease::InCubic);
                                       }});
                     }});
}

// Movement and looking are switched together, so each call that holds the player needs a later one
// that frees them: StartingGameExit after SetUpCourt, GameOverExit after GameOverEnter.
void MinigameBasketSystem::SetPlayerFree(bool free) {
    const auto player = PlayerScript::Instance();
    player->SetPlayerCanMove(free);
    player->SetLook(free);
}

}  // namespace pundo
