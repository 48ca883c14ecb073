#pragma once

#include "engine/data/TemplateOnDemand.h"
#include "game/events/core/GameEvent.h"

namespace pundo {

class FloatingMoney;
class NPCTuyul;

// At its hours a little spirit walks to the cash register, takes a share of the money and runs off with it. Driven
// out on its way back, it drops what it took.
class EventTuyul : public GameEvent {
public:
    static void Describe(Type<EventTuyul>& type);

    bool IsEventAvailable() override { return IsOpenStateAvailable() && IsHourAvailable(); }
    void ExecuteEvent() override;
    void EventStart() override;
    void EventFinish() override;
    void EventCleared() override;

    void SpawnTuyul();
    // Nothing is taken from an empty or overdrawn purse, nor when the share comes to less than one.
    void StealMoney();
    // Worth what was taken, never less than nothing.
    Ref<SceneObject> SpawnMoney(Vec3 position);
    void OnTuyulEscaped() { EventFinish(); }
    void OnNextDay() { EventFinish(); }

    Ref<NPCTuyul> CurrentTuyul() const { return _activeTuyul; }
    int AmountToSteal() const { return amountToSteal; }

    float stealPercentage = 0.01f;  // of the money, as a fraction

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Join();

    TemplateOnDemand tuyulTemplate;  // made when it first comes
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> cashRegisterPoint;
    Ref<SceneObject> floatingMoneyTemplate;
    Ref<NPCTuyul> _activeTuyul;
    int amountToSteal = 0;  // Lp
};

}  // namespace pundo
