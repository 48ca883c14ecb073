/*
 * Runs a timed round of throwing rings at scored targets. After the countdown a marker swings
 * between two limits; a press fixes the landing point, settles at once which target is hit, and
 * sends a ring there in an arc. The score or the miss is booked when the ring lands, while a
 * separate timer brings the marker back. The flags isAiming and canThrow carry this cycle, and
 * currentState confines input and counting to the running round. At the end the score is exchanged
 * for a prize or a trash item.
 */
#include "game/minigames/market/RingToss.h"

#include "engine/core/Easing.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/minigames/market/MarketMenus.h"

namespace pundo {
namespace {

using Self = LemparGelangMinigame;
using State = PasarMalamMinigameBase::PasarMalamMinigameState;

// Longer than kAimAgainAfter, so a landed ring still lies there for half a second after the marker
// is back.
constexpr float kRingLingerSeconds = 1;
constexpr float kAimAgainAfter = 0.5f;  // seconds after the ring lands

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void LemparGelangTarget::Describe(Type<LemparGelangTarget>& type) {
    type.Field("valueText", &LemparGelangTarget::valueText);
}

void LemparGelangTarget::SetupPoint(int points) {
    if (valueText) valueText->SetRawText(std::to_string(points));
}

void TargetLemparGelang::Describe(Type<TargetLemparGelang>& type) {
    type.Field("targetObj", &TargetLemparGelang::targetObj);
    type.Field("point", &TargetLemparGelang::point);
}

void LemparGelangMinigame::Describe(Type<LemparGelangMinigame>& type) {
    type.Base<PasarMalamMinigameBase>();
    type.Field("leftLimit", &Self::leftLimit).Required();
    type.Field("rightLimit", &Self::rightLimit).Required();
    type.Field("movementSpeed", &Self::movementSpeed);
    type.Field("throwDuration", &Self::throwDuration);
    type.Field("parabolaHeight", &Self::parabolaHeight);
    type.Field("hitTolerance", &Self::hitTolerance);
    type.Field("hoopPrefab", &Self::hoopPrefab).Required();
    type.Field("throwPoint", &Self::throwPoint).Required();
    type.Field("aimIndicator", &Self::aimIndicator).Required();
    type.Field("onHitTargetParticle", &Self::onHitTargetParticle);
    type.Field("npcMinigame", &Self::npcMinigame);
    type.Field("sfxThrow", &Self::sfxThrow).Names("sound");
    type.Field("sfxScore1", &Self::sfxScore1).Names("sound");
    type.Field("sfxScore2", &Self::sfxScore2).Names("sound");
    type.Field("sfxScore3", &Self::sfxScore3).Names("sound");
    type.Field("gameplayHUD", &Self::gameplayHUD);
    type.Field("menuUI", &Self::menuUI);
    type.Field("scoreUI", &Self::scoreUI).Required();
    type.Field("rewardUI", &Self::rewardUI);
    type.Field("targets", &Self::targets);
    type.Operation("AddFailCount", &Self::AddFailCount);
}

void LemparGelangMinigame::OnFirstFrame() {
    PasarMalamMinigameBase::OnFirstFrame();
    Show(gameplayHUD, false);
    Show(aimIndicator, false);
    if (onHitTargetParticle) onHitTargetParticle->Object()->SetActive(false);
    // The label takes the same point value that Land adds to the score, so a target shows what it
    // pays.
    for (const TargetLemparGelang& target : targets) {
        if (target.targetObj) target.targetObj->SetupPoint(target.point);
    }
}

void LemparGelangMinigame::StartMinigame() {
    PasarMalamMinigameBase::StartMinigame();
    Show(npcMinigame, false);
    Show(gameplayHUD, true);
    if (onHitTargetParticle) onHitTargetParticle->Object()->SetActive(false);
    currentScore = missCount = succesCount = 0;
    scoreUI->ResetUI();
    // The whole time stands on the clock through the countdown.
    scoreUI->SetTimeSlider(1, minigameDuration);
    UpdateUIState();
}

void LemparGelangMinigame::AfterCountDownEnd() {
    PasarMalamMinigameBase::AfterCountDownEnd();
    isAiming = canThrow = true;
    aimIndicator->SetPosition(leftLimit->Position());
    Show(aimIndicator, true);
}

void LemparGelangMinigame::OnFrame() {
    PasarMalamMinigameBase::OnFrame();
    if (currentState != State::GAME) return;
    scoreUI->SetTimeSlider(Clamp01(currentDuration / minigameDuration), currentDuration);
    const Input& input = World<Input>();
    // A click or a tap, Space, or the pad's confirm button.
    const bool pressed = input.Pressed(MouseButton::Left) || input.Pressed(Key::Space) || input.MenuSubmitPressed();
    // The frame of the press does not move the marker, so the ring goes to where the player last
    // saw it. After a throw both flags are false, and a press does nothing.
    if (pressed && canThrow) {
        ThrowHoop();
    } else if (isAiming) {
        HandleTargetAiming();
    }
}

void LemparGelangMinigame::HandleTargetAiming() {
    // PingPong folds the clock into a run from 0 to 1 and back: at speed 2 and 0.75 seconds the
    // product 1.5 folds to 0.5, midway between the limits. The clock alone sets the phase, so
    // after a throw the marker does not resume where it stopped.
    const float t = PingPong(Time::Now() * movementSpeed, 1);
    const Vec3 from = leftLimit->Position();
    aimIndicator->SetPosition(from + t * (rightLimit->Position() - from));
}

// Measures on the ground plane, so height plays no part. With a tolerance of 1.5, offsets of 1 and
// 1 give 1.41, a hit; 1 and 1.2 give 1.56, a miss. Where two targets are in reach, the first in
// the list wins, not the nearest. The result points into targets, so that list must stay unchanged
// until the ring has landed.
const TargetLemparGelang* LemparGelangMinigame::TargetAt(Vec3 landing) const {
    for (const TargetLemparGelang& target : targets) {
        if (!target.targetObj) continue;
        const Vec3 at = target.targetObj->Position();
        if (glm::length(Vec2(at.x - landing.x, at.z - landing.z)) <= hitTolerance) return &target;
    }
    return nullptr;
}

void LemparGelangMinigame::ThrowHoop() {
    isAiming = canThrow = false;
    Vec3 landing = aimIndicator->Position();
    Show(aimIndicator, false);
    PlayMarketSound(sfxThrow);

    const TargetLemparGelang* hit = TargetAt(landing);
    // A ring within tolerance is drawn onto the target's own position, height included, so that a
    // hit also looks like one.
    if (hit) landing = hit->targetObj->Position();

    const Vec3 start = throwPoint->Position();
    const Ref<SceneObject> ring = Instantiate(hoopPrefab, start, kNoRotation);
    // Kinematic, so that gravity and collisions do not fight the tween for the ring's position.
    if (const auto body = ring->Get<RigidBody>()) body->SetKinematic(true);
    const Vec3 size = ring->LocalScale();
    const float peak = start.y + parabolaHeight;
    const float half = throwDuration / 2;
    Tween::Value(ring, 0.0f, 1.0f, throwDuration,
                 {this,
                  [=, this](float t) {
                      const float along = Clamp01(t);
                      const float seconds = along * throwDuration;
                      float height = 0;
                      float grow = 0;
                      // The rise eases out and the fall eases in, so the ring slows to the peak
                      // and leaves it without a jerk. From a start at height 1 with parabolaHeight
                      // 3 the peak is 4; a quarter of the way along, the eased share is 0.75 and
                      // the height 3.25. Ground movement stays even throughout.
                      if (seconds <= half) {
                          // The test on half avoids 0 / 0 when throwDuration is 0; seconds then
                          // never exceeds half, so the falling branch is not reached.
                          const float up = Eased(Ease::OutQuad, half > 0 ? seconds / half : 1);
                          height = start.y + up * (peak - start.y);
                          grow = up;
                      } else {
                          const float down = Eased(Ease::InQuad, (seconds - half) / half);
                          height = peak + down * (landing.y - peak);
                          grow = 1 - down;
                      }
                      ring->SetPosition(
                          {start.x + along * (landing.x - start.x), height, start.z + along * (landing.z - start.z)});
                      // Scaled from the size at the throw, so growth does not build up: 1.2 times
                      // at the peak, 1 again at landing.
                      ring->SetLocalScale(size * (1 + 0.2f * grow));
                  }})
        .OnComplete({this, [this, ring, hit] { Land(ring, hit); }});
    // Counted from the throw, not the landing: with throwDuration 1 the marker is back after 1.5
    // seconds. The round may be over by then, hence the test inside.
    Delay(throwDuration + kAimAgainAfter, [this] {
        if (currentDuration <= 0 || currentState != State::GAME) return;
        Show(aimIndicator, true);
        isAiming = canThrow = true;
    });
}

// Runs when the flight ends, with the target that ThrowHoop chose at its start. Outside the GAME
// state neither a hit nor a miss is counted, though sounds and sparks still play.
void LemparGelangMinigame::Land(Ref<SceneObject> ring, const TargetLemparGelang* hit) {
    if (hit && hit->targetObj) {
        AddScore(hit->point);
        if (onHitTargetParticle) {
            const Ref<SceneObject> sparks = onHitTargetParticle->Object();
            sparks->SetPosition(hit->targetObj->Position());
            sparks->SetActive(true);
            // Stopped and cleared before playing, so a burst left from the previous hit starts
            // afresh at the new target.
            onHitTargetParticle->Stop();
            onHitTargetParticle->Clear();
            onHitTargetParticle->Play();
        }
        PlayMarketSound("Cheering1");
    } else {
        PlayMarketSound("Duck Fail");
        if (currentState == State::GAME) {
            ++missCount;
            UpdateUIState();
        }
    }
    Tween::Delay(ring, kRingLingerSeconds, {this, [ring] {
                                                if (ring) Destroy(ring);
                                            }});
}

void LemparGelangMinigame::AddScore(int points) {
    if (currentState != State::GAME) return;
    PlayMarketSound(points == 25 ? sfxScore1 : points == 50 ? sfxScore2 : points == 100 ? sfxScore3 : "Duck Fail");
    currentScore += static_cast<float>(points);
    ++succesCount;
    UpdateUIState();
}

void LemparGelangMinigame::AddFailCount() {
    if (currentState != State::GAME) return;
    ++missCount;
    UpdateUIState();
}

void LemparGelangMinigame::UpdateUIState() {
    if (!scoreUI) return;
    scoreUI->SetScoreText(currentScore);
    scoreUI->SetSuccesText(succesCount);
    scoreUI->SetFailText(missCount);
}

void LemparGelangMinigame::EndMinigame() {
    PasarMalamMinigameBase::EndMinigame();
    Show(npcMinigame, true);
    Show(aimIndicator, false);
    if (onHitTargetParticle) onHitTargetParticle->Object()->SetActive(false);
    // Null means that the score earns no prize. The claim stands outside the rewardUI test, so a
    // prize is given even when there is no panel to show it.
    const RewardData* prize = GetPrize(currentScore);
    if (prize) ClaimedReward(*prize);
    if (rewardUI) {
        if (prize) {
            rewardUI->ShowResultPanel(*prize, FinalScore());
        } else {
            PlayMarketSound("Duck Fail");
            rewardUI->GiveTrashItem(FinalScore(), prizeSpawnPosition);
        }
    }
    Show(gameplayHUD, false);
}

}  // namespace pundo
