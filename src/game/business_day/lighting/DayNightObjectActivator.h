#pragma once

#include <vector>

#include "game/business_day/clock/ClockDisplays.h"

namespace pundo {

class Light;

// An object that stays on in a DayNightObjectActivator's lists, and switches its own parts instead.
class LightDayNightScript : public Component {
public:
    static void Describe(Type<LightDayNightScript>& type);

    void OnDay();
    void OnNight();

private:
    std::vector<Ref<SceneObject>> objToActivateOnDay;
    std::vector<Ref<SceneObject>> objToActivateOnNight;
};

// Gives something a look by day and another by night. On the premises the light switch can overrule the clock.
class DayNightObjectActivator : public ClockFollower {
public:
    static void Describe(Type<DayNightObjectActivator>& type);

    // For an object that has been put down: it joins or leaves the light switch by where it now stands.
    void DetectLightSwitchArea();

private:
    void Follow(DayNightManager& clock) override;
    void OnDisable() override;
    bool WantsDayLook() const;
    void ActivateDeactivateObjects();
    void SettingsLight();

    std::vector<Ref<SceneObject>> activeOnDay;
    std::vector<Ref<SceneObject>> activeOnNight;
    bool useCustomDayNightTime = true;  // by the hours below, instead of the clock's own day and night
    bool use6To18ForCustomDayNight = true;
    int customDayStart = 0;                                       // hour
    int customNightStart = 0;                                     // hour
    std::vector<Ref<Light>> lightsYangTidakMasukDayNightManager;  // these obey the graphics settings
    bool inLightSwitchArea = false;                               // data sets it for the premises' fixed lamps
};

}  // namespace pundo
