/*
 * Starts and ends the effects of one weather: particles, sound, light and people. The sound
 * source, the particle culler and the light preset are shared with the other weathers, so
 * OnWeatherChange takes them over and ResetWeather must give them up before the next weather
 * starts. Rain and snow add to the start by lifting their particles overhead, and rain also waters
 * the farm.
 */
#include "game/business_day/weather/WeatherData.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/data/Type.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/business_day/clock/DayNightLightningPreset.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/customisation/particles/ParticleCuller.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/minigames/farming/LandManager.h"

namespace pundo {
namespace {

constexpr float kCloudHeight = 22.5f;  // metres above the player

void WaterTheFarm() {
    if (const auto farm = LandManager::Existing()) farm->AutoWaterAllLand();
}

}  // namespace

void BaseWeatherData::Describe(Type<BaseWeatherData>& type) {
    using Self = BaseWeatherData;
    type.Field("weather", &Self::weather);
    type.Field("weatherParticle", &Self::weatherParticle);
    type.Field("weatherParticleMobile", &Self::weatherParticleMobile);
    type.Field("weatherSFX", &Self::weatherSFX);
    type.Field("ambienceLightPreset", &Self::ambienceLightPreset);
    type.Field("spawnNPCOnWeather", &Self::spawnNPCOnWeather);
}

void BaseWeatherData::HideParticles() {
    for (const auto& particles : {weatherParticle, weatherParticleMobile}) {
        if (particles) particles->SetActive(false);
    }
}

void BaseWeatherData::OnWeatherChange() {
    const auto system = WeatherSystem::Instance();
    std::vector<Ref<ParticleEmitter>> falling;
    if (weatherParticleMobile) {
        const Ref<SceneObject> particles = weatherParticleMobile->Object();
        particles->SetParent(FindPlayerBody(), false);
        particles->SetLocalEuler({90, 0, 90});
        particles->SetActive(true);
        falling.push_back(weatherParticleMobile);
    }
    // Called even when the list is empty, so that a weather without particles does not leave the
    // culler with those of an earlier one.
    system->culler->SetParticleSystems(std::move(falling));

    if (weatherSFX) {
        system->weatherAudioSource->SetClip(weatherSFX);
        system->weatherAudioSource->Play();
    }
    if (const auto clock = DayNightManager::Existing(); clock && ambienceLightPreset) {
        clock->lightPreset = ambienceLightPreset;
        // Tells ResetWeather that this weather replaced the light, so that a weather without a
        // preset of its own leaves the clock's light alone.
        hasChangeLightPreset = true;
    }
    if (spawnNPCOnWeather) system->SpawnNPC(weather);
}

void BaseWeatherData::ResetWeather() {
    const auto system = WeatherSystem::Instance();
    if (weatherParticleMobile) {
        const Ref<SceneObject> particles = weatherParticleMobile->Object();
        particles->SetActive(false);
        // Takes the particles back from the player to this object. Setting the position to zero
        // then undoes the lift of LiftParticlesOverhead.
        particles->SetParent(Object(), false);
        particles->SetLocalPosition(Vec3(0));
    }
    system->culler->SetParticleSystems({});
    system->weatherAudioSource->Stop();
    system->weatherAudioSource->SetClip(nullptr);

    const auto clock = DayNightManager::Existing();
    // The exchange stands first in the condition so that the flag is cleared even when there is no
    // clock.
    if (std::exchange(hasChangeLightPreset, false) && clock) clock->lightPreset = system->defaultLightPreset;
    if (spawnNPCOnWeather) system->DespawnNPC();
}

// Must follow the base OnWeatherChange, which attaches the particles to the player: the position
// set here is local, so before that it would be measured from this object.
void BaseWeatherData::LiftParticlesOverhead() {
    if (!weatherParticleMobile) return;
    weatherParticleMobile->Object()->SetLocalPosition({0, kCloudHeight, 0});
    // They began at the player's own height.
    weatherParticleMobile->Clear();
    weatherParticleMobile->Play();
}

void RainingWeatherData::Describe(Type<RainingWeatherData>& type) {
    type.Base<BaseWeatherData>();
}

void RainingWeatherData::OnWeatherChange() {
    BaseWeatherData::OnWeatherChange();
    LiftParticlesOverhead();
    // OnDayChange is called only on further days of the same weather, so the first day is watered
    // here. A loaded game that starts in rain comes through here as well.
    WaterTheFarm();
}

void RainingWeatherData::OnDayChange() {
    WaterTheFarm();
}

void SnowingWeatherData::Describe(Type<SnowingWeatherData>& type) {
    type.Base<BaseWeatherData>();
}

void SnowingWeatherData::OnWeatherChange() {
    BaseWeatherData::OnWeatherChange();
    LiftParticlesOverhead();
}

}  // namespace pundo
