/*
 * Switches sets of objects between a day look and a night look, following the clock or a light
 * switch that overrides it. Follow applies the current state and then subscribes to what can
 * change it. The clock and switch events lead to ActivateDeactivateObjects, which asks
 * WantsDayLook afresh, as no look is remembered between calls. On a separate path, SettingsLight
 * turns the listed lights on or off by the player's lighting setting.
 */
#include "game/business_day/lighting/DayNightObjectActivator.h"

#include "engine/data/Type.h"
#include "engine/render/Light.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/lighting/LightSwitchManager.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/settings/SettingsScript.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {
namespace {

Ref<SettingsScript> SettingsScreen() {
    const auto screens = GameUIScreensManager::Existing();
    return screens ? screens->Screen<SettingsScript>("settingsScreen") : nullptr;
}

void SwitchSet(const std::vector<Ref<SceneObject>>& objects, bool active, bool day) {
    for (const auto& object : objects) {
        if (!object) continue;
        // An object with its own script is told the half instead of being switched, whichever list
        // it is in: by night, one in activeOnDay gets OnNight and is not deactivated.
        if (const auto script = object->Get<LightDayNightScript>()) {
            day ? script->OnDay() : script->OnNight();
        } else {
            object->SetActive(active);
        }
    }
}

}  // namespace

void LightDayNightScript::Describe(Type<LightDayNightScript>& type) {
    type.Field("objToActivateOnDay", &LightDayNightScript::objToActivateOnDay);
    type.Field("objToActivateOnNight", &LightDayNightScript::objToActivateOnNight);
}

void LightDayNightScript::OnDay() {
    SetAllActive(objToActivateOnDay, true);
    SetAllActive(objToActivateOnNight, false);
}

void LightDayNightScript::OnNight() {
    SetAllActive(objToActivateOnNight, true);
    SetAllActive(objToActivateOnDay, false);
}

void DayNightObjectActivator::Describe(Type<DayNightObjectActivator>& type) {
    using Self = DayNightObjectActivator;
    type.Field("activeOnDay", &Self::activeOnDay);
    type.Field("activeOnNight", &Self::activeOnNight);
    type.Field("useCustomDayNightTime", &Self::useCustomDayNightTime);
    type.Field("use6To18ForCustomDayNight", &Self::use6To18ForCustomDayNight);
    type.Field("customDayStart", &Self::customDayStart);
    type.Field("customNightStart", &Self::customNightStart);
    type.Field("lightsYangTidakMasukDayNightManager", &Self::lightsYangTidakMasukDayNightManager);
    type.Field("inLightSwitchArea", &Self::inLightSwitchArea);
}

void DayNightObjectActivator::Follow(DayNightManager& clock) {
    using Self = DayNightObjectActivator;
    // Overwrites the authored hours, which matter only when useCustomDayNightTime is set too.
    if (use6To18ForCustomDayNight) {
        customDayStart = 6;
        customNightStart = 18;
    }
    SettingsLight();
    ActivateDeactivateObjects();

    if (useCustomDayNightTime) {
        // Custom hours need not match the clock's own day and night, so its two half events could
        // come at the wrong time.
        clock.OnHourElapsed.Add(this, &Self::ActivateDeactivateObjects);
    } else {
        clock.OnDayStartEvent.Add(this, &Self::ActivateDeactivateObjects);
        clock.OnNightStartEvent.Add(this, &Self::ActivateDeactivateObjects);
    }
    if (const auto lights = LightSwitchManager::Existing()) {
        lights->OnStateChanged.Add(this, &Self::ActivateDeactivateObjects);
    }
    if (const auto settings = SettingsScreen()) settings->OnSettingsChanged.Add(this, &Self::SettingsLight);
}

void DayNightObjectActivator::OnDisable() {
    ClockFollower::OnDisable();
    // Follow also subscribed to these two, which are not the clock; either may be gone by now,
    // hence the tests.
    if (const auto lights = LightSwitchManager::Existing()) lights->OnStateChanged.RemoveOwner(this);
    if (const auto settings = SettingsScreen()) settings->OnSettingsChanged.RemoveOwner(this);
}

void DayNightObjectActivator::DetectLightSwitchArea() {
    if (!LightSwitchManager::HasInstance()) return;
    inLightSwitchArea = LightSwitchManager::IsObjectInArea(*Object());
    ActivateDeactivateObjects();
}

bool DayNightObjectActivator::WantsDayLook() const {
    const auto lights = LightSwitchManager::Existing();
    if (inLightSwitchArea && lights && lights->CurrState() != LightSwitchStateEnum::Auto) {
        // Off asks for the day look even at midnight; a state that is neither Off nor Auto asks
        // for the night look even at noon.
        return lights->CurrState() == LightSwitchStateEnum::Off;
    }
    const auto clock = DayNightManager::Instance();
    if (!useCustomDayNightTime) return !clock->IsNight();
    const int hour = FloorToInt(clock->timeOfDay);
    // From 6 to 18, 17:59 is day and 18:00 is night. The range cannot cross midnight, so the start
    // has to be the smaller hour.
    return customDayStart <= hour && hour < customNightStart;
}

void DayNightObjectActivator::ActivateDeactivateObjects() {
    const bool day = WantsDayLook();
    SwitchSet(activeOnDay, day, day);
    SwitchSet(activeOnNight, !day, day);
}

void DayNightObjectActivator::SettingsLight() {
    const bool lightingOn = OfflineDataManager::Instance()->lighting > 0;
    for (const auto& light : lightsYangTidakMasukDayNightManager) {
        // Directional lights stay enabled even with the setting at 0.
        if (light) light->SetEnabled(lightingOn || light->kind == LightKind::Directional);
    }
}

}  // namespace pundo
