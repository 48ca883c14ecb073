#pragma once

#include "engine/ui/Sprite.h"
#include "game/business_day/weather/WeatherType.h"
#include "game/devices/phone/PhoneApp.h"

namespace pundo {

class Image;
class LanguageText;

// The phone's weather app: one card about today's weather.
class SmartphoneWeatherUI : public PhoneApp {
public:
    // Among the save's permanent markers while a change of weather is unread.
    static constexpr const char* kUnreadMarker = "smartphone-weather-red-notif-show";

    static void Describe(Type<SmartphoneWeatherUI>& type);

    void OpenMenu() override;

private:
    void OnFirstFrame() override;
    void Initialize();
    void ShowCard(WeatherType weather);

    Ref<Image> weatherIcon;
    Ref<LanguageText> temperatureText;
    Ref<LanguageText> captionTemperatureText;
    Ref<LanguageText> infoTempratureText;
    Sprite sunnyIcon;
    Sprite rainyIcon;
    Sprite snowyIcon;
    Sprite clearIcon;
};

}  // namespace pundo
