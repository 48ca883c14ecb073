/*
 * Runs a round of fishing, from the trigger at a spot to the fish in the bag. FishingSpot draws
 * the fish first, hands itself to FishingSystem and starts it; a fade through black moves the
 * player and the cameras, and a state machine then casts, waits, offers a bite, plays the bar and
 * finishes. The states share currentSpot, fish and usedRod, which ResetFishingSystem clears after
 * the closing fade. At the end, fish decides the way out: set means a catch to show, null an empty
 * hand.
 */
#include "game/minigames/fishing/Fishing.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/effects/Polyline.h"
#include "engine/ui/Image.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/CooldownManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/player/PlayerScript.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

constexpr float kCameraTweenSeconds = 0.75f;
// Stands in for caughFishDur when there is no fish, so that an empty pull ends almost at once.
constexpr float kNoFishSeconds = 0.1f;
// All spots use this one key, so a special catch at one of them holds back the special table at
// the others as well.
constexpr const char* kSpecialCooldown = "fishing";
constexpr const char* kEscapeSource = "fishing";  // escape leaves the spot, and does not pause

}  // namespace

void FishingAudio::Describe(Type<FishingAudio>& type) {
    type.Field("clip", &FishingAudio::clip);
    type.Field("loop", &FishingAudio::loop);
}

void FishChances::Describe(Type<FishChances>& type) {
    type.Base<ItemDropChances>();
    type.Field("usePremiumBait", &FishChances::usePremiumBait);
}

void FishingRod::Describe(Type<FishingRod>& type) {
    type.Field("fishingLine", &FishingRod::fishingLine).Required();
    type.Field("rodTip", &FishingRod::rodTip).Required();
}

// Starts the line towards the given object. OnFrame writes points 0 and 1, so both have to exist
// before the line is enabled.
void FishingRod::SetLine(Ref<SceneObject> lureAt) {
    lure = lureAt;
    if (fishingLine->points.size() < 2) fishingLine->points = {Vec3(0), Vec3(0)};
    lineIsActive = true;
    fishingLine->SetEnabled(true);
}

void FishingRod::DisableFishingLine() {
    lineIsActive = false;
    fishingLine->points.clear();
    fishingLine->SetEnabled(false);
}

// Both ends are read again each frame, so the line follows the rod's animation and a moving lure.
void FishingRod::OnFrame() {
    if (!lineIsActive || !lure || fishingLine->points.size() < 2) return;
    fishingLine->points[0] = rodTip->Position();
    fishingLine->points[1] = lure->Position();
}

void FishingSystem::Describe(Type<FishingSystem>& type) {
    using Self = FishingSystem;
    type.Base<studio::Minigame>();
    type.Field("minFishWaitTime", &Self::minFishWaitTime);
    type.Field("maxFishWaitTime", &Self::maxFishWaitTime);
    type.Field("fishBiteWindow", &Self::fishBiteWindow);
    type.Field("fishingCamera", &Self::fishingCamera).Required();
    type.Field("UIFishing", &Self::UIFishing).Required();
    type.Field("buttonFishing", &Self::buttonFishing).Required();
    type.Field("fishingBar", &Self::fishingBar).Required();
    type.Field("fishingInfo", &Self::fishingInfo).Required();
    type.Field("fishingActionText", &Self::fishingActionText).Required();
    type.Field("GotFishUI", &Self::GotFishUI).Required();
    type.Field("gotFishUIText", &Self::gotFishUIText).Required();
    type.Field("gotFishIcon", &Self::gotFishIcon).Required();
    type.Field("audioSource", &Self::audioSource);
    type.Field("reelingAudioSource", &Self::reelingAudioSource);
    type.Field("reelAudio", &Self::reelAudio);
    type.Field("fishBiteAudio", &Self::fishBiteAudio);
    type.Field("lureDipAudio", &Self::lureDipAudio);
    type.Field("UsingPremiumBait", &Self::UsingPremiumBait);
    type.Field("castRodDur", &Self::castRodDur);
    type.Field("caughFishDur", &Self::caughFishDur);
    type.Operation("FishingInteract", &Self::FishingInteract);
}

void FishingSystem::OnCreate() {
    InitMinigame();
}

// Sets up the states with their enter, update and exit steps, then hides the fishing screen, the
// bar and the button. IDLE has no steps, so nothing happens in it until StartMinigame.
void FishingSystem::InitMinigame() {
    using Self = FishingSystem;
    fsm.Initialize(
        this, {{fishingState::IDLE},
               {fishingState::STARTFISHING, &Self::StartFishingEnter, &Self::StartFishingUpdate},
               {fishingState::FISHING, &Self::FishingEnter, &Self::FishingUpdate},
               {fishingState::FISHON, &Self::FishOnEnter, &Self::FishOnUpdate},
               {fishingState::PULLINGFISH, &Self::PullingFishEnter, &Self::PullingFishUpdate, &Self::PullingFishExit},
               {fishingState::DONEFISHING, &Self::DoneFishingEnter, &Self::DoneFishingUpdate, &Self::DoneFishingExit}});
    fsm.ChangeState(fishingState::IDLE);
    UIFishing->SetActive(false);
    fishingBar->Object()->SetActive(false);
    buttonFishing->SetActive(false);
}

void FishingSystem::OnFirstFrame() {
    SubscribeMinigame();
}

void FishingSystem::StartMinigame() {
    studio::Minigame::StartMinigame();
    // The cast begins only when the fade has cleared, so that the player sees it from the start.
    SetActiveMinigameCamera(true, {this, [this] { fsm.ChangeState(fishingState::STARTFISHING); }});
}

bool FishingSystem::IsFishing() const {
    const fishingState state = State();
    return state == fishingState::FISHING || state == fishingState::FISHON || state == fishingState::PULLINGFISH;
}

void FishingSystem::OnFrame() {
    fsm.Update();
    const auto input = InputManager::Existing();
    // The state machine has already run this frame, so a release is judged by the state it has
    // just reached. Releases during the cast or the ending are ignored.
    if (IsFishing() && input && input->mainInteractPickableAction && input->mainInteractPickableAction->Released()) {
        FishingInteract();
    }
}

// One input serves the whole round: it pulls the rod while waiting or at a bite, and stops the
// pointer once the bar is up. The button can reach it as an operation from data.
void FishingSystem::FishingInteract() {
    const fishingState state = State();
    if (state == fishingState::FISHING || state == fishingState::FISHON) return PullRod();
    if (state == fishingState::PULLINGFISH) PullReel();
}

// Enters or leaves the fishing view. All visible changes sit in whenBlack, which runs when the
// screen is covered; onDone follows when it is clear again.
void FishingSystem::SetActiveMinigameCamera(bool active, Callback<> onDone) {
    const auto player = PlayerScript::Existing();
    const auto modes = GameInputManager::Instance();
    // Read now rather than under the black screen, so that the later step does not depend on
    // currentSpot.
    const Ref<SceneObject> stand = currentSpot ? currentSpot->PlayerFishingPos() : nullptr;
    const auto whenBlack = [this, active, player, modes, stand] {
        UIFishing->SetActive(active);
        if (active) {
            StartRoutine(CameraIn());
        } else {
            player->SetDialogueCamRigDefaultBlendDur(kCameraTweenSeconds);
            fishingCamera->SetActive(false);
            // Leaving goes in the reverse order of CameraIn: the fishing camera goes off first,
            // and the dialogue camera follows after the blend. The blend takes 0.75 seconds and
            // the fade waits 1 second before it clears, so the change stays hidden.
            Delay(kCameraTweenSeconds, [player] {
                player->SetDialogueCam(false);
                player->ResetDialogueCamRigDefaultBlendDur();
            });
        }
        modes->SetIsInUIPanel(active);
        ScreenHolds::SetEscapeHeld(active, kEscapeSource);
        if (stand) player->TeleportPlayer(stand->Position(), stand->Euler());
    };
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this, whenBlack},
                                                  .onFadeOutDone = std::move(onDone),
                                                  .fadeInType = Ease::InSine,
                                                  .fadeOutType = Ease::InCubic,
                                                  .fadeInDur = 0.5f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 0.5f});
}

Routine FishingSystem::CameraIn() {
    PlayerScript::Existing()->SetDialogueCam(true);
    // The dialogue camera gets the rest of this frame to itself before the fishing camera comes
    // on.
    co_await EndOfFrame();
    fishingCamera->SetActive(true);
}

void FishingSystem::SetFishingInfo(bool show, const std::string& textID) {
    if (show) {
        fishingActionText->SetStringIDText(textID);
        // Going from the bite to the bar only changes the text, as the panel is open already. In
        // the same way, hiding a closed panel plays no animation.
        if (!isFishingInfoActive) fishingInfo->ButtonAnimationOpen();
    } else if (isFishingInfoActive) {
        fishingInfo->ButtonAnimationClose();
    }
    isFishingInfoActive = show;
}

void FishingSystem::PlayAudio(const FishingAudio& audio) {
    if (!audioSource || !audio.clip.AudioClip) return;
    // A single sound is played without touching the source's clip or its loop flag; only a looping
    // one takes over the source.
    if (!audio.loop) return audioSource->PlayOnce(audio.clip.AudioClip, audio.clip.AudioVolume);
    audioSource->SetClip(audio.clip.AudioClip);
    audioSource->loop = true;
    audioSource->Play();
}

void FishingSystem::StopAudio() {
    // Clears only the loop flag and does not stop the source, unlike StopReelingAudio, which cuts
    // the sound off.
    if (audioSource) audioSource->loop = false;
}

void FishingSystem::PlayReelingAudio() {
    if (!reelingAudioSource || !reelAudio.clip.AudioClip) return;
    reelingAudioSource->SetClip(reelAudio.clip.AudioClip);
    reelingAudioSource->loop = true;
    reelingAudioSource->Play();
}

void FishingSystem::StopReelingAudio() {
    if (!reelingAudioSource) return;
    reelingAudioSource->Stop();
    reelingAudioSource->SetClip({});
    reelingAudioSource->loop = false;
}

// Takes the player's rod into usedRod, which later states use for the line and for hiding the rod.
// A player without a rod still goes through the round, just with no line drawn.
void FishingSystem::StartFishingEnter() {
    const auto player = PlayerScript::Existing();
    usedRod = player->fishingRod;
    if (usedRod) usedRod->Object()->SetActive(true);
    fishingAnimaDuration = castRodDur;
    if (player->playerAnimController) player->playerAnimController->PlayCastRod();
    PlayReelingAudio();
}

void FishingSystem::StartFishingUpdate() {
    fishingAnimaDuration -= Time::Delta();
    if (fishingAnimaDuration > 0) return;
    StopAudio();
    StopReelingAudio();
    PlayAudio(lureDipAudio);
    // The bite effect's object serves as the lure, so a spot without that effect gets no line.
    if (usedRod && currentSpot && currentSpot->BiteFX()) usedRod->SetLine(currentSpot->BiteFX()->Object());
    fsm.ChangeState(fishingState::FISHING);
}

void FishingSystem::FishingEnter() {
    // Drawn anew on each entry, so every missed bite is followed by a fresh wait. With limits of 2
    // and 6, the next bite comes after 2 to 6 seconds.
    baitingTimeCounter = Random::Real(minFishWaitTime, maxFishWaitTime);
    waitingForFish = true;
    buttonFishing->SetActive(true);
}

void FishingSystem::FishingUpdate() {
    baitingTimeCounter -= Time::Delta();
    if (baitingTimeCounter > 0) return;
    waitingForFish = false;
    fsm.ChangeState(fishingState::FISHON);
}

void FishingSystem::FishOnEnter() {
    SetFishingInfo(true, "minigame-fishing-pull-rod");
    if (currentSpot && currentSpot->BiteFX()) currentSpot->BiteFX()->Play();
    PlayAudio(fishBiteAudio);
    if (const auto anim = PlayerScript::Existing()->playerAnimController) anim->PlayFishOnAnim(true);
    // The fish becomes the system's only at the bite. Until then it is null, which is how a pull
    // made too early ends with nothing.
    fish = currentSpot ? currentSpot->Fish() : nullptr;
    fishBiteTimeCounter = fishBiteWindow;
}

// Counts down the time to react. When it runs out, the bite's signs are taken back and the round
// returns to waiting; it does not end, and the spot does not draw again.
void FishingSystem::FishOnUpdate() {
    fishBiteTimeCounter -= Time::Delta();
    if (fishBiteTimeCounter > 0) return;
    SetFishingInfo(false, {});
    if (currentSpot && currentSpot->BiteFX()) currentSpot->BiteFX()->Stop();
    StopAudio();
    if (const auto anim = PlayerScript::Existing()->playerAnimController) anim->PlayFishOnAnim(false);
    fish = nullptr;
    fsm.ChangeState(fishingState::FISHING);
}

void FishingSystem::Cancel() {
    StopFishing();
    if (const auto anim = PlayerScript::Existing()->playerAnimController) anim->PlayCancelFishing();
    fsm.ChangeState(fishingState::DONEFISHING);
}

void FishingSystem::PullRod() {
    // Only a pull during a bite with a fish leads to the bar. A pull while waiting, or at a spot
    // whose draw gave nothing, ends the round.
    if (State() == fishingState::FISHON && fish) return fsm.ChangeState(fishingState::PULLINGFISH);
    Cancel();
}

void FishingSystem::PullReel() {
    fishingBar->StopPointer();
}

void FishingSystem::PullingFishEnter() {
    SetFishingInfo(true, "minigame-fishing-pull-reel");
    if (const auto anim = PlayerScript::Existing()->playerAnimController) anim->PlayTryCatchFishAnim();
    PlayReelingAudio();
    fishingBar->Object()->SetActive(true);
    // The difficulty is the rarity of the row that the fish was drawn from. The bar has to start
    // strictly between 0 and 1, or the next update ends the fight.
    fishingBar->InitializeBar(currentSpot ? currentSpot->BarDifficulty() : 0);
}

void FishingSystem::PullingFishUpdate() {
    const float meter = fishingBar->Meter();
    if (meter < 1 && meter > 0) return;
    StopFishing();
    // The outcome is only noted here and runs after the closing animation. A full meter of 1 or
    // more is a catch, and 0 or less loses the fish.
    onFishingRodPulled = meter >= 1 ? &FishingSystem::FishCaught : &FishingSystem::Fishloose;
    fsm.ChangeState(fishingState::DONEFISHING);
}

void FishingSystem::PullingFishExit() {
    StopReelingAudio();
    fishingBar->Object()->SetActive(false);
}

void FishingSystem::DoneFishingEnter() {
    SetFishingInfo(false, {});
    buttonFishing->SetActive(false);
    const auto anim = PlayerScript::Existing()->playerAnimController;
    // A fish lost at the bar is still set at this point, so it gets the long animation too.
    // Fishloose clears it when that time is over.
    isPullingRod = static_cast<bool>(fish);
    fishingAnimaDuration = fish ? caughFishDur : kNoFishSeconds;
    if (anim) {
        anim->PlayCaughFishAnim(isPullingRod);
        anim->PlayFishOnAnim(false);
    }
}

void FishingSystem::DoneFishingUpdate() {
    fishingAnimaDuration -= Time::Delta();
    if (fishingAnimaDuration > 0) return;
    // The outcome has to run before the change to IDLE, because DoneFishingExit looks at fish to
    // choose its way out. The pointer is emptied before the call, so an outcome cannot run twice.
    if (isPullingRod && onFishingRodPulled) (this->*std::exchange(onFishingRodPulled, nullptr))();
    fsm.ChangeState(fishingState::IDLE);
}

void FishingSystem::DoneFishingExit() {
    StopAudio();
    StopReelingAudio();
    if (usedRod) usedRod->Object()->SetActive(false);
    if (fish) {
        // The panel with the catch stays open for 2 seconds before the view fades. The state is
        // IDLE by then, so input does nothing, and fish stays set until the reset.
        Delay(2, [this] {
            GotFishUI->ButtonAnimationClose();
            SetActiveMinigameCamera(false, {this, &FishingSystem::ResetFishingSystem});
        });
        return;
    }
    SetActiveMinigameCamera(false, {this, [this] {
                                        ResetFishingSystem();
                                        Notify("minigame-fishing-catch-nothing");
                                    }});
}

// The ending shared by Cancel and the bar: it removes the line and the bite effect but leaves fish
// alone, since DoneFishingEnter still needs it.
void FishingSystem::StopFishing() {
    StopAudio();
    PlayReelingAudio();
    if (usedRod) usedRod->DisableFishingLine();
    if (currentSpot && currentSpot->BiteFX()) currentSpot->BiteFX()->Stop();
}

// Runs only with fish set, as DoneFishingUpdate checks isPullingRod first. StartFishing has made
// sure of room for the one item added here.
void FishingSystem::FishCaught() {
    if (currentSpot && currentSpot->isSpecialDrop()) currentSpot->SpecialRewardClaimed();
    if (currentSpot && currentSpot->JumpFX()) currentSpot->JumpFX()->Play();
    PlaySFX("Claim Reward");
    GotFishUI->ButtonAnimationOpen();
    gotFishUIText->SetStringIDText("mini-game-fishing-got-reward",
                                   {SubstituteText::OfText("[itemReward]", fish->itemNameID)});
    gotFishIcon->SetSprite(fish->ItemSprite());
    InventoryManager::Instance()->AddItem(fish, InventoryTypeEnum::GlobalBag, 1, {}, ItemSourceChangeEnum::System);
    AchievementManager::Instance()->AddAchievementProgress(achievementGroup, 1);
    VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialMinigameFish);
}

void FishingSystem::Fishloose() {
    fish = nullptr;
    // Said while the fishing screen still hides the HUD.
    Notify("minigame-fishing-fish-loose", {.bypassStopNotify = true});
}

void FishingSystem::ResetFishingSystem() {
    fishingBar->Object()->SetActive(false);
    fish = nullptr;
    isPullingRod = false;
    fishingAnimaDuration = 0;
    usedRod = nullptr;
    // The spot has to be reset before the reference goes, or its interact area would stay off and
    // nobody could fish there again.
    if (currentSpot) currentSpot->ResetSpot();
    currentSpot = nullptr;
}

void FishingSpot::Describe(Type<FishingSpot>& type) {
    using Self = FishingSpot;
    type.Field("fishingSystem", &Self::fishingSystem).Required();
    type.Field("fishChances", &Self::fishChances);
    type.Field("specialDrop", &Self::specialDrop);
    type.Field("fishBiteFX", &Self::fishBiteFX);
    type.Field("fishJumpFX", &Self::fishJumpFX);
    type.Field("playerFishingPos", &Self::playerFishingPos).Required();
    type.Field("interactArea", &Self::interactArea);
    type.Operation("InitializeSpot", &Self::InitializeSpot);
}

void FishingSpot::InitializeSpot() {
    Delay(0.1f, &FishingSpot::StartFishing);
}

void FishingSpot::StartFishing() {
    // Checked before the round starts, because a catch is put into the bag without another check.
    if (InventoryManager::Instance()->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag, 1)) {
        return Refuse("popup-inventory-full");
    }
    InitFishing();
}

void FishingSpot::DrawFish(bool premium) {
    activeFishChance = GetItemDropCollection(premium);
    fishDrawn = GetFishes();
}

// The fish is settled before the cast; the wait and the bar decide only whether the player lands
// it. The spot must be handed over before StartMinigame, which reads the player's position from
// it.
void FishingSpot::InitFishing() {
    DrawFish(fishingSystem->UsingPremiumBait);
    fishingSystem->SetCurrentSpot(this);
    fishingSystem->StartMinigame();
    if (interactArea) interactArea->SetEnabled(false);
}

void FishingSpot::ResetSpot() {
    activeFishChance = nullptr;
    fishDrawn = nullptr;
    if (interactArea) interactArea->SetEnabled(true);
}

void FishingSpot::SpecialRewardClaimed() {
    const auto cooldowns = CooldownManager::Instance();
    // Starts the pause during which GetItemDropCollection passes over the special table. A
    // cooldown still running is not started again.
    if (cooldowns->IsCooldownDone(kSpecialCooldown)) cooldowns->StartCooldown(kSpecialCooldown);
}

// Picks the table for the bait, or the special one in its place. The result points into this
// spot's own members, so fishChances must not change while it is in use.
const ItemDropChances* FishingSpot::GetItemDropCollection(bool premium) {
    const auto table = std::ranges::find(fishChances, premium, &FishChances::usePremiumBait);
    if (table == fishChances.end()) return nullptr;
    const auto cooldowns = CooldownManager::Instance();
    // The special table needs a cooldown that is both known and over. If the key is unknown, it is
    // never drawn.
    if (!cooldowns->FindCooldown(kSpecialCooldown) || !cooldowns->IsCooldownDone(kSpecialCooldown)) return &*table;
    // The roll is never below 1, so chances of 0 rule the special table out, while 100 lets it win
    // every time.
    if (Random::Real(1, 100) <= static_cast<float>(specialDrop.chances)) return &specialDrop;
    return &*table;
}

Ref<BuildItem> FishingSpot::GetFishes() {
    if (!activeFishChance) return nullptr;
    // Walks down the rows with one roll. If chance and trueChance are 50 in the first row and 30
    // in the second, a roll of 60 passes the first, drops to 10 and takes the second.
    fishRoll = Random::Real(0, activeFishChance->totalChances());
    for (const Chances& row : activeFishChance->itemChances) {
        if (fishRoll <= static_cast<float>(row.chance)) {
            barDifficulty = row.rarity;
            // Within the row every item is equally likely to be picked. An empty row gives no
            // fish, which is how a table can hold blanks.
            return row.item.empty() ? nullptr : Random::Pick(row.item);
        }
        fishRoll -= row.trueChance;
    }
    return nullptr;
}

void OnTriggerFishing::Describe(Type<OnTriggerFishing>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("spot", &OnTriggerFishing::spot).Required();
}

void OnTriggerFishing::Execute() {
    TriggerEventBaseClass::Execute();
    spot->InitializeSpot();
}

}  // namespace pundo
