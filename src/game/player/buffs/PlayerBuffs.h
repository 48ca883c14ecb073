#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

enum class PlayerBuffTypeEnum { OneHitPunch, MoveSpeed };

// Something that the player is better at for a while. Activating it again restarts its time.
class PlayerBuffBaseClass : public Component {
public:
    static constexpr float kDefaultDuration = -1;  // seconds; this one keeps the buff's own

    static void Describe(Type<PlayerBuffBaseClass>& type);

    virtual void ActivateBuff(float duration);
    virtual void DeactivateBuff();
    void CountDown(float seconds);

    bool IsRunning() const { return isActive; }
    float TimeLeft() const { return timer; }

    PlayerBuffTypeEnum type = PlayerBuffTypeEnum::OneHitPunch;
    Event<> OnBuffActivate;
    Event<float> OnTimerUpdate;  // every frame, with the seconds left
    Event<> OnBuffDeactivate;

protected:
    float buffValuePercentage = 0;  // percent added to the speed

private:
    float defaultDuration = 60;  // seconds
    std::vector<Ref<SceneObject>> objToActivateWhenActive;
    bool isActive = false;
    float timer = 0;  // seconds left
};

// The player moves faster.
class PlayerBuffMoveSpeed : public PlayerBuffBaseClass {
public:
    static void Describe(Type<PlayerBuffMoveSpeed>& type);

    void ActivateBuff(float duration) override;
    void DeactivateBuff() override;
};

// Every punch is a one-hit punch. It begins once the player has washed their hands.
class PlayerBuff1HitPunch : public PlayerBuffBaseClass {
public:
    static constexpr float kWashingSeconds = 3;  // seconds

    static void Describe(Type<PlayerBuff1HitPunch>& type);

    void ActivateBuff(float duration) override;
    void DeactivateBuff() override;

private:
    void OnFirstFrame() override;
    void SetWashing(bool washing);

    std::vector<Ref<SceneObject>> soapParticle;
};

// Shows an effect's object and plays the emitters in it; or lets them run dry.
void SetEffectFlowing(Ref<SceneObject> effect, bool flowing);

}  // namespace pundo
