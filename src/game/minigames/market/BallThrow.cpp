/*
 * Runs a throwing game in which a held input raises a needle, and letting go or filling the bar
 * throws a ball. Where the needle stood at that moment decides hit or miss, but the score changes
 * when the ball lands. Between a throw and the reset that follows resetDelay later, pressBuffer
 * shuts out input. Landings raise the base class's success or failure event, and the combo
 * listener hangs on those events with its own count of goals in a row. Landings and resets that
 * come after the round has left GAME change neither score nor bar.
 */
#include "game/minigames/market/BallThrow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/framework/localisation/Localize.h"
#include "game/minigames/market/MarketMenus.h"

namespace pundo {
namespace {

using Self = MinigameLemparBola;
using State = PasarMalamMinigameBase::PasarMalamMinigameState;

constexpr float kPeakExponent = 0.65f;  // the arc peaks early, near a third of the way
// These steps pick the label's colour and are separate from comboChain1 and comboChain2, which
// pick the points. Goals three to five in a row show green, later ones yellow.
constexpr int kGreenCombo = 3;
constexpr int kYellowCombo = 6;

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// The fields marked Required are used below without a null check, while the other references are
// tested first. A field that becomes optional needs such a test.
void MinigameLemparBola::Describe(Type<MinigameLemparBola>& type) {
    type.Base<PasarMalamMinigameBase>();
    type.Field("timingSpeed", &Self::timingSpeed);
    type.Field("minWindow", &Self::minWindow);
    type.Field("maxWindow", &Self::maxWindow);
    type.Field("maxBar", &Self::maxBar);
    type.Field("resetDelay", &Self::resetDelay);
    type.Field("comboChain1", &Self::comboChain1);
    type.Field("comboChain2", &Self::comboChain2);
    type.Field("rewardUI", &Self::rewardUI);
    type.Field("timingBar", &Self::timingBar).Required();
    type.Field("successZone", &Self::successZone).Required();
    type.Field("baseBar", &Self::baseBar).Required();
    type.Field("uiMinigame", &Self::uiMinigame);
    type.Field("scoreUI", &Self::scoreUI);
    type.Field("bolaObject", &Self::bolaObject).Required();
    type.Field("throwDuration", &Self::throwDuration);
    type.Field("arcHeight", &Self::arcHeight);
    type.Field("scorePerSuccess", &Self::scorePerSuccess);
    type.Field("comboScore1", &Self::comboScore1);
    type.Field("comboScore2", &Self::comboScore2);
    type.Field("correctPosition", &Self::correctPosition).Required();
    type.Field("failedPositions", &Self::failedPositions);
}

// The needle is not redrawn here; it drops to the bottom in ResetMinigame, once the countdown is
// over.
void MinigameLemparBola::StartMinigame() {
    PasarMalamMinigameBase::StartMinigame();
    comboCounter = 0;
    isHolding = wasHolding = pressBuffer = false;
    currentTiming = 0;
}

void MinigameLemparBola::AfterCountDownEnd() {
    PasarMalamMinigameBase::AfterCountDownEnd();
    ResetMinigame();
}

void MinigameLemparBola::ResetMinigame() {
    // The reset queued by the last throw can fire after the round has ended, and must not show the
    // bar again.
    if (currentState != State::GAME) return;
    currentTiming = 0;
    pressBuffer = false;
    SetTiming();
    Show(uiMinigame, true);
}

float MinigameLemparBola::BarHeight() const {
    return baseBar->Height();
}

// Draws a new zone and places it on the bar's own scale. With minWindow 0.1, maxWindow 0.2 and
// maxBar 1 the draw runs from 0.1 to 0.8; a draw of 0.5 gives a zone from 0.4 to 0.7, which on a
// bar 200 high is 60 tall with its offset at 110. The two windows together must fit within maxBar
// for the range to hold.
void MinigameLemparBola::SetTiming() {
    selectedTiming = MarketDice::Real(minWindow, maxBar - maxWindow);
    minSelectedTiming = selectedTiming - minWindow;
    maxSelectedTiming = selectedTiming + maxWindow;
    const float h = BarHeight();
    // The bar stands upright, so the zone's length is its height.
    successZone->SetHeight((minWindow + maxWindow) / maxBar * h);
    const Vec2 zone = successZone->Offset();
    successZone->SetOffset({zone.x, h * ((minSelectedTiming + maxSelectedTiming) / 2) / maxBar});
    timingBar->SetOffset({0, 0});
}

// Uses the same scale as the zone in SetTiming, so what the player sees agrees with the test in
// OnCorrectPosition.
void MinigameLemparBola::UpdateTimingBar() {
    const Vec2 needle = timingBar->Offset();
    timingBar->SetOffset({needle.x, BarHeight() * currentTiming / maxBar});
}

void MinigameLemparBola::OnFrame() {
    PasarMalamMinigameBase::OnFrame();
    const Input& input = World<Input>();
    const std::span<const Touch> touches = input.Touches();
    if (!touches.empty()) {
        touchInputActive = true;
        isHolding = touches.front().IsDown();
    } else if (touchInputActive) {
        // The first frame without touches counts as let go, whatever the mouse or keys say, so
        // lifting the finger throws.
        isHolding = touchInputActive = false;
    } else {
        isHolding = input.Held(MouseButton::Left) || input.Held(Key::Space) || input.Held(GamepadButton::South);
    }
    if (isHolding) OnPlayerInputDown();
    // Throws on the frame the hold ends. wasHolding has to be updated after this test, or no
    // release would be seen.
    if (wasHolding && !isHolding) ReleaseBall();
    wasHolding = isHolding;
    if (scoreUI) scoreUI->SetTimeSlider(Clamp01(currentDuration / minigameDuration), currentDuration);
}

// A full bar throws by itself. If the player keeps holding through the reset, the needle starts to
// climb again from 0.
void MinigameLemparBola::OnPlayerInputDown() {
    if (pressBuffer) return;
    currentTiming += Time::Delta() * timingSpeed;
    UpdateTimingBar();
    if (currentTiming >= maxBar) ReleaseBall();
}

bool MinigameLemparBola::OnCorrectPosition() const {
    return minSelectedTiming <= currentTiming && currentTiming <= maxSelectedTiming;
}

void MinigameLemparBola::ReleaseBall() {
    if (currentState != State::GAME || pressBuffer) return;
    pressBuffer = true;
    // The last step can overshoot the bar. Capping it lets a full bar still hit a zone that
    // reaches maxBar: with maxBar 1, 1.03 becomes 1.
    currentTiming = std::min(currentTiming, maxBar);
    // Judged now and handed to Land, because a reset may draw a new zone while the ball is still
    // in the air. By default the reset comes after 0.2 seconds and the landing after 1.
    const bool good = OnCorrectPosition();
    const Ref<SceneObject> ball = Instantiate(bolaObject, bolaObject->Position(), bolaObject->Rotation());
    ball->SetActive(true);
    Vec3 target = correctPosition->Position();
    // With no failed positions set, a miss flies to the goal too but still counts as a miss.
    if (!good && !failedPositions.empty()) {
        target = failedPositions[MarketDice::Int(0, Count(failedPositions))]->Position();
    }
    ThrowBall(ball, target, {this, [this, ball, good] { Land(ball, good); }});
    Delay(resetDelay, [this] { ResetMinigame(); });
    PlayMarketSound("Throw");
}

void MinigameLemparBola::ThrowBall(Ref<SceneObject> ball, Vec3 target, Callback<> onLanded) {
    const Vec3 start = ball->Position();
    const float height = arcHeight;
    Tween::Value(ball, 0.0f, 1.0f, throwDuration,
                 {this,
                  [=, this](float t) {
                      const float along = Clamp01(t);
                      // The lift is 0 at both ends, so the ball starts and lands on the straight
                      // line's end points. At 0.34 of the way the power is about 0.5, the sine 1
                      // and the lift the full height.
                      const float lift = std::sin(std::pow(along, kPeakExponent) * kPi) * height;
                      ball->SetPosition(start + along * (target - start) + kUp * lift);
                  }})
        .OnComplete(std::move(onLanded));
}

void MinigameLemparBola::Land(Ref<SceneObject> ball, bool good) {
    // The ball goes even when the round is over, so none stays behind; the score is left alone
    // then.
    if (ball) Destroy(ball);
    if (currentState != State::GAME) return;
    if (good) {
        ++comboCounter;
        // The longer chain is tested first, on the count that includes this goal. With the default
        // fields, six goals in a row earn 10, 10, 50, 50, 50 and 100, or 270 points.
        if (comboCounter >= comboChain2) {
            currentScore += comboScore2;
            PlayMarketSound("Combo 1");
        } else if (comboCounter < comboChain1) {
            currentScore += scorePerSuccess;
        } else {
            currentScore += comboScore1;
            PlayMarketSound("Combo 2");
        }
        if (scoreUI) scoreUI->SetScoreText(currentScore);
        ++succesCount;
        if (scoreUI) scoreUI->SetSuccesText(succesCount);
        onSuccesScorePoint.Raise();
        PlayMarketSound("Bola Masuk");
    } else {
        comboCounter = 0;
        ++missCount;
        if (scoreUI) scoreUI->SetFailText(missCount);
        onFailedScoredPoint.Raise();
    }
}

void MinigameLemparBola::EndMinigame() {
    // Set before the event and the rewards, so balls still flying no longer score.
    currentState = State::END;
    isActive = false;
    currentCountDown = minigameCountDown;
    onMinigameEnd.Raise();
    // The prize must be looked up before the score is cleared below. Without a prize the reward
    // panel gives a trash item; without a panel nothing is given.
    const RewardData* prize = GetPrize(currentScore);
    if (rewardUI) {
        if (prize) {
            ClaimedReward(*prize);
            rewardUI->ShowResultPanel(*prize, FinalScore());
        } else {
            rewardUI->GiveTrashItem(FinalScore(), prizeSpawnPosition);
        }
    } else if (prize) {
        ClaimedReward(*prize);
    }
    succesCount = currentScore = missCount = 0;
    comboCounter = 0;
    if (scoreUI) scoreUI->ResetUI();
    Show(uiMinigame, false);
}

void PasarMalamComboListener::Describe(Type<PasarMalamComboListener>& type) {
    using Self = PasarMalamComboListener;
    type.Field("succesParticle", &Self::succesParticle);
    type.Field("comboTextParent", &Self::comboTextParent);
    type.Field("comboText", &Self::comboText).Required();
    type.Field("tweenOffset", &Self::tweenOffset);
    type.Field("tweenDuration", &Self::tweenDuration);
    type.Field("destroyDelay", &Self::destroyDelay);
}

// Listens to the nearest game found by GetInParents; without one it stays idle.
void PasarMalamComboListener::OnFirstFrame() {
    lemparBolaMinigame = GetInParents<PasarMalamMinigameBase>();
    if (!lemparBolaMinigame) return;
    lemparBolaMinigame->onSuccesScorePoint.Add(this, &PasarMalamComboListener::OnThrowSucces);
    lemparBolaMinigame->onFailedScoredPoint.Add(this, &PasarMalamComboListener::onThrowFailed);
    lemparBolaMinigame->onMinigameEnd.Add(this, &PasarMalamComboListener::OnMinigameEnd);
}

void PasarMalamComboListener::OnThrowSucces() {
    if (succesParticle) {
        succesParticle->Object()->SetActive(true);
        succesParticle->Play();
    }
    ++comboCounter;
    const std::string label = Localize("minigame-ball-throw-combo", {{"{count}", std::to_string(comboCounter)}});
    if (comboCounter >= kYellowCombo) {
        ShowComboText(label, {1, 0.92156863f, 0.015686275f, 1});
    } else if (comboCounter >= kGreenCombo) {
        ShowComboText(label, {0, 1, 0, 1});
    } else {
        // comboText serves as the template for the floating copies, so it is kept blank itself.
        comboText->SetText("");
    }
}

void PasarMalamComboListener::onThrowFailed() {
    comboCounter = 0;
    comboText->SetText("");
}

void PasarMalamComboListener::OnMinigameEnd() {
    onThrowFailed();
}

// Each call floats its own copy, so labels of quick goals can overlap without cutting one another
// short.
void PasarMalamComboListener::ShowComboText(const std::string& label, Color color) {
    const Ref<Text> copy = Instantiate(comboText, comboTextParent ? comboTextParent : comboText->Object()->Parent());
    copy->SetText(label);
    copy->SetColor(color);
    copy->Object()->SetActive(true);
    // Drops references to labels already destroyed, which keeps the list from growing through a
    // long streak.
    std::erase_if(floating, [](const Ref<Text>& each) { return !each; });
    floating.push_back(copy);
    if (const auto rect = copy->Get<Rect>()) {
        const Vec2 from = rect->Offset();
        rect->TweenOffset({from.x, from.y + tweenOffset}, tweenDuration).With(Ease::OutCubic);
    }
    // destroyDelay should be no shorter than tweenDuration, or the label vanishes mid-rise. The
    // defaults, 0.8 and 0.6, leave it still for 0.2 seconds.
    Destroy(copy->Object(), destroyDelay);
}

}  // namespace pundo
