#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/framework/MoneyType.h"
#include "game/minigames/market/NightMarket.h"

namespace pundo {

class Collider;
class MinigamePanahBalon;
class MinigamePasarMalamRewardUI;
class MinigamePasarMalamUI;
class ParticleEmitter;
class Text;

enum class PanahBalonType { Green, Purple, Gold, Black };

// One kind of balloon: its look, its worth (which may be negative), how long it stays up and how often it comes.
struct PanahBalonData {
    static void Describe(Type<PanahBalonData>& type);

    PanahBalonType balloonType = PanahBalonType::Green;
    float scoreValue = 25;     // points
    float lifetime = 2;        // seconds
    float spawnChance = 0.5f;  // a weight among the balloons
};

// A balloon on the board, in one slot. A tap on it sends an arrow; one that nobody taps goes down by itself.
class PanahBalonBalloon : public Component, public PressHandler {
public:
    static void Describe(Type<PanahBalonBalloon>& type);

    void Initialize(Ref<MinigamePanahBalon> owner, int slot, const PanahBalonData& data);
    bool ReserveForHit();
    void PlayPopAnimation(Callback<> onDone);
    void PlayExpireAnimation(Callback<> onDone);
    void DeactivateBalloon();
    void ForceDestroy() { DeactivateBalloon(); }
    void UpdatePointDisplay();
    void ApplyVisualTheme();
    void StopLifetimeRoutine();

    int SlotIndex() const { return slotIndex; }
    const PanahBalonData* BalloonData() const { return isInitialized ? &balloonData : nullptr; }
    bool IsReserved() const { return isReserved; }

    void OnPointerDown(const PointerEvent& event) override { Tapped(); }
    void OnPointerClick(const PointerEvent& event) override { Tapped(); }

private:
    void Tapped();
    Routine Lifetime();

    Ref<Text> pointText;
    Ref<SceneObject> balonIjoVisual;
    Ref<SceneObject> balonUnguVisual;
    Ref<SceneObject> balonEmasVisual;
    Ref<SceneObject> balonHitamVisual;
    Ref<MinigamePanahBalon> owner;
    PanahBalonData balloonData;
    int slotIndex = -1;  // index of its slot, -1 for none
    bool isReserved = false;
    bool isInitialized = false;
    RoutineHandle lifetimeRoutine;
    Ref<Collider> cachedCollider;
};

// The dart that flies to a tapped balloon along a low arc.
class PanahBalonArrow : public Component {
public:
    static void Describe(Type<PanahBalonArrow>& type);

    void Launch(Vec3 start, Vec3 target, float seconds, float arcHeight, Callback<> onArrived);
};

// Balloon darts: balloons of four colours come up in the board's slots for a moment each, and a tap sends a dart to
// one; its worth counts when the dart arrives.
class MinigamePanahBalon : public PasarMalamMinigameBase {
public:
    static void Describe(Type<MinigamePanahBalon>& type);

    void StartMinigame() override;
    void AfterCountDownEnd() override;
    void EndMinigame() override;

    void OnBalloonClicked(Ref<PanahBalonBalloon> balloon);
    void OnBalloonExpired(Ref<PanahBalonBalloon> balloon);
    void LaunchArrow(Ref<PanahBalonBalloon> balloon);
    void ApplyBalloonResult(Ref<PanahBalonBalloon> balloon);
    void ReleaseSlot(int slot, Ref<PanahBalonBalloon> balloon);
    void SpawnInitialWave();
    void StartSpawnLoop();
    void StopSpawnLoop();
    bool SpawnBalloonAtRandomFreeSlot();
    int GetRandomFreeSlotIndex() const;
    const PanahBalonData* GetWeightedBalloonData() const;
    void EnsureSlotObjectsInitialized();
    void CacheSpawnPoints();
    void EnsureSpawnInitialized();
    void ResetRuntimeData();
    void ClearRuntimeObjects();
    void UpdateScoreUI();
    static Ref<SceneObject> GetSafeRuntimeParent(Ref<SceneObject> candidate);
    void StartMinigameWithFee();
    void StartMinigameWithAds();

    const std::vector<Ref<PanahBalonBalloon>>& ActiveBalloons() const { return activeBalloons; }
    int SlotCount() const { return Count(spawnPoints); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine SpawnLoop();

    Ref<SceneObject> gameplayHUD;
    Ref<SceneObject> menuUI;
    Ref<MinigamePasarMalamUI> scoreUI;
    Ref<MinigamePasarMalamRewardUI> rewardUI;
    Ref<SceneObject> spawnPointRoot;
    std::vector<Ref<SceneObject>> spawnPoints;
    Ref<SceneObject> balloonParent;
    Ref<PanahBalonBalloon> balloonPrefab;
    Ref<ParticleEmitter> hitEffectPrefab;
    std::vector<Ref<PanahBalonBalloon>> slotBalloons;
    std::vector<Ref<ParticleEmitter>> slotHitEffects;
    std::vector<PanahBalonData> balloonDataList;
    int initialSpawnCount = 6;      // balloons
    int maxConcurrentBalloon = 12;  // balloons
    Vec2 spawnDelayRange{0.5f, 1};  // seconds between balloons
    Ref<PanahBalonArrow> arrowPrefab;
    Ref<SceneObject> arrowSpawnPoint;
    Ref<SceneObject> arrowParent;
    float arrowTravelDuration = 0.35f;  // seconds
    float arrowArcHeight = 0.45f;       // metres
    std::string sfxArrowLaunch;
    std::string sfxPopBalon;
    MoneyType entryFeeCurrency = MoneyType::Lp;
    float entryFee = 1000;  // in entryFeeCurrency
    Ref<SceneObject> npcMinigame;

    std::vector<Ref<PanahBalonBalloon>> activeBalloons;
    std::vector<Ref<SceneObject>> activeArrows;
    std::vector<Ref<PanahBalonBalloon>> balloonBySlot;
    RoutineHandle spawnRoutine;
};

}  // namespace pundo
