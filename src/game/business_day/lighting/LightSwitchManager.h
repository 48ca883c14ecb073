#pragma once

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"

namespace pundo {

// Auto follows the clock. Saves hold the numbers.
enum class LightSwitchStateEnum { Auto, On, Off };

// The one switch that all lights on the premises obey.
class LightSwitchManager : public SceneInstance<LightSwitchManager> {
public:
    static void Describe(Type<LightSwitchManager>& type);
    // Whether the object stands on the premises.
    static bool IsObjectInArea(const SceneObject& object);

    LightSwitchStateEnum CurrState() const { return currState; }
    // From Auto to On, to Off, and back to Auto.
    void ChangeState();

    int Save() const { return static_cast<int>(currState); }
    void Load(int savedState);

    Event<LightSwitchStateEnum> OnStateChanged;

private:
    LightSwitchStateEnum currState = LightSwitchStateEnum::Auto;
};

}  // namespace pundo
