#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/framework/audio/AudioData.h"
#include "game/framework/simpleFSM.h"
#include "game/items/definitions/ItemDropChances.h"
#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/minigames/studio/Minigame.h"

namespace pundo {

class AnimationOpenClose;
class AudioSource;
class BuildItem;
class FishingBar;
class FishingSpot;
class Image;
class LanguageText;
class ParticleEmitter;
class Polyline;

// A sound of fishing: once over whatever plays, or as the source's loop.
struct FishingAudio {
    static void Describe(Type<FishingAudio>& type);

    AudioClass clip;
    bool loop = false;
};

// A catch table, for plain bait or premium.
struct FishChances : ItemDropChances {
    static void Describe(Type<FishChances>& type);

    bool usePremiumBait = false;
};

// The player's rod: a line from its tip to the lure while it is out.
class FishingRod : public Component {
public:
    static void Describe(Type<FishingRod>& type);

    void SetLine(Ref<SceneObject> lureAt);
    void DisableFishingLine();
    bool IsLineActive() const { return lineIsActive; }

private:
    void OnFrame() override;

    Ref<Polyline> fishingLine;
    Ref<SceneObject> rodTip;
    Ref<SceneObject> lure;
    bool lineIsActive = false;
};

// The one runner of every spot's attempt: the cast, the wait for a bite, the pull, and the reel bar that lands the
// fish or loses it.
class FishingSystem : public studio::Minigame {
public:
    enum class fishingState { IDLE, STARTFISHING, FISHING, FISHON, PULLINGFISH, DONEFISHING };

    static void Describe(Type<FishingSystem>& type);

    void InitMinigame() override;
    void StartMinigame() override;
    // A pull of the rod, or a turn of the reel, by the state.
    void FishingInteract();
    bool IsFishing() const;
    fishingState State() const { return fsm.currentstate; }
    Ref<FishingSpot> CurrentSpot() const { return currentSpot; }
    void SetCurrentSpot(Ref<FishingSpot> spot) { currentSpot = spot; }
    Ref<BuildItem> HookedFish() const { return fish; }
    Ref<FishingBar> Bar() const { return fishingBar; }

    float minFishWaitTime = 3;    // seconds, as are the wait's other end and the bite window
    float maxFishWaitTime = 8;    // seconds
    float fishBiteWindow = 1.5f;  // seconds
    bool UsingPremiumBait = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetActiveMinigameCamera(bool active, Callback<> onDone);
    Routine CameraIn();
    void SetFishingInfo(bool show, const std::string& textID);
    void PlayAudio(const FishingAudio& audio);
    void StopAudio();
    void PlayReelingAudio();
    void StopReelingAudio();
    void StopFishing();
    void PullRod();
    void PullReel();
    void Cancel();
    void FishCaught();
    void Fishloose();
    void ResetFishingSystem();

    void StartFishingEnter();
    void StartFishingUpdate();
    void FishingEnter();
    void FishingUpdate();
    void FishOnEnter();
    void FishOnUpdate();
    void PullingFishEnter();
    void PullingFishUpdate();
    void PullingFishExit();
    void DoneFishingEnter();
    void DoneFishingUpdate();
    void DoneFishingExit();

    simpleFSM<fishingState> fsm;
    Ref<SceneObject> fishingCamera;
    Ref<SceneObject> UIFishing;
    Ref<SceneObject> buttonFishing;
    Ref<FishingBar> fishingBar;
    Ref<AnimationOpenClose> fishingInfo;
    Ref<LanguageText> fishingActionText;
    Ref<AnimationOpenClose> GotFishUI;
    Ref<LanguageText> gotFishUIText;
    Ref<Image> gotFishIcon;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> reelingAudioSource;
    FishingAudio reelAudio;
    FishingAudio fishBiteAudio;
    FishingAudio lureDipAudio;
    Ref<FishingSpot> currentSpot;
    void (FishingSystem::*onFishingRodPulled)() = nullptr;
    float baitingTimeCounter = 0;    // seconds left, as in the two below
    float fishBiteTimeCounter = 0;   // seconds
    float fishingAnimaDuration = 0;  // seconds
    Ref<BuildItem> fish;
    bool waitingForFish = false;
    bool isFishingInfoActive = false;
    bool isPullingRod = false;
    Ref<FishingRod> usedRod;
    float castRodDur = 1.23f;    // seconds, as is the catch
    float caughFishDur = 1.23f;  // seconds
};

// A place to fish from: its catch tables, its effects and where the player stands.
class FishingSpot : public Component {
public:
    static void Describe(Type<FishingSpot>& type);

    void InitializeSpot();
    void StartFishing();
    void InitFishing();
    // The table and the fish of an attempt, fixed as it begins.
    void DrawFish(bool premium);
    void ResetSpot();
    bool isSpecialDrop() const { return activeFishChance == &specialDrop; }
    void SpecialRewardClaimed();
    // The table of this attempt: the first of the bait's kind, or now and then the special one.
    const ItemDropChances* GetItemDropCollection(bool premium);
    // Draws the attempt's fish, and the rarity that sets the reel bar.
    Ref<BuildItem> GetFishes();

    int BarDifficulty() const { return barDifficulty; }
    Ref<BuildItem> Fish() const { return fishDrawn; }
    Ref<ParticleEmitter> BiteFX() const { return fishBiteFX; }
    Ref<ParticleEmitter> JumpFX() const { return fishJumpFX; }
    Ref<SceneObject> PlayerFishingPos() const { return playerFishingPos; }

    std::vector<FishChances> fishChances;
    SpecialItemDropChances specialDrop;

private:
    Ref<FishingSystem> fishingSystem;
    Ref<ParticleEmitter> fishBiteFX;
    Ref<ParticleEmitter> fishJumpFX;
    Ref<SceneObject> playerFishingPos;
    Ref<Collider> interactArea;
    const ItemDropChances* activeFishChance = nullptr;
    float fishRoll = 0;     // in the table's chance weights
    int barDifficulty = 0;  // index of the bar's difficulty
    Ref<BuildItem> fishDrawn;
};

// The interaction at a spot.
class OnTriggerFishing : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerFishing>& type);

    void Execute() override;

private:
    Ref<FishingSpot> spot;
};

}  // namespace pundo
