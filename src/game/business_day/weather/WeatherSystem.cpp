/*
 * Decides which weather holds and for how many days, and leads the matching BaseWeatherData
 * through its start, further days and end. OnDayChange counts the days; at the drawn length it
 * resets the old weather, clears both counters and lets SetWeather start a different one.
 * SetWeather draws the new length and tells the listeners. The saved section keeps the weather and
 * both counters, so a loaded game goes on in the middle of a spell.
 */
#include "game/business_day/weather/WeatherSystem.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/business_day/clock/DayNightLightningPreset.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/business_day/weather/WeatherData.h"
#include "game/customisation/particles/ParticleCuller.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
namespace {

constexpr int kPosesPerWeather = 4;

}  // namespace

void WeatherSystem::Describe(Type<WeatherSystem>& type) {
    using Self = WeatherSystem;
    type.Field("weatherDatas", &Self::weatherDatas);
    type.Field("weatherActiveDelay", &Self::weatherActiveDelay);
    type.Field("minWeatherChangeDay", &Self::minWeatherChangeDay);
    type.Field("maxWeatherChangeDay", &Self::maxWeatherChangeDay);
    type.Field("weatherAudioSource", &Self::weatherAudioSource).Required();
    type.Field("defaultLightPreset", &Self::defaultLightPreset).Required();
    type.Field("onWeatherChange", &Self::onWeatherChange);
    type.Field("culler", &Self::culler).Required();
    type.Field("maxSpawnNPC", &Self::maxSpawnNPC);
    type.Field("npcSpawnRoot", &Self::npcSpawnRoot);
    type.Field("npcSpawnPos", &Self::npcSpawnPos);
    type.Field("npcTemplate", &Self::npcTemplate);
}

WeatherType WeatherSystem::Now() {
    const auto system = Existing();
    return system ? system->CurrentWeather : WeatherType::Normal;
}

void WeatherSystem::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &WeatherSystem::Initialize});
}

void WeatherSystem::Initialize() {
    // Comes before SetWeather, which turns on the particles of the current weather; in the other
    // order they would be hidden again.
    for (const auto& data : weatherDatas) data->HideParticles();
    SetWeather(CurrentWeather);
}

void WeatherSystem::SetWeather(WeatherType type) {
    const auto stats = BusinessStatTrackingSystem::Existing();
    if (!stats) return;
    // With a delay of 3, days 1 and 2 stay Normal: no effects start, the counters are left alone
    // and no event is raised. From day 3 on, the requested weather is used.
    if (stats->CurrentDay() < weatherActiveDelay) {
        CurrentWeather = WeatherType::Normal;
        return;
    }

    CurrentWeather = type;
    if (const auto data = GetWeatherData(type)) {
        data->OnWeatherChange();
        // Both counters are set only when they are not running. A loaded game passes through here
        // too, and must keep its elapsed days and the length already drawn.
        if (currentWeatherActiveCount == kNotCounting) currentWeatherActiveCount = 0;
        if (nextWeatherChangeCount == kNotCounting) {
            // The + 1 lets maxWeatherChangeDay itself be drawn.
            nextWeatherChangeCount = Random::Int(minWeatherChangeDay, maxWeatherChangeDay + 1);
        }
    }
    onWeatherChange.Raise(CurrentWeather);
}

void WeatherSystem::OnDayChange() {
    const auto data = GetWeatherData(CurrentWeather);
    // With a length of 3, the count goes from 0 to 1 and 2 on the next two days and the weather
    // stays; the third call reaches 3 and changes it.
    if (++currentWeatherActiveCount < nextWeatherChangeCount) {
        if (data) data->OnDayChange();
        return;
    }
    // The old weather must be reset before the new one starts, since resetting stops the shared
    // sound, empties the culler and may restore the default light. Done later, it would undo what
    // the new weather had just set.
    if (data) data->ResetWeather();
    // Makes SetWeather count from 0 again and draw a new length.
    currentWeatherActiveCount = nextWeatherChangeCount = kNotCounting;
    SetWeather(RandomizeWeather());
}

Ref<BaseWeatherData> WeatherSystem::GetWeatherData(WeatherType type) const {
    const auto* found = FindIf(weatherDatas, [&](const auto& data) { return data->weather == type; });
    return found ? *found : nullptr;
}

WeatherType WeatherSystem::RandomizeWeather() const {
    std::vector<WeatherType> others = EnumValues<WeatherType>();
    // The current weather is left out, so that a change leads to a different one.
    std::erase(others, CurrentWeather);
    return Random::Pick(others);
}

void WeatherSystem::SpawnNPC(WeatherType weather) {
    // Limited by the free places: a draw of 4 with 3 places left gives 3 people.
    const int count = std::min(Random::Int(1, maxSpawnNPC + 1), Count(npcSpawnPos));
    for (int spawned = 0; spawned < count; ++spawned) {
        const Ref<SceneObject> kind = Random::Pick(npcTemplate).Get();
        const Ref<SceneObject> place = Random::Pick(npcSpawnPos);
        const Ref<SceneObject> npc = Instantiate(kind, place->Position(), place->Rotation(), npcSpawnRoot);
        SetNCPAnimation(*npc, weather);
        spawnedNPC.push_back(npc);
        // A taken place leaves the free list at once, so that two people do not stand in the same
        // spot. DespawnNPC puts it back from usedNPCPos.
        RemoveFirst(npcSpawnPos, place);
        usedNPCPos.push_back(place);
    }
}

void WeatherSystem::SetNCPAnimation(SceneObject& npc, WeatherType weather) {
    const auto animator = npc.Get<Animator>();
    if (!animator) return;
    if (weather == WeatherType::Sunny) animator->SetTrigger("SetSunny");
    if (weather == WeatherType::Raining) animator->SetTrigger("SetRaining");
    animator->SetInt("AnimationType", Random::Int(0, kPosesPerWeather));
}

void WeatherSystem::DespawnNPC() {
    // Each list is emptied as it is taken, so a second call destroys nothing and returns no place
    // twice.
    for (const auto& npc : std::exchange(spawnedNPC, {})) Destroy(npc);
    for (const auto& place : std::exchange(usedNPCPos, {})) npcSpawnPos.push_back(place);
}

WeatherSaveData WeatherSystem::Save() const {
    // The values are matched to the fields by position, so their order must follow that of
    // WeatherSaveData.
    return {static_cast<int>(CurrentWeather), currentWeatherActiveCount, nextWeatherChangeCount};
}

void WeatherSystem::Load(const WeatherSaveData& saved) {
    const auto type = static_cast<WeatherType>(saved.weatherType);
    // The cast accepts numbers that name no weather, so the value is checked against the known
    // ones and falls back to Normal.
    CurrentWeather = Contains(EnumValues<WeatherType>(), type) ? type : WeatherType::Normal;
    currentWeatherActiveCount = saved.currWeatherActiveDur;
    nextWeatherChangeCount = saved.nextWeatherChangeCount;
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "weather",
    .load =
        [](OfflineDataManager& save) {
            // Loading only stores the values; the effects of the weather start when SetWeather
            // runs.
            if (const auto weather = WeatherSystem::Existing())
                weather->Load(save.Part<BusinessDaySaved>().weatherSaveData);
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto weather = WeatherSystem::Existing())
                save.Part<BusinessDaySaved>().weatherSaveData = weather->Save();
        },
});

}  // namespace

}  // namespace pundo
