#pragma once

#include <vector>

#include "game/minigames/market/NightMarket.h"

namespace pundo {

class MinigamePasarMalamRewardUI;
class MinigamePasarMalamUI;
class ParticleEmitter;
class Rect;
class Text;

// The ball throw: holding raises a needle up a bar, and letting go throws. A needle in the bright zone drops the ball
// into the goal; goals in a row earn more.
class MinigameLemparBola : public PasarMalamMinigameBase {
public:
    static void Describe(Type<MinigameLemparBola>& type);

    void StartMinigame() override;
    void AfterCountDownEnd() override;
    void EndMinigame() override;

    void SetTiming();
    void UpdateTimingBar();
    void OnPlayerInputDown();
    void ReleaseBall();
    void ThrowBall(Ref<SceneObject> ball, Vec3 target, Callback<> onLanded);
    void ResetMinigame();
    bool OnCorrectPosition() const;

    float CurrentTiming() const { return currentTiming; }
    float ZoneLow() const { return minSelectedTiming; }
    float ZoneHigh() const { return maxSelectedTiming; }
    bool IsReadyToThrow() const { return currentState == PasarMalamMinigameState::GAME && !pressBuffer; }
    int Combo() const { return comboCounter; }

private:
    void OnFrame() override;
    void Land(Ref<SceneObject> ball, bool good);
    float BarHeight() const;

    float timingSpeed = 1;    // bar lengths a second while held
    float minWindow = 0.5f;   // bar lengths
    float maxWindow = 2;      // bar lengths
    float maxBar = 1;         // bar lengths
    float resetDelay = 0.2f;  // seconds
    int comboChain1 = 3;      // throws in a row
    int comboChain2 = 6;      // throws in a row
    Ref<MinigamePasarMalamRewardUI> rewardUI;
    Ref<Rect> timingBar;
    Ref<Rect> successZone;
    Ref<Rect> baseBar;
    Ref<SceneObject> uiMinigame;
    Ref<MinigamePasarMalamUI> scoreUI;
    Ref<SceneObject> bolaObject;
    float throwDuration = 1;     // seconds
    float arcHeight = 3;         // metres
    float scorePerSuccess = 10;  // points
    float comboScore1 = 50;      // points
    float comboScore2 = 100;     // points
    Ref<SceneObject> correctPosition;
    std::vector<Ref<SceneObject>> failedPositions;

    float currentTiming = 0;      // bar lengths, as are the three below
    float selectedTiming = 0;     // bar lengths
    float minSelectedTiming = 0;  // bar lengths
    float maxSelectedTiming = 0;  // bar lengths
    bool isHolding = false;
    bool wasHolding = false;
    bool touchInputActive = false;
};

// Under the ball throw: a burst on every goal, and a label that floats up from the third goal in a row.
class PasarMalamComboListener : public Component {
public:
    static void Describe(Type<PasarMalamComboListener>& type);

    void OnThrowSucces();
    void onThrowFailed();
    void OnMinigameEnd();
    void ShowComboText(const std::string& label, Color color);

    int ComboCount() const { return comboCounter; }
    const std::vector<Ref<Text>>& Floating() const { return floating; }

private:
    void OnFirstFrame() override;

    Ref<ParticleEmitter> succesParticle;
    Ref<SceneObject> comboTextParent;
    Ref<Text> comboText;
    float tweenOffset = 80;      // UI units up
    float tweenDuration = 0.6f;  // seconds, as is the delay
    float destroyDelay = 0.8f;   // seconds
    Ref<PasarMalamMinigameBase> lemparBolaMinigame;
    int comboCounter = 0;             // throws in a row
    std::vector<Ref<Text>> floating;  // the labels on their way up
};

}  // namespace pundo
