#pragma once

#include <string>
#include <vector>

#include "game/minigames/market/NightMarket.h"

namespace pundo {

class LanguageText;
class MinigamePasarMalamRewardUI;
class MinigamePasarMalamUI;
class ParticleEmitter;

// A target of the ring toss, which shows what a ring on it is worth.
class LemparGelangTarget : public Component {
public:
    static void Describe(Type<LemparGelangTarget>& type);

    void SetupPoint(int points);

private:
    Ref<LanguageText> valueText;
};

struct TargetLemparGelang {
    static void Describe(Type<TargetLemparGelang>& type);

    Ref<LemparGelangTarget> targetObj;
    int point = 10;  // points
};

// The ring toss: a marker slides to and fro before the targets, and a press throws a ring where it stands. A ring
// close enough to a target scores its points.
class LemparGelangMinigame : public PasarMalamMinigameBase {
public:
    static void Describe(Type<LemparGelangMinigame>& type);

    void StartMinigame() override;
    void AfterCountDownEnd() override;
    void EndMinigame() override;

    void ThrowHoop();
    void HandleTargetAiming();
    void UpdateUIState();
    void AddScore(int points);
    void AddFailCount();

    bool CanThrow() const { return canThrow; }
    Ref<SceneObject> AimIndicator() const { return aimIndicator; }
    const std::vector<TargetLemparGelang>& Targets() const { return targets; }
    // The target that a ring landing there would score, or none.
    const TargetLemparGelang* TargetAt(Vec3 landing) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Land(Ref<SceneObject> ring, const TargetLemparGelang* hit);

    Ref<SceneObject> leftLimit;
    Ref<SceneObject> rightLimit;
    float movementSpeed = 2;    // crossings from one limit to the other, a second
    float throwDuration = 1;    // seconds
    float parabolaHeight = 3;   // metres
    float hitTolerance = 1.5f;  // metres on the ground
    Ref<SceneObject> hoopPrefab;
    Ref<SceneObject> throwPoint;
    Ref<SceneObject> aimIndicator;
    Ref<ParticleEmitter> onHitTargetParticle;
    Ref<SceneObject> npcMinigame;
    std::string sfxThrow;
    std::string sfxScore1;
    std::string sfxScore2;
    std::string sfxScore3;
    Ref<SceneObject> gameplayHUD;
    Ref<SceneObject> menuUI;
    Ref<MinigamePasarMalamUI> scoreUI;
    Ref<MinigamePasarMalamRewardUI> rewardUI;
    std::vector<TargetLemparGelang> targets;
    bool isAiming = false;
    bool canThrow = false;
};

}  // namespace pundo
