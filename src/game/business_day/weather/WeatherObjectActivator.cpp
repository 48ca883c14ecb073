/*
 * Ties a set of objects to one weather. After the game manager has initialized, Follow applies the
 * present weather and subscribes Apply to later changes; disabling ends the subscription.
 */
#include "game/business_day/weather/WeatherObjectActivator.h"

#include "engine/data/Type.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/framework/GameManager.h"

namespace pundo {

void WeatherObjectActivator::Describe(Type<WeatherObjectActivator>& type) {
    type.Field("weather", &WeatherObjectActivator::weather);
    type.Field("objectActiveDuringWeather", &WeatherObjectActivator::objectActiveDuringWeather);
}

void WeatherObjectActivator::OnEnable() {
    if (GameManager::HasInstance()) GameManager::WaitUntilInitialize({this, &WeatherObjectActivator::Follow});
}

void WeatherObjectActivator::OnDisable() {
    if (const auto system = WeatherSystem::Existing()) system->onWeatherChange.RemoveOwner(this);
}

void WeatherObjectActivator::Follow() {
    const auto system = WeatherSystem::Existing();
    // The component may have been disabled during the wait, after OnDisable had already
    // unsubscribed, so it must not subscribe now.
    if (!system || !IsActiveAndEnabled()) return;
    Apply(system->CurrentWeather);
    system->onWeatherChange.Add(this, &WeatherObjectActivator::Apply);
}

void WeatherObjectActivator::Apply(WeatherType current) {
    objectActiveDuringWeather.ActivateDeactivateObjects(current == weather);
}

}  // namespace pundo
