#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/data/TemplateOnDemand.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/business_day/weather/WeatherType.h"
#include "game/framework/Singleton.h"

namespace pundo {

class AudioSource;
class BaseWeatherData;
class DayNightLightningPreset;
class ParticleCuller;

// The town's weather. Each lasts a few days and is followed by another; the first days of a game are clear.
class WeatherSystem : public SceneInstance<WeatherSystem> {
public:
    static void Describe(Type<WeatherSystem>& type);
    // Normal in a scene without weather.
    static WeatherType Now();
    static void SetNCPAnimation(SceneObject& npc, WeatherType weather);

    // It does not end the weather before it.
    void SetWeather(WeatherType type);
    // Before the day counter moves on.
    void OnDayChange();
    Ref<BaseWeatherData> GetWeatherData(WeatherType type) const;
    // Any but the current one.
    WeatherType RandomizeWeather() const;

    // No more people than there are free places.
    void SpawnNPC(WeatherType weather);
    void DespawnNPC();

    WeatherSaveData Save() const;
    void Load(const WeatherSaveData& saved);

    WeatherType CurrentWeather = WeatherType::Normal;
    Event<WeatherType> onWeatherChange;

    Ref<AudioSource> weatherAudioSource;
    Ref<DayNightLightningPreset> defaultLightPreset;
    Ref<ParticleCuller> culler;

private:
    static constexpr int kNotCounting = -1;  // no count running

    void OnFirstFrame() override;
    void Initialize();

    std::vector<Ref<BaseWeatherData>> weatherDatas;
    int weatherActiveDelay = 5;                    // the day counter at which weather begins
    int minWeatherChangeDay = 3;                   // days that a weather lasts
    int maxWeatherChangeDay = 5;                   // days
    int currentWeatherActiveCount = kNotCounting;  // days the weather has lasted, or kNotCounting
    int nextWeatherChangeCount = kNotCounting;     // days until it changes, or kNotCounting

    int maxSpawnNPC = 3;  // walkers at once
    Ref<SceneObject> npcSpawnRoot;
    std::vector<TemplateOnDemand> npcTemplate;  // each made when it first comes
    std::vector<Ref<SceneObject>> npcSpawnPos;  // the free ones
    std::vector<Ref<SceneObject>> usedNPCPos;
    std::vector<Ref<SceneObject>> spawnedNPC;
};

}  // namespace pundo
