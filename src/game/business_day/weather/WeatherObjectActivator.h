/*
 * Declares a component that compares the current weather with its own, Normal unless set
 * otherwise, and passes the result to its objects, following changes only while enabled.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/business_day/weather/WeatherType.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

// Shows objects during one weather only.
class WeatherObjectActivator : public Component {
public:
    static void Describe(Type<WeatherObjectActivator>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void Apply(WeatherType current);

    WeatherType weather = WeatherType::Normal;
    ObjectsToActivateDeactivate objectActiveDuringWeather;
};

}  // namespace pundo
