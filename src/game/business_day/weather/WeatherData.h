#pragma once

#include "engine/scene/Component.h"
#include "game/business_day/weather/WeatherType.h"

namespace pundo {

class DayNightLightningPreset;
class ParticleEmitter;
class Sound;

// What one weather brings: particles around the player, a sound, its own light, and people in the street.
class BaseWeatherData : public Component {
public:
    static void Describe(Type<BaseWeatherData>& type);

    virtual void OnWeatherChange();
    virtual void ResetWeather();
    // On each further day of this weather.
    virtual void OnDayChange() {}
    void HideParticles();

    WeatherType weather = WeatherType::Normal;

protected:
    void LiftParticlesOverhead();

private:
    Ref<ParticleEmitter> weatherParticle;
    Ref<ParticleEmitter> weatherParticleMobile;  // follows the player, with its +z pointing down
    Ref<Sound> weatherSFX;
    Ref<DayNightLightningPreset> ambienceLightPreset;
    bool spawnNPCOnWeather = false;
    bool hasChangeLightPreset = false;
};

// Rain falls from overhead, and waters the farm every day.
class RainingWeatherData : public BaseWeatherData {
public:
    static void Describe(Type<RainingWeatherData>& type);

    void OnWeatherChange() override;
    void OnDayChange() override;
};

// Snow falls from overhead.
class SnowingWeatherData : public BaseWeatherData {
public:
    static void Describe(Type<SnowingWeatherData>& type);

    void OnWeatherChange() override;
};

}  // namespace pundo
