/*
 * Runs a timed darts round: balloons come up in fixed slots, a tap reserves one and sends a pooled
 * arrow, and the points count when the arrow lands. Balloons and hit effects are made once per
 * slot, then switched on and off, and the vectors holding them share the slot index with
 * balloonBySlot, which marks the taken slots. StartMinigame resets the board, AfterCountDownEnd
 * fills it and starts the spawn loop, and EndMinigame clears it before settling the prize. A hit
 * or an expiry frees its slot through ReleaseSlot.
 */
#include "game/minigames/market/BalloonDarts.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/GameManager.h"
#include "game/framework/pools/ObjectPoolManager.h"
#include "game/minigames/market/MarketMenus.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"

namespace pundo {
namespace {

using Self = MinigamePanahBalon;
using State = PasarMalamMinigameBase::PasarMalamMinigameState;

constexpr int kArrowPoolSize = 5;
// Within this squared distance, one centimetre, the way to the target is too short to take a
// direction from, so the arrow keeps the rotation it has.
constexpr float kNearlyThere = 1e-4f;  // squared metres

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// A negative spawnChance counts as zero, so the running sum in GetWeightedBalloonData never goes
// backwards.
float Weight(const PanahBalonData& data) {
    return std::max(data.spawnChance, 0.0f);
}

}  // namespace

void PanahBalonData::Describe(Type<PanahBalonData>& type) {
    type.Field("balloonType", &PanahBalonData::balloonType);
    type.Field("scoreValue", &PanahBalonData::scoreValue);
    type.Field("lifetime", &PanahBalonData::lifetime);
    type.Field("spawnChance", &PanahBalonData::spawnChance);
}

void PanahBalonBalloon::Describe(Type<PanahBalonBalloon>& type) {
    type.Field("pointText", &PanahBalonBalloon::pointText);
    type.Field("balonIjoVisual", &PanahBalonBalloon::balonIjoVisual);
    type.Field("balonUnguVisual", &PanahBalonBalloon::balonUnguVisual);
    type.Field("balonEmasVisual", &PanahBalonBalloon::balonEmasVisual);
    type.Field("balonHitamVisual", &PanahBalonBalloon::balonHitamVisual);
}

// Brings a slot's balloon up for a new turn. The object is reused, so this has to undo what the
// last turn left: the reservation, the disabled collider and the hidden object. isInitialized is
// set before the display calls because both return early without it.
void PanahBalonBalloon::Initialize(Ref<MinigamePanahBalon> game, int slot, const PanahBalonData& data) {
    owner = game;
    slotIndex = slot;
    balloonData = data;
    isReserved = false;
    isInitialized = true;
    if (!cachedCollider) cachedCollider = Get<Collider>();
    if (cachedCollider) cachedCollider->SetEnabled(true);
    Object()->SetActive(true);
    UpdatePointDisplay();
    ApplyVisualTheme();
    // A timer left from an earlier turn would take this balloon down too soon.
    StopLifetimeRoutine();
    lifetimeRoutine = StartRoutine(Lifetime());
}

Routine PanahBalonBalloon::Lifetime() {
    // A lifetime of zero or less still leaves the balloon up for a tenth of a second.
    co_await Seconds(isInitialized ? std::max(balloonData.lifetime, 0.1f) : 1.0f);
    // A reserved balloon has an arrow on its way, and its slot is freed by ApplyBalloonResult
    // instead.
    if (isReserved || !owner) co_return;
    DeactivateBalloon();
    owner->OnBalloonExpired(Ref<PanahBalonBalloon>(this));
}

// Pointer down and pointer click both end here, so one tap can arrive twice; ReserveForHit turns
// the second one away.
void PanahBalonBalloon::Tapped() {
    if (isInitialized && owner) owner->OnBalloonClicked(Ref<PanahBalonBalloon>(this));
}

// Claims the balloon for one arrow and returns true to the first caller only. Stopping the timer
// keeps the balloon up until the arrow lands, even if its lifetime would have run out during the
// flight.
bool PanahBalonBalloon::ReserveForHit() {
    if (!isInitialized || isReserved) return false;
    isReserved = true;
    StopLifetimeRoutine();
    if (cachedCollider) cachedCollider->SetEnabled(false);
    return true;
}

// Hides the balloon and calls onDone before returning, so the slot is already free when
// ApplyBalloonResult gets control back.
void PanahBalonBalloon::PlayPopAnimation(Callback<> onDone) {
    DeactivateBalloon();
    if (onDone) onDone();
}

void PanahBalonBalloon::PlayExpireAnimation(Callback<> onDone) {
    DeactivateBalloon();
    if (onDone) onDone();
}

void PanahBalonBalloon::DeactivateBalloon() {
    StopLifetimeRoutine();
    if (cachedCollider) cachedCollider->SetEnabled(false);
    Object()->SetActive(false);
}

void PanahBalonBalloon::StopLifetimeRoutine() {
    lifetimeRoutine.Stop();
    lifetimeRoutine = {};
}

void PanahBalonBalloon::UpdatePointDisplay() {
    if (!pointText || !isInitialized) return;
    // Under the default rounding mode a half goes to the even neighbour, so 2.5 shows as 2 and 3.5
    // as 4. The score itself still uses the unrounded value.
    pointText->SetText(fmt::format("{}", static_cast<int>(std::nearbyint(balloonData.scoreValue))));
}

// Sets all four looks on each turn, since the same object may have worn another colour the last
// time.
void PanahBalonBalloon::ApplyVisualTheme() {
    if (!isInitialized) return;
    Show(balonIjoVisual, balloonData.balloonType == PanahBalonType::Green);
    Show(balonUnguVisual, balloonData.balloonType == PanahBalonType::Purple);
    Show(balonEmasVisual, balloonData.balloonType == PanahBalonType::Gold);
    Show(balonHitamVisual, balloonData.balloonType == PanahBalonType::Black);
}

void PanahBalonArrow::Describe(Type<PanahBalonArrow>& type) {
    type.Register();
}

void PanahBalonArrow::Launch(Vec3 start, Vec3 target, float seconds, float arcHeight, Callback<> onArrived) {
    const Ref<SceneObject> arrow = Object();
    // A reused arrow must not keep a tween from an earlier flight, or two of them would move it at
    // once.
    Tween::CancelAll(arrow);
    arrow->SetPosition(start);
    if (glm::dot(target - start, target - start) > kNearlyThere) arrow->SetRotation(LookRotation(target - start));
    Tween::Value(arrow, 0.0f, 1.0f, std::max(seconds, 0.05f),
                 {this,
                  [=, this](float t) {
                      // A straight line plus a sine hump that is zero at both ends. With arcHeight
                      // 0.45 the arrow is 0.45 above the line at t = 0.5 and about 0.32 above it
                      // at t = 0.25.
                      const Vec3 at = start + Clamp01(t) * (target - start) + kUp * (std::sin(t * kPi) * arcHeight);
                      arrow->SetPosition(at);
                      if (glm::dot(target - at, target - at) > kNearlyThere)
                          arrow->SetRotation(LookRotation(target - at));
                  }})
        .OnComplete({this, [arrow, onArrived] {
                         // The callback runs before the arrow goes back to the pool, so the game
                         // has dropped it from activeArrows by the time it can be handed out
                         // again.
                         if (onArrived) onArrived();
                         if (const auto pools = ObjectPoolManager::Existing()) pools->BackToPool(arrow);
                     }});
}

void MinigamePanahBalon::Describe(Type<MinigamePanahBalon>& type) {
    type.Base<PasarMalamMinigameBase>();
    type.Field("gameplayHUD", &Self::gameplayHUD);
    type.Field("menuUI", &Self::menuUI);
    type.Field("scoreUI", &Self::scoreUI);
    type.Field("rewardUI", &Self::rewardUI);
    type.Field("spawnPointRoot", &Self::spawnPointRoot);
    type.Field("spawnPoints", &Self::spawnPoints);
    type.Field("balloonParent", &Self::balloonParent);
    type.Field("balloonPrefab", &Self::balloonPrefab);
    type.Field("hitEffectPrefab", &Self::hitEffectPrefab);
    type.Field("balloonDataList", &Self::balloonDataList);
    type.Field("initialSpawnCount", &Self::initialSpawnCount);
    type.Field("maxConcurrentBalloon", &Self::maxConcurrentBalloon);
    type.Field("spawnDelayRange", &Self::spawnDelayRange);
    type.Field("arrowPrefab", &Self::arrowPrefab);
    type.Field("arrowSpawnPoint", &Self::arrowSpawnPoint);
    type.Field("arrowParent", &Self::arrowParent);
    type.Field("arrowTravelDuration", &Self::arrowTravelDuration);
    type.Field("arrowArcHeight", &Self::arrowArcHeight);
    type.Field("sfxArrowLaunch", &Self::sfxArrowLaunch).Names("sound");
    type.Field("sfxPopBalon", &Self::sfxPopBalon).Names("sound");
    type.Field("entryFeeCurrency", &Self::entryFeeCurrency);
    type.Field("entryFee", &Self::entryFee);
    type.Field("npcMinigame", &Self::npcMinigame);
    type.Operation("StartMinigameWithFee", &Self::StartMinigameWithFee);
    type.Operation("StartMinigameWithAds", &Self::StartMinigameWithAds);
}

void MinigamePanahBalon::OnFirstFrame() {
    PasarMalamMinigameBase::OnFirstFrame();
    EnsureSlotObjectsInitialized();
    ResetRuntimeData();
    if (arrowPrefab) {
        const auto pools = ObjectPoolManager::Instance();
        const std::string& name = arrowPrefab->Object()->Name();
        // The pool goes by the prefab object's name, the same key LaunchArrow draws with. It is
        // registered only if no pool has that name yet.
        if (!pools->IsPoolExists(name)) pools->RegisterPool(arrowPrefab->Object(), kArrowPoolSize, false);
    }
}

void MinigamePanahBalon::CacheSpawnPoints() {
    if (spawnPoints.empty() && spawnPointRoot) spawnPoints = spawnPointRoot->Children();
    if (spawnPoints.empty()) {
        Log::Warning("{}: spawn points untuk minigame panah balon belum diisi.", Object()->Name());
    }
    // Sized even when there are no spawn points, so the slot vectors keep matching lengths.
    balloonBySlot.assign(spawnPoints.size(), nullptr);
}

// Can be called again at any time: it fills gaps and leaves existing balloons and effects alone.
// Both are made switched off and wait for their slot's turn.
void MinigamePanahBalon::EnsureSlotObjectsInitialized() {
    if (spawnPoints.empty()) CacheSpawnPoints();
    if (spawnPoints.empty()) return;
    const std::size_t slots = spawnPoints.size();
    if (slotBalloons.size() != slots) slotBalloons.assign(slots, nullptr);
    if (slotHitEffects.size() != slots) slotHitEffects.assign(slots, nullptr);
    const Ref<SceneObject> parent = GetSafeRuntimeParent(balloonParent);
    for (std::size_t i = 0; i < slots; ++i) {
        const Ref<SceneObject>& slot = spawnPoints[i];
        // An empty entry is skipped, not removed, so index i means the same slot in all the
        // vectors.
        if (!slot) continue;
        if (!slotBalloons[i] && balloonPrefab) {
            slotBalloons[i] = Instantiate(balloonPrefab, slot->Position(), slot->Rotation(), parent);
            slotBalloons[i]->Object()->SetActive(false);
        }
        if (!slotHitEffects[i] && hitEffectPrefab) {
            slotHitEffects[i] = Instantiate(hitEffectPrefab, slot->Position(), slot->Rotation(), parent);
            slotHitEffects[i]->Object()->SetActive(false);
        }
    }
}

// A runtime object goes under its parent only while that lives in the scene; else it goes to the scene's top.
Ref<SceneObject> MinigamePanahBalon::GetSafeRuntimeParent(Ref<SceneObject> candidate) {
    if (!candidate || candidate->IsDoomed()) return nullptr;
    return candidate;
}

void MinigamePanahBalon::EnsureSpawnInitialized() {
    EnsureSlotObjectsInitialized();
    // Marks are wiped only when the slot count has changed; otherwise balloons that are up keep
    // their slots.
    if (balloonBySlot.size() != spawnPoints.size()) balloonBySlot.assign(spawnPoints.size(), nullptr);
}

// The loop stops first so that it can't put a balloon on the board that is being cleared.
void MinigamePanahBalon::ResetRuntimeData() {
    StopSpawnLoop();
    ClearRuntimeObjects();
    EnsureSpawnInitialized();
}

// Empties the board without destroying anything. It goes through slotBalloons rather than
// activeBalloons, so it reaches each balloon made, whether or not it is up.
void MinigamePanahBalon::ClearRuntimeObjects() {
    for (const Ref<PanahBalonBalloon>& balloon : slotBalloons) {
        if (balloon) balloon->DeactivateBalloon();
    }
    for (Ref<PanahBalonBalloon>& entry : balloonBySlot) entry = nullptr;
    for (const Ref<ParticleEmitter>& effect : slotHitEffects) {
        if (effect) effect->Object()->SetActive(false);
    }
    if (const auto pools = ObjectPoolManager::Existing()) {
        for (const Ref<SceneObject>& arrow : activeArrows) {
            if (arrow) {
                // The flight has to end before the arrow is pooled, or its tween would go on
                // moving an object that may already be in use again.
                Tween::CancelAll(arrow);
                pools->BackToPool(arrow);
            }
        }
    }
    activeArrows.clear();
    activeBalloons.clear();
}

void MinigamePanahBalon::StartMinigame() {
    PasarMalamMinigameBase::StartMinigame();
    currentScore = missCount = succesCount = 0;
    Show(npcMinigame, false);
    Show(gameplayHUD, true);
    Show(menuUI, false);
    if (scoreUI) {
        scoreUI->ResetUI();
        // The whole time stands on the clock through the countdown.
        scoreUI->SetTimeSlider(1, minigameDuration);
    }
    ResetRuntimeData();
    UpdateScoreUI();
}

// The base call comes first because SpawnLoop ends at once unless currentState is GAME when it
// begins.
void MinigamePanahBalon::AfterCountDownEnd() {
    PasarMalamMinigameBase::AfterCountDownEnd();
    EnsureSpawnInitialized();
    SpawnInitialWave();
    StartSpawnLoop();
}

void MinigamePanahBalon::OnFrame() {
    PasarMalamMinigameBase::OnFrame();
    if (currentState != State::GAME || !scoreUI) return;
    // The share of time left, such as 15 of 60 seconds giving 0.25. A duration of zero gives 0
    // instead of dividing by it.
    const float left = minigameDuration > 0 ? Clamp01(currentDuration / minigameDuration) : 0;
    scoreUI->SetTimeSlider(left, currentDuration);
}

void MinigamePanahBalon::SpawnInitialWave() {
    if (!balloonPrefab || spawnPoints.empty() || initialSpawnCount < 0) return;
    // With 6 wanted, a cap of 12 and 4 slots, the limit is 4 and four balloons are tried.
    const int limit = std::min(maxConcurrentBalloon, SlotCount());
    for (int i = std::min(initialSpawnCount, limit); i > 0; --i) SpawnBalloonAtRandomFreeSlot();
}

void MinigamePanahBalon::StartSpawnLoop() {
    StopSpawnLoop();
    spawnRoutine = StartRoutine(SpawnLoop());
}

void MinigamePanahBalon::StopSpawnLoop() {
    spawnRoutine.Stop();
    spawnRoutine = {};
}

Routine MinigamePanahBalon::SpawnLoop() {
    // The two ends of the range may be set in either order.
    const float least = std::min(spawnDelayRange.x, spawnDelayRange.y);
    const float most = std::max(spawnDelayRange.x, spawnDelayRange.y);
    while (currentState == State::GAME) {
        co_await Seconds(MarketDice::Real(least, most));
        // The round may have ended during the wait, so the state is checked again before spawning.
        if (currentState != State::GAME) co_return;
        SpawnBalloonAtRandomFreeSlot();
    }
}

// Puts up one balloon, or returns false and changes nothing when the board is full or a needed
// piece is missing. SpawnLoop ignores the result and simply tries again after its next delay.
bool MinigamePanahBalon::SpawnBalloonAtRandomFreeSlot() {
    if (!balloonPrefab || spawnPoints.empty()) return false;
    // Reserved balloons still count here, as they leave activeBalloons only when their slot is
    // released.
    if (Count(activeBalloons) >= std::min(maxConcurrentBalloon, SlotCount())) return false;
    const int slot = GetRandomFreeSlotIndex();
    if (slot < 0 || !spawnPoints[slot]) return false;
    const PanahBalonData* kind = GetWeightedBalloonData();
    if (!kind) return false;
    const Ref<PanahBalonBalloon> balloon = slot < Count(slotBalloons) ? slotBalloons[slot] : nullptr;
    if (!balloon) return false;
    balloon->Initialize(Ref<MinigamePanahBalon>(this), slot, *kind);
    balloonBySlot[slot] = balloon;
    activeBalloons.push_back(balloon);
    return true;
}

int MinigamePanahBalon::GetRandomFreeSlotIndex() const {
    std::vector<int> free;
    for (int i = 0; i < Count(balloonBySlot); ++i) {
        if (!balloonBySlot[i]) free.push_back(i);
    }
    // -1 means that no slot is free.
    return free.empty() ? -1 : free[MarketDice::Int(0, Count(free))];
}

// Picks a kind in proportion to its weight. With weights 0.5, 0.3 and 0.2 the total is 1; a draw
// of 0.6 passes the first sum, 0.5, and stops at the second, 0.8. The pointer leads into
// balloonDataList, and Initialize copies what it needs from it.
const PanahBalonData* MinigamePanahBalon::GetWeightedBalloonData() const {
    if (balloonDataList.empty()) {
        Log::Warning("{}: balloonDataList belum diisi.", Object()->Name());
        return nullptr;
    }
    float total = 0;
    for (const PanahBalonData& each : balloonDataList) total += Weight(each);
    // When no kind has a positive weight, they all get an equal chance.
    if (total <= 0) return &balloonDataList[MarketDice::Int(0, Count(balloonDataList))];
    const float r = MarketDice::Real(0, total);
    float sum = 0;
    for (const PanahBalonData& each : balloonDataList) {
        sum += Weight(each);
        if (r <= sum) return &each;
    }
    return &balloonDataList.back();
}

void MinigamePanahBalon::OnBalloonClicked(Ref<PanahBalonBalloon> balloon) {
    // ReserveForHit comes last because it changes the balloon: a tap outside the round must not
    // reserve it.
    if (currentState != State::GAME || !balloon || !balloon->ReserveForHit()) return;
    LaunchArrow(balloon);
}

// The balloon has already hidden itself in Lifetime, so only the bookkeeping is left.
void MinigamePanahBalon::OnBalloonExpired(Ref<PanahBalonBalloon> balloon) {
    if (balloon) ReleaseSlot(balloon->SlotIndex(), balloon);
}

// Sends an arrow to a balloon that OnBalloonClicked has reserved. The target is read once, at
// launch.
void MinigamePanahBalon::LaunchArrow(Ref<PanahBalonBalloon> balloon) {
    const Vec3 from = arrowSpawnPoint ? arrowSpawnPoint->Position() : Object()->Position();
    const Vec3 to = balloon->Object()->Position();
    PlayMarketSound(sfxArrowLaunch);
    if (arrowPrefab) {
        const auto pools = ObjectPoolManager::Instance();
        const Ref<SceneObject> arrow =
            pools->SpawnFromPool(arrowPrefab->Object()->Name(), true, GetSafeRuntimeParent(arrowParent));
        if (arrow) {
            arrow->SetPose(from, kNoRotation);
            // Listed before the launch so that ClearRuntimeObjects can find it in flight; the
            // arrival callback takes it off again.
            activeArrows.push_back(arrow);
            arrow->Get<PanahBalonArrow>()->Launch(from, to, arrowTravelDuration, arrowArcHeight,
                                                  {this, [this, arrow, balloon] {
                                                       std::erase(activeArrows, arrow);
                                                       ApplyBalloonResult(balloon);
                                                   }});
            return;
        }
    }
    // With no arrow prefab, or none to be had from the pool, the hit counts at once and the
    // balloon doesn't stay reserved.
    ApplyBalloonResult(balloon);
}

void MinigamePanahBalon::ApplyBalloonResult(Ref<PanahBalonBalloon> balloon) {
    // An arrow that lands outside the round scores nothing. Its balloon stays reserved until the
    // board is cleared.
    if (!balloon || !balloon->BalloonData() || currentState != State::GAME) return;
    const float value = balloon->BalloonData()->scoreValue;
    // The total never drops below zero: 10 points and a balloon worth -25 leave 0, not -15.
    currentScore = std::max(0.0f, currentScore + value);
    // A balloon worth exactly 0 counts as a success.
    value < 0 ? ++missCount : ++succesCount;
    UpdateScoreUI();
    const int slot = balloon->SlotIndex();
    if (slot >= 0 && slot < Count(slotHitEffects)) {
        PlayMarketSound(sfxPopBalon);
        if (const Ref<ParticleEmitter>& effect = slotHitEffects[slot]) {
            effect->Object()->SetActive(true);
            // Stopped and cleared first, so that a burst still running from the last hit in this
            // slot starts afresh.
            effect->Stop();
            effect->Clear();
            effect->Play();
        }
    }
    balloon->PlayPopAnimation({this, [this, slot, balloon] { ReleaseSlot(slot, balloon); }});
}

void MinigamePanahBalon::ReleaseSlot(int slot, Ref<PanahBalonBalloon> balloon) {
    std::erase(activeBalloons, balloon);
    // The mark is removed only if it still names this balloon. Releasing the same balloon twice,
    // or with slot -1, does no harm.
    if (slot >= 0 && slot < Count(balloonBySlot) && balloonBySlot[slot] == balloon) balloonBySlot[slot] = nullptr;
}

void MinigamePanahBalon::UpdateScoreUI() {
    if (!scoreUI) return;
    scoreUI->SetScoreText(currentScore);
    scoreUI->SetSuccesText(succesCount);
    scoreUI->SetFailText(missCount);
}

void MinigamePanahBalon::EndMinigame() {
    // Nothing may spawn once the board is cleared, so the loop stops before it.
    StopSpawnLoop();
    ClearRuntimeObjects();
    PasarMalamMinigameBase::EndMinigame();
    Show(npcMinigame, true);
    Show(menuUI, true);
    Show(gameplayHUD, false);
    const RewardData* prize = GetPrize(currentScore);
    // The prize is claimed before the panel is considered, so the player gets it even without a
    // rewardUI. The consolation item, by contrast, comes from rewardUI itself.
    if (prize) ClaimedReward(*prize);
    if (!rewardUI) return;
    if (prize) {
        rewardUI->ShowResultPanel(*prize, FinalScore());
    } else {
        PlayMarketSound("Duck Fail");
        rewardUI->GiveTrashItem(FinalScore(), prizeSpawnPosition);
    }
}

void MinigamePanahBalon::StartMinigameWithFee() {
    // The round starts only if the fee was really taken.
    if (GameManager::Instance()->ReduceCurrency(entryFeeCurrency, entryFee, true, false)) StartMinigame();
}

void MinigamePanahBalon::StartMinigameWithAds() {
    VelmarindoAdsManager::Instance()->ShowRewarded({this, [this] { StartMinigame(); }});
}

}  // namespace pundo
