#pragma once

#include <string>
#include <vector>

#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/player/buffs/PlayerBuffs.h"

namespace pundo {

// An interaction that gives the player a buff for its usual time.
class OnTriggerActivatePlayerBuff : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerActivatePlayerBuff>& type);

    void Execute() override;

protected:
    void GiveBuff(float duration) const;

private:
    PlayerBuffTypeEnum buffToActivate = PlayerBuffTypeEnum::OneHitPunch;
    std::string sfxAudioID;
};

// The toilet, which gives its buff behind a fade.
class OnTriggerBuffToilet : public OnTriggerActivatePlayerBuff {
public:
    static void Describe(Type<OnTriggerBuffToilet>& type);

    void Execute() override;

private:
    float buffDuration = 0;                // seconds
    float fadeToBlackDur = 0.5f;           // seconds
    std::vector<std::string> rumahScenes;  // the only scenes in which it works
};

// The wash basin, which holds the player while the water runs.
class OnTriggerBuffWastafel : public OnTriggerActivatePlayerBuff {
public:
    static void Describe(Type<OnTriggerBuffWastafel>& type);

    void Execute() override;

private:
    void OnFirstFrame() override;
    void SetRunning(bool running);

    float buffDuration = 0;  // seconds
    Ref<SceneObject> waterParticle;
    std::vector<std::string> rumahScenes;  // empty for everywhere
};

}  // namespace pundo
